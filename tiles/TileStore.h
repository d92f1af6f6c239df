#pragma once
// The tile store: one 256 x 256, 8-bit bitmap per texture page, each selected into a memory context of
// its own, with the level palette as colour table, made from a level's pages; the bitmaps the windows
// draw from (PageBitmaps keeps them equal to the document's pages). Its contexts and bitmaps live in the
// handle table it was built in.
#include "GDI_functions.h"
#include "LevelData.h"
#include "TileImage.h"
#include "TilePageImport.h"

#include <array>
#include <vector>

namespace dov {

struct TileStore {
    Gdi* Table = nullptr;                  // the handle table of every context and bitmap below
    std::array<RGBQUAD, 256> PaletteRGB{}; // the level palette as a colour table, components x 4
    HDC TemplateDC = 0;                    // context of the template bitmap every tile takes its format from
    HBITMAP TemplateBitmap = 0;            // the template bitmap itself
    Array1<HDC> TileDCs;                   // one context per page
    Array1<HBITMAP> TileBitmaps;           // the bitmap selected into each context

    // Releases every context and bitmap; the store stays in its table.
    void Release();
};

// The colour table of a palette.
std::array<RGBQUAD, 256> MakePaletteRGB(const std::array<PaletteEntry, 256>& palette);

// Builds a store for level from scratch into out (which must be empty) in the table gdi: the colour
// table, the template context read from the bitmap file at templatePath (the built-in template when
// templatePath is empty), one context and bitmap per page.
// Raises GdiError; out then holds nothing.
void BuildTileBitmaps(const LevelData& level, Gdi& gdi, const QString& templatePath, TileStore& out);

// Rebuilds PaletteRGB from the level's palette and gives it to every tile.
void ApplyPaletteToTiles(const LevelData& level, TileStore& store);

// Writes page t (1-based) of the level into its bitmap.
void UploadTile(const LevelData& level, TileStore& store, int t);
// Writes rows firstRow .. firstRow + rows - 1 of page t into its bitmap: after an edit of those rows.
void UploadTileRows(const LevelData& level, TileStore& store, int t, int firstRow, int rows);

// Makes the store hold exactly pages contexts and bitmaps: new ones (of the template's format, with the
// store's colour table, their bytes still to be written) are added after the last, the last ones beyond
// pages go. Raises GdiError when a context or bitmap cannot be made; those made before it stay.
void ResizePages(TileStore& store, int pages);

// Reads a page from an image file into page (65,536 palette indices) through the one mapping of
// pictures to the palette (ImageToPage), in place of current (null for a new page): an indexed picture
// with the level palette index for index, any other through its colours. report, when given, receives
// the counts of the mapping (its Page stays empty). The result says why the file was refused, without its
// name (FileAndReason adds it). A missing file raises GdiError.
FileResult ReadPageFromImageFile(const QString& path, const std::array<PaletteEntry, 256>& palette,
                                 std::vector<uint8_t>& page, const uint8_t* current = nullptr,
                                 PageImport* report = nullptr);

} // namespace dov
