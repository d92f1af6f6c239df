#pragma once
// The palette window's work: drawing the grid and the swatches, picking the painting colours, and the
// palette file commands on the window's dialog.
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

// Each of these gives, on failure, the reason in why when given (empty when the dialog was cancelled).

// Writes the document's palette to path as a palette file, replacing the file whole; false on failure.
bool WritePaletteFile(const LevelDocument& doc, const QString& path, QString* why = nullptr);
// Reads the palette file at path into the document's palette as one undoable edit; colours read before
// a failure stay changed. False on failure.
bool ReadPaletteFile(LevelDocument& doc, const QString& path, QString* why = nullptr);

// Asks for a file name ("Save Palette") and writes the palette to it; false when cancelled or failed.
bool SavePaletteFile(palettewin& window, QString* why = nullptr);
// Asks for a file name ("Load Palette") and reads the palette from it; then, whatever happened, redraws
// the window, gives the palette to the tiles and refreshes every open window. False when cancelled or
// failed.
bool LoadPaletteFile(palettewin& window, QString* why = nullptr);

} // namespace palettewinbas
} // namespace dov
