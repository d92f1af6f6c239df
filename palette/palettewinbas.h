#pragma once
// The palette window's work: drawing the grid and the swatches, picking the painting colours, and the
// palette file commands on the window's dialog.
#include "FileIO.h"

#include <QColor>
#include <QString>

namespace dov {

class LevelDocument;
class PictureBox;
class palettewin;

namespace palettewinbas {

// The grid: 32 columns x 8 rows of 10 x 10 pixel squares, colour number row x 32 + column + 1.
constexpr int kGridColumns = 32;
constexpr int kGridRows = 8;
constexpr int kSquarePixels = 10;

// The screen colour of colour number colour (1..256): the palette entry's components x 4.
QColor ScreenColour(const LevelDocument& doc, int colour);

// The colour number under grid pixel (x, y), each first rounded to a whole pixel. Pixels past the last
// column or row (the picture is one pixel larger than the grid) count to the edge square.
int ColourAt(double x, double y);

// Draws the 256 squares and both swatches, and shows them.
void DrawPalette(palettewin& window);
// Fills a swatch with colour number colour.
void DrawSwatch(const LevelDocument& doc, PictureBox& swatch, int colour);

// A mouse button pressed on the grid: the left button picks LeftColour, the right one RightColour, and
// the swatch shows the new colour; other buttons do nothing.
void PickColour(palettewin& window, int button, double x, double y);

// Writes the document's palette to path as a palette file, replacing the file whole.
FileResult WritePaletteFile(const LevelDocument& doc, const QString& path,
                            FileSystemOps& ops = SystemFileOps());
// Reads the palette file at path into the document's palette as one undoable edit; colours read before
// a failure stay changed. On failure the result says why. note, when given, receives what the user should
// hear of a file read whole but holding fewer than 256 colours (empty otherwise).
FileResult ReadPaletteFile(LevelDocument& doc, const QString& path, FileSystemOps& ops = SystemFileOps(),
                           QString* note = nullptr);

// Asks for a file name ("Save Palette") and writes the palette to it. Fails when cancelled (no reason)
// or when the file cannot be written (the reason names the file).
FileResult SavePaletteFile(palettewin& window);
// Asks for a file name ("Load Palette") and reads the palette from it; then, whatever happened, redraws
// the window, gives the palette to the tiles and refreshes every open window. Fails when cancelled (no
// reason) or when the file cannot be read (the reason names the file).
FileResult LoadPaletteFile(palettewin& window);

} // namespace palettewinbas
} // namespace dov
