#pragma once
// The work of the graphics set window and of the commands that use it: drawing the current tile, the
// five Graphics commands on the tile store and the graphic set export and import.
// Each command reports its failures in message boxes and goes on; none raises.
#include "FileIO.h"
#include "LevelData.h"

#include <QRect>
#include <QString>

namespace dov {

class LevelDocument;
class ViewG;

namespace viewgbas {

// Number of tiles in the store.
int TileCount(const ViewG& view);
// How many times the tile is enlarged: the largest whole number that fits the picture frame, at least 1
// (the window's opening size shows the tile at 1:1).
int TileScale(const ViewG& view);

// Puts the picture area (Picture1) at its design place and size: (0, 0) of its frame's inner area,
// 3870 x 3870 twips.
void PlacePictureArea(ViewG& view);

// The window's title: its name and, with tiles, "Tile n of N" for the scroll value and tile count.
QString GraphicsSetTitle(int value, int count);

// Draws the tile of the scroll value into the picture area at its top left and refreshes it, and names
// it in the title. A value with no tile (after an import, or in a level without tiles) clears the area
// instead. An imported picture gives way: the area returns to its design size first.
void DrawSelectedTile(ViewG& view);
// The usage line under the tile: "Tile 3: used by 2 extents"; empty for a tile the level lacks.
QString TileUsageText(const LevelData& level, int t);
// What Delete Current Tile says in the status bar: the tile, the extents that went with it and the faces
// that now name an extent past the end of the list.
QString DeletedTileText(int tile, int extentsRemoved, int facesPastEnd);

// Keeps the window and the store in step: a scroll value with no tile becomes 0, the scroll maximum
// NumTiles - 1, and SelectedTile the scroll value.
void FollowStore(ViewG& view);

// The Graphics commands. Each runs its store operation, keeps the scroll maximum at NumTiles - 1 and
// then refreshes every open window, whatever the outcome.
void AddTextureTile(ViewG& view); // Add Texture Tile: a blank tile, colour 255
void DeleteTile(ViewG& view);     // Delete Current Tile; the only tile is never deleted
void CopyTile(ViewG& view);       // Copy Current Tile: a copy of the current tile as the last one
void LoadTile(ViewG& view);       // Load New Tile: an 8-bit, 256 x 256 bitmap file as the last tile
// Replace Current Tile...: the current tile's pixels from an image file, read as Load New Tile reads
// one; one undoable edit.
void ReplaceTile(ViewG& view);
// Save Current Tile: the current tile as a 256 x 256, 8-bit bitmap file with the level palette.
void SaveTile(ViewG& view);

// Export Graphic Set: every tile to "<chosen name> <t>.bmp", written as Save Current Tile writes; the
// first file that cannot be written ends it with a message naming it, the reason, and which files were
// written and which not.
void ExportGraphicSet(ViewG& view);
// Import Graphic Set: shows a picture file in the picture area, sized to the picture; the scroll
// maximum follows the picture's height. Tiles and store are not touched.
void ImportGraphicSet(ViewG& view);

// Writes tile t (1-based) of the current level as a 256 x 256, 8-bit bitmap file whose colour table is
// the level palette (PaletteRGB), through ops. Fails when there is no tile t or the file cannot be
// written, saying why.
FileResult WriteTileBitmap(const LevelDocument& doc, int t, const QString& path, FileSystemOps& ops);

} // namespace viewgbas

} // namespace dov
