#include "viewgbas.h"

#include "Dialogs.h"
#include "FaceUsage.h"
#include "Label.h"
#include "PageBitmaps.h"
#include "PageCommands.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "TileImage.h"
#include "Twips.h"
#include "ViewG.h"
#include "WindowRegistry.h"

#include <QDir>
#include <algorithm>

namespace dov::viewgbas {

namespace {

// The level palette as the tile bitmaps take it (MakePaletteRGB), as an image colour table.
QList<QRgb> PaletteColorTable(const LevelData& level) {
    QList<QRgb> table;
    table.reserve(256);
    for (const RGBQUAD& entry : MakePaletteRGB(level.Palette))
        table.append(qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue));
    return table;
}

bool HasPage(const LevelData& level, int t) {
    return t >= 1 && static_cast<std::size_t>(t) <= level.Tiles.size() / kTileBytes;
}

// Tiles are written as bitmaps only; they are read from any picture (PictureOpenFilter).
const char* const kBitmapFilter = "Bitmap|*.bmp";

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Which files of an export that stopped after written of count tiles were written and which not.
QString ExportedAndNot(const QString& name, int written, int count) {
    auto file = [&](int t) { return Shown(name + " " + QString::number(t) + ".bmp"); };
    auto range = [&](int from, int to) { return from == to ? file(from) : file(from) + " to " + file(to); };
    const QString notWritten = range(written + 1, count) + " not written";
    return written == 0 ? "No tile file was written; " + notWritten
                        : "Written: " + range(1, written) + "; " + notWritten;
}

// A store command: the window follows the store before and after the operation and memory-context errors
// are reported; the command's finish refreshes every open window.
template <typename Operation> void RunStoreCommand(ViewG& view, Operation operation) {
    FollowStore(view);
    try {
        operation();
    } catch (const GdiError& error) {
        ReportGdiError(view.Services().UserDialogs(), error);
    }
    FollowStore(view);
}

// A picture some of whose colours the palette lacks is still taken, but the user hears of it; an exact
// picture says nothing.
void ReportInexactColours(ViewG& view, const QString& name, const PageImport& report, bool withChanges) {
    if (report.InexactPixels > 0)
        view.Services().MsgBox(Shown(name) + ": " + ImportReport(report, withChanges));
}

void PushNewPage(ViewG& view, std::vector<uint8_t> page, const QString& text) {
    view.Doc().Push(new AddPageCommand(view.Doc(), std::move(page), text));
}

} // namespace

int TileCount(const ViewG& view) {
    return static_cast<int>(view.Doc().Level().Tiles.size() / kTileBytes);
}

int TileScale(const ViewG& view) {
    const QRect inner = view.Picture2->contentsRect();
    return std::max(1, std::min(inner.width(), inner.height()) / TwipsToPixels(3870));
}

namespace {

// The picture area's design place: (0, 0) of its frame's inner area, 3870 x 3870 twips, as many times
// larger as the frame has room for. Places inside a picture box count from its inner area, as they do in
// every container.
QRect PictureAreaPlace(const ViewG& view) {
    const int side = TwipsToPixels(3870) * TileScale(view);
    return QRect(view.Picture2->contentsRect().topLeft(), QSize(side, side));
}

} // namespace

void PlacePictureArea(ViewG& view) {
    const QRect place = PictureAreaPlace(view);
    if (view.Picture1->geometry() != place)
        view.Picture1->setGeometry(place);
}

QString GraphicsSetTitle(int value, int count) {
    if (count <= 0)
        return "View Graphics Set";
    return QString("View Graphics Set - Tile %1 of %2").arg(value + 1).arg(count);
}

void DrawSelectedTile(ViewG& view) {
    PlacePictureArea(view);
    // The title says which tile is shown, among how many.
    view.setWindowTitle(GraphicsSetTitle(view.VScroll1->Value(), TileCount(view)));
    const int t = view.VScroll1->Value() + 1;
    const HDC page = view.Host().Bitmaps().PageDC(t);
    const int scale = TileScale(view);
    if (page != 0 && scale == 1)
        view.Services().Graphics().BitBlt(view.Picture1->hDC(), 0, 0, kTileSize, kTileSize, page, 0, 0,
                                          SRCCOPY);
    else if (page != 0)
        view.Services().Graphics().StretchBlt(view.Picture1->hDC(), 0, 0, kTileSize * scale,
                                              kTileSize * scale, page, 0, 0, kTileSize, kTileSize, SRCCOPY);
    else
        view.Picture1->Cls();
    view.Picture1->Refresh();
    view.TileUsage->setText(TileUsageText(view.Doc().Level(), t));
}

