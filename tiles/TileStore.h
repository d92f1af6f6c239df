#pragma once
// The tile store: one 256 x 256, 8-bit bitmap per texture page, each selected into a memory context of
// its own, with the level palette as colour table. The bitmaps always equal the page bytes of the level.
#include "GDI_functions.h"
#include "LevelData.h"
#include "TileImage.h"

#include <array>
#include <vector>

namespace dov {

struct TileStore {
    std::array<RGBQUAD, 256> PaletteRGB{}; // the level palette as a colour table, components x 4
    HDC TemplateDC = 0;                    // context of the template bitmap every tile takes its format from
    HBITMAP TemplateBitmap = 0;            // the template bitmap itself
    Array1<HDC> TileDCs;                   // one context per page
    Array1<HBITMAP> TileBitmaps;           // the bitmap selected into each context
    int SelectedTile = 0;                  // 0-based page shown in the graphics set window

    // Releases every context and bitmap.
    void Release();
};

// The store of the current level.
TileStore& Store();

// The colour table of a palette.
std::array<RGBQUAD, 256> MakePaletteRGB(const std::array<PaletteEntry, 256>& palette);

// Builds a store for level from scratch into out (which must be empty): the colour table, the template
// context, one context and bitmap per page. Raises GdiError; out then holds nothing.
void BuildTileBitmaps(const LevelData& level, TileStore& out);
// Replaces the current store with built, releasing the old one's contexts and bitmaps.
void ReplaceStore(TileStore&& built);

// Rebuilds PaletteRGB from the current level's palette and gives it to every tile.
void ApplyPaletteToTiles();

// Writes page t (1-based) of the current level into its bitmap.
void UploadTile(int t);

// The store operations on the current level. Each raises GdiError when a context or bitmap cannot be
// made; the store and level are then as before. The three appends add a page after the last one.
void AppendBlankTile();
void AppendTileCopy();
// Reads the new page from a bitmap file. Returns an empty text on success, else why the file was
// refused (and nothing changed).
QString AppendTileFromImageFile(const QString& path);
// Removes page SelectedTile + 1, moves later pages down and renumbers the texture extents: extents on
// the removed page go, extents on later pages follow their page. Refused (false) for the only page.
bool DeleteCurrentTile();

} // namespace dov
