#include "palettewinbas.h"

#include "LevelFile.h"
#include "NumberText.h"
#include "PaintColours.h"
#include "PaletteFileIO.h"
#include "PictureBox.h"
#include "ShellHost.h"
#include "TileStore.h"
#include "WindowRegistry.h"
#include "palettewin.h"

#include <algorithm>
#include <cmath>

namespace dov::palettewinbas {

namespace {

constexpr int kColours = kGridColumns * kGridRows;
// Swatches are filled from (0, 0) to (30, 30), both corners included.
constexpr int kSwatchEnd = 30;

bool IsColourNumber(int colour) {
    return colour >= 1 && colour <= kColours;
}

int GridIndex(double pixel, int count) {
    const double whole = static_cast<double>(RoundHalfEven(pixel));
    return std::clamp(static_cast<int>(std::floor(whole / kSquarePixels)), 0, count - 1);
}

} // namespace

QColor ScreenColour(int colour) {
    if (!IsColourNumber(colour))
        return Qt::black;
    const PaletteEntry& entry = CurrentLevel().PaletteColour(colour);
    return QColor(ComponentToByte(entry.r), ComponentToByte(entry.g), ComponentToByte(entry.b));
}

int ColourAt(double x, double y) {
    return GridIndex(y, kGridRows) * kGridColumns + GridIndex(x, kGridColumns) + 1;
}

void DrawSwatch(PictureBox& swatch, int colour) {
    swatch.FilledBox(0, 0, kSwatchEnd, kSwatchEnd, ScreenColour(colour));
    swatch.Refresh();
}

void DrawPalette(palettewin& window) {
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const int x = column * kSquarePixels;
            const int y = row * kSquarePixels;
            window.Picture1->FilledBox(x, y, x + kSquarePixels, y + kSquarePixels,
                                       ScreenColour(row * kGridColumns + column + 1));
        }
    }
    window.Picture1->Refresh();
    // A colour that was never set (or cannot be a colour number) starts at the first colour.
    PaintColours& colours = Colours();
    if (!IsColourNumber(colours.LeftColour))
        colours.LeftColour = 1;
    DrawSwatch(*window.Picture2, colours.LeftColour);
    DrawSwatch(*window.Picture3, colours.RightColour);
}

void PickColour(palettewin& window, int button, double x, double y) {
    const int colour = ColourAt(x, y);
    if (button == PictureBox::kLeftButton) {
        Colours().LeftColour = colour;
        DrawSwatch(*window.Picture2, colour);
    } else if (button == PictureBox::kRightButton) {
        Colours().RightColour = colour;
        DrawSwatch(*window.Picture3, colour);
    }
}

FileResult WritePaletteFile(const QString& path) {
    return WritePaletteColours(path, CurrentLevel().Palette, HostFileOps());
}

FileResult ReadPaletteFile(const QString& path) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadPaletteFileBytes(path, bytes, why, HostFileOps()))
        return FileResult::Failed(QString::fromStdString(why));
    const PaletteReadResult read = ParsePaletteFile(bytes, CurrentLevel().Palette);
    if (!read.Ok)
        return FileResult::Failed(QString::fromStdString(read.Message));
    return {};
}

namespace {

// A failure with the file's name before its reason, for the message.
FileResult NamingFile(const QString& name, FileResult result) {
    if (!result)
        result.reason = FileAndReason(name, result);
    return result;
}

} // namespace

FileResult SavePaletteFile(palettewin& window) {
    CommonDialog& dialog = window.CommonDialog1;
    dialog.FileName.clear();
    dialog.DialogTitle = "Save Palette";
    const QString name = dialog.ShowSave();
    if (name.isEmpty())
        return FileResult::Failed({});
    return NamingFile(name, WritePaletteFile(name));
}

FileResult LoadPaletteFile(palettewin& window) {
    CommonDialog& dialog = window.CommonDialog1;
    dialog.FileName.clear();
    dialog.DialogTitle = "Load Palette";
    const QString name = dialog.ShowOpen();
    const FileResult read = name.isEmpty() ? FileResult::Failed({}) : NamingFile(name, ReadPaletteFile(name));
    // Whatever was read, even in part, shows everywhere at once.
    DrawPalette(window);
    ApplyPaletteToTiles();
    RefreshOpenWindows();
    return read;
}

} // namespace dov::palettewinbas