QString DeletedTileText(int tile, int extentsRemoved, int facesPastEnd) {
    return QString("Tile %1 deleted with %2 %3; %4 %5 now name an extent past the end of the list (Undo "
                   "brings all back)")
        .arg(tile)
        .arg(extentsRemoved)
        .arg(extentsRemoved == 1 ? "extent" : "extents")
        .arg(facesPastEnd)
        .arg(facesPastEnd == 1 ? "face" : "faces");
}

QString TileUsageText(const LevelData& level, int t) {
    if (t < 1 || std::size_t(t) > level.Tiles.size() / kTileBytes)
        return QString();
    const int extents = ExtentsOnPage(level, t);
    return QString("Tile %1: used by %2 %3").arg(t).arg(extents).arg(extents == 1 ? "extent" : "extents");
}

void FollowStore(ViewG& view) {
    // A position past the last tile goes back to tile 1 rather than to the last one: the tile there is
    // gone (deleted, or a level with fewer tiles), and a position below 0 is left only by an import.
    const int value = view.VScroll1->Value();
    if (value < 0 || value + 1 > TileCount(view))
        view.VScroll1->SetValue(0);
    view.VScroll1->SetMax(TileCount(view) - 1);
    view.Doc().SetSelectedTile(view.VScroll1->Value());
}

void AddTextureTile(ViewG& view) {
    RunStoreCommand(view, [&view] { PushNewPage(view, std::vector<uint8_t>(kTileBytes, 255), "Add Tile"); });
}

void CopyTile(ViewG& view) {
    RunStoreCommand(view, [&view] {
        if (TileCount(view) == 0) {
            view.Services().MsgBox("There is no tile to copy");
            return;
        }
        // The copy is taken from the page, which always equals its bitmap.
        const uint8_t* page = view.Doc().Level().TilePage(view.Doc().SelectedTile() + 1);
        PushNewPage(view, std::vector<uint8_t>(page, page + kTileBytes), "Copy Tile");
    });
}

void DeleteTile(ViewG& view) {
    RunStoreCommand(view, [&view] {
        if (TileCount(view) == 0) {
            view.Services().MsgBox("There is no tile to delete");
            return;
        }
        // The store cannot hold a level without tiles, and the level file needs one to be of use.
        if (TileCount(view) == 1) {
            view.Services().MsgBox("The only tile cannot be deleted: a level keeps at least one tile");
            return;
        }
        const int deleted = view.Doc().SelectedTile() + 1;
        const int extentsBefore = view.Doc().Level().TextureExtents.size();
        view.Doc().Push(new DeletePageCommand(view.Doc(), view.Doc().SelectedTile()));
        view.Host().SetStatusPanel(
            3, DeletedTileText(deleted, extentsBefore - view.Doc().Level().TextureExtents.size(),
                               FacesPastExtentList(view.Doc().Level())));
        view.VScroll1->SetMax(TileCount(view) - 1);
        view.VScroll1->SetValue(0);
        view.Doc().SetSelectedTile(0);
        DrawSelectedTile(view);
    });
}

void LoadTile(ViewG& view) {
    RunStoreCommand(view, [&view] {
        view.CommonDialog1.FileName.clear();
        view.CommonDialog1.DialogTitle = "load Tile";
        view.CommonDialog1.Filter = PictureOpenFilter();
        const QString name = view.CommonDialog1.ShowOpen();
        if (name.isEmpty())
            return;
        std::vector<uint8_t> page;
        PageImport report;
        if (const FileResult read =
                ReadPageFromImageFile(name, view.Doc().Level().Palette, page, nullptr, &report);
            !read) {
            view.Services().MsgBox(FileAndReason(name, read));
            return;
        }
        PushNewPage(view, std::move(page), "Load Tile");
        ReportInexactColours(view, name, report, false);
    });
}

