#include "palettewinbas.h"

#include "LevelCommands.h"
#include "LevelDocument.h"
#include "NumberText.h"
#include "PaletteFileIO.h"
#include "PictureBox.h"
#include "ShellHost.h"
#include "TileImage.h"
#include "WindowRegistry.h"
#include "palettewin.h"

#include <QDir>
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

QColor ScreenColour(const LevelDocument& doc, int colour) {
    if (!IsColourNumber(colour))
        return Qt::black;
    return QColor(EntryRgb(doc.Level().PaletteColour(colour)));
}

int ColourAt(double x, double y) {
    return GridIndex(y, kGridRows) * kGridColumns + GridIndex(x, kGridColumns) + 1;
}

void DrawSwatch(const LevelDocument& doc, PictureBox& swatch, int colour) {
    swatch.FilledBox(0, 0, kSwatchEnd, kSwatchEnd, ScreenColour(doc, colour));
    swatch.Refresh();
}

void DrawPalette(palettewin& window) {
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const int x = column * kSquarePixels;
            const int y = row * kSquarePixels;
            window.Picture1->FilledBox(x, y, x + kSquarePixels, y + kSquarePixels,
                                       ScreenColour(window.Doc(), row * kGridColumns + column + 1));
        }
    }
    window.Picture1->Refresh();
    // A colour that was never set (or cannot be a colour number) starts at the first colour.
    LevelDocument& doc = window.Doc();
    if (!IsColourNumber(doc.Colours().LeftColour))
        doc.SetLeftColour(1);
    DrawSwatch(doc, *window.Picture2, doc.Colours().LeftColour);
    DrawSwatch(doc, *window.Picture3, doc.Colours().RightColour);
}

void PickColour(palettewin& window, int button, double x, double y) {
    const int colour = ColourAt(x, y);
    if (button == PictureBox::kLeftButton) {
        window.Doc().SetLeftColour(colour);
        DrawSwatch(window.Doc(), *window.Picture2, colour);
    } else if (button == PictureBox::kRightButton) {
        window.Doc().SetRightColour(colour);
        DrawSwatch(window.Doc(), *window.Picture3, colour);
    }
}

FileResult WritePaletteFile(const LevelDocument& doc, const QString& path, FileSystemOps& ops) {
    return WritePaletteColours(path, doc.Level().Palette, ops);
}

FileResult ReadPaletteFile(LevelDocument& doc, const QString& path, FileSystemOps& ops, QString* note) {
    std::vector<uint8_t> bytes;
    if (FileResult read = ReadPaletteFileBytes(path, bytes, ops); !read)
        return read;
    PaletteColours palette = doc.Level().Palette;
    const PaletteReadResult read = ParsePaletteFile(bytes, palette);
    // Colours read before a failure stay changed, as one undoable edit.
    if (palette != doc.Level().Palette)
        doc.Push(new PaletteCommand(doc, palette, "Load Palette"));
    // The reason names the line where reading stopped.
    if (!read.Read)
        return read.Read;
    if (note)
        *note = QString::fromStdString(ShortPaletteNote(read));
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
    return NamingFile(name, WritePaletteFile(window.Doc(), name, window.Host().FileOps()));
}

FileResult LoadPaletteFile(palettewin& window) {
    CommonDialog& dialog = window.CommonDialog1;
    dialog.FileName.clear();
    dialog.DialogTitle = "Load Palette";
    const QString name = dialog.ShowOpen();
    QString note;
    const FileResult read =
        name.isEmpty()
            ? FileResult::Failed({})
            : NamingFile(name, ReadPaletteFile(window.Doc(), name, window.Host().FileOps(), &note));
    // Whatever was read is one command: the document's refresh shows it everywhere.
    // A file of fewer colours changed only the first entries: the user hears which.
    if (!note.isEmpty())
        window.Services().MsgBox(QDir::toNativeSeparators(name) + ": " + note);
    return read;
}

} // namespace dov::palettewinbas