void ReplaceTile(ViewG& view) {
    RunStoreCommand(view, [&view] {
        LevelDocument& doc = view.Doc();
        const int t = doc.SelectedTile() + 1;
        if (!HasPage(doc.Level(), t)) {
            view.Services().MsgBox("There is no tile to replace");
            return;
        }
        view.CommonDialog1.FileName.clear();
        view.CommonDialog1.DialogTitle = "Replace Tile";
        view.CommonDialog1.Filter = PictureOpenFilter();
        const QString name = view.CommonDialog1.ShowOpen();
        if (name.isEmpty())
            return;
        std::vector<uint8_t> page;
        PageImport report;
        if (const FileResult read =
                ReadPageFromImageFile(name, doc.Level().Palette, page, doc.Level().TilePage(t), &report);
            !read) {
            view.Services().MsgBox(FileAndReason(name, read));
            return;
        }
        // A picture that gives back the tile's own bytes changes nothing, so it leaves no edit behind.
        const QRect whole(0, 0, kTileSize, kTileSize);
        if (report.ChangedPixels > 0)
            doc.Push(new PagePixelsCommand(doc, t, whole, CopyPageRect(doc.Level().TilePage(t), whole),
                                           std::move(page), "Replace Tile"));
        ReportInexactColours(view, name, report, true);
    });
}

void SaveTile(ViewG& view) {
    FollowStore(view);
    const int t = view.Doc().SelectedTile() + 1;
    if (!HasPage(view.Doc().Level(), t)) {
        view.Services().MsgBox("There is no tile to save");
        return;
    }
    view.CommonDialog1.FileName.clear();
    view.CommonDialog1.DialogTitle = "Save Tile";
    view.CommonDialog1.Filter = kBitmapFilter;
    const QString name = view.CommonDialog1.ShowSave();
    if (name.isEmpty())
        return;
    if (FileResult written = WriteTileBitmap(view.Doc(), t, name, view.Host().FileOps()); !written) {
        view.Services().MsgBox(FileFailureText(
            QString("Error Saving Tile: %1 could not be written").arg(Shown(name)), name, written));
        return;
    }
    view.Services().MsgBox("Tile Saved Succesfully");
}

void ExportGraphicSet(ViewG& view) {
    const int count = TileCount(view);
    if (count == 0) {
        view.Services().MsgBox("There are no tiles to export");
        return;
    }
    view.CommonDialog1.FileName.clear();
    view.CommonDialog1.DialogTitle = "Save Tile Set";
    view.CommonDialog1.Filter = kBitmapFilter;
    const QString name = view.CommonDialog1.ShowSave();
    if (name.isEmpty())
        return;
    // The chosen name exactly as the dialog returned it, extension and all, then the tile number.
    for (int t = 1; t <= count; ++t) {
        const QString path = name + " " + QString::number(t) + ".bmp";
        if (FileResult written = WriteTileBitmap(view.Doc(), t, path, view.Host().FileOps()); !written) {
            view.Services().MsgBox(
                FileFailureText(
                    QString("Error Saving Tiles: %1 could not be written; %2 of %3 tiles were saved")
                        .arg(Shown(path))
                        .arg(t - 1)
                        .arg(count),
                    path, written) +
                "\n" + ExportedAndNot(name, t - 1, count));
            return;
        }
    }
    view.Services().MsgBox("Tiles Saved Succesfully");
}

void ImportGraphicSet(ViewG& view) {
    // Title and file name stay as the last dialog left them; any picture the program reads can be shown.
    view.CommonDialog1.Filter = PictureOpenFilter();
    const QString name = view.CommonDialog1.ShowOpen();
    if (name.isEmpty())
        return;
    view.Picture1->SetAutoSize(true);
    const FileResult loaded = view.Picture1->LoadPicture(name);
    if (loaded) {
        // The range follows the picture: its height less the frame's, in twips, as a 16-bit number.
        // Moving the value into that range must not draw a tile over the picture just shown.
        view.DrawsOnScroll = false;
        view.VScroll1->SetMax(
            ClampTwips(PixelsToTwips(view.Picture1->Height()) - PixelsToTwips(view.Picture2->Height())));
        view.DrawsOnScroll = true;
        view.Doc().SetSelectedTile(view.VScroll1->Value());
    }
    view.Picture1->SetAutoSize(false);
    if (!loaded)
        view.Services().MsgBox(FileFailureText(
            QString("Error Loading Picture: %1 could not be read").arg(Shown(name)), name, loaded));
}

FileResult WriteTileBitmap(const LevelDocument& doc, int t, const QString& path, FileSystemOps& ops) {
    const LevelData& level = doc.Level();
    if (!HasPage(level, t))
        return FileResult::Failed(QString("there is no tile %1").arg(t));
    return WriteImageFile(PageImage(level.TilePage(t), PaletteColorTable(level)), path, "BMP", ops);
}

} // namespace dov::viewgbas
