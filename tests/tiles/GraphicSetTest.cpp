// Export Graphic Set and Import Graphic Set, driven through the File menu.
#include "BmpHeader.h"
#include "TileCommandsFixture.h"
#include "TileImage.h"

#include <QDir>
#include <QFile>

namespace dov::test {
namespace {

using GraphicSetTest = TileCommandsFixture;

// Lists only files, not folders, sorted by name so a test can compare against an ordered
// QStringList.
QStringList FilesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
}

TEST_F(GraphicSetTest, ExportWritesEveryTileUnderTheChosenNameANumberAndBmp) {
    const LevelDesc desc = TilesLevel(3);
    Load(desc);
    // The export goes into its own folder, so the listing below holds only exported files and not
    // the level file that Load writes into the same temporary folder.
    QDir(files.path()).mkdir("out");
    const QString chosen = files.filePath("out/set.bmp");
    // The queued name is the answer the next file dialog gives.
    dialogs.QueueFileName(chosen);

    Trigger(main->filesavebmp);

    const FileDialogRequest& request = LastRequest();
    EXPECT_EQ(request.title, "Save Tile Set");
    EXPECT_EQ(request.fileName, "");
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filter, "Bitmap|*.bmp");
    EXPECT_EQ(request.defaultExt, ".bmp");
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tiles Saved Succesfully"});
    // Each name is the chosen name as given, a space, the tile number counted from 1, then ".bmp":
    // "set.bmp" with three tiles gives "set.bmp 1.bmp" to "set.bmp 3.bmp".
    EXPECT_EQ(QDir(files.filePath("out")).entryList(QDir::Files, QDir::Name),
              QStringList({"set.bmp 1.bmp", "set.bmp 2.bmp", "set.bmp 3.bmp"}));
    const QList<QRgb> palette = PaletteColorTable(Level().Palette);
    for (int t = 1; t <= 3; ++t) {
        const QString path = chosen + " " + QString::number(t) + ".bmp";
        // The depth is read from the file's own header bytes, apart from the format QImage
        // reports.
        EXPECT_EQ(BmpBitsPerPixel(FileBytes(path)), 8);
        const QImage image(path);
        ASSERT_EQ(image.format(), QImage::Format_Indexed8) << t;
        ASSERT_EQ(image.size(), QSize(256, 256));
        EXPECT_EQ(image.colorTable(), palette);
        // Each file must hold exactly page t drawn through the level palette; streaming t names
        // the failing tile.
        EXPECT_EQ(image, PageImage(DescPage(desc, t).data(), palette)) << t;
    }
    // Neither the level nor the window's scroll bar moved.
    EXPECT_EQ(Level().NumTiles, 3u);
    EXPECT_EQ(View()->VScroll1->Value(), 0);
}

TEST_F(GraphicSetTest, TheChosenNameIsUsedExactlyAsTheDialogReturnedIt) {
    Load(TilesLevel(2));
    dialogs.QueueFileName(files.filePath("pages.png"));
    Trigger(main->filesavebmp);
    // The ".png" extension is kept and not replaced, so the files are still written as "pages.png
    // 1.bmp" and so on.
    EXPECT_EQ(FilesIn(files), QStringList({"level.lvx", "pages.png 1.bmp", "pages.png 2.bmp"}));
    dialogs.QueueFileName(files.filePath("plain")); // the dialog adds its default extension
    Trigger(main->filesavebmp);
    // "plain" came back as "plain.bmp", so the second tile is "plain.bmp 2.bmp".
    EXPECT_TRUE(QFile::exists(files.filePath("plain.bmp 2.bmp")));
}

TEST_F(GraphicSetTest, ExportedTilesLoadBackByteIdentical) {
    LevelDesc desc = TilesLevel(3);
    // Entries 1, 4, …, 256 (86 of them) become one colour, so a file read back by colour could not
    // recover the original indices.
    for (int i = 1; i <= 256; i += 3)
        desc.SetPaletteEntry(i, 0, 0, 0); // repeated colours
    Load(desc);
    const QString chosen = files.filePath("set.bmp");
    dialogs.QueueFileName(chosen);
    Trigger(main->filesavebmp);
    for (int t = 1; t <= 3; ++t) {
        // Each exported file goes back in through Load New Tile and is appended after the three
        // originals, so tile t returns as page 3 + t.
        dialogs.QueueFileName(chosen + " " + QString::number(t) + ".bmp");
        Trigger(main->M_LoadTile);
    }
    ASSERT_EQ(Level().NumTiles, 6u);
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(LevelPage(Doc(), 3 + t), DescPage(desc, t)) << t;
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    // The six loads add no message of their own.
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tiles Saved Succesfully"});
}

TEST_F(GraphicSetTest, CancelledExportWritesNothingAndSaysNothing) {
    Load(TilesLevel(2));
    // An empty name is the answer of a cancelled dialog.
    dialogs.QueueFileName(QString());
    Trigger(main->filesavebmp);
    EXPECT_EQ(FilesIn(files), QStringList{"level.lvx"});
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(GraphicSetTest, ExportWriteFailureSaysSoAndNeverSuccesfully) {
    Load(TilesLevel(2));
    // The folder "missing" is never created, so the first write fails.
    dialogs.QueueFileName(files.filePath("missing/set.bmp"));
    Trigger(main->filesavebmp);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(LastMessage().startsWith("Error Saving Tiles: ")) << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains("Succesfully"));
}

// A picture file of one colour.
QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(picture.save(path, "BMP"));
    return path;
}

TEST_F(GraphicSetTest, ImportShowsThePictureSizedToItAndTheRangeFollowsItsHeight) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    // The import sets neither title nor name: they stay as the last dialog left them.
    dialogs.QueueFileName(QString());
    Trigger(main->M_saveTile);
    const LevelData before = Level();
    const QString picture = WritePicture(files, "picture.bmp", QSize(300, 600), qRgb(1, 2, 3));
    dialogs.QueueFileName(picture);

    Trigger(main->fileloadbmp);

    const FileDialogRequest& request = LastRequest();
    EXPECT_EQ(request.title, "Save Tile");
    EXPECT_EQ(request.fileName, "");
    EXPECT_FALSE(request.save);
    EXPECT_EQ(view.Picture1->size(), QSize(300, 600));
    EXPECT_FALSE(view.Picture1->AutoSize());
    // The range now comes from the picture and not from the tiles: 600 × 15 = 9000, less 3900,
    // gives 5100.
    EXPECT_EQ(view.VScroll1->Max(), 600 * 15 - 3900);
    EXPECT_EQ(view.Picture1->Image().pixel(10, 10), qRgb(1, 2, 3));
    EXPECT_EQ(view.Picture1->Image().pixel(299, 599), qRgb(1, 2, 3));
    EXPECT_TRUE(Level() == before);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // Positions past the last tile have no tile: the area, back at its design size, is cleared;
    // nothing is read past the store.
    view.VScroll1->SetValue(2000);
    // Lets the scroll bar's change handling run before the view is checked.
    QApplication::processEvents();
    EXPECT_EQ(Doc().SelectedTile(), 2000);
    EXPECT_EQ(view.Picture1->size(), QSize(258, 258));
    EXPECT_EQ(view.Picture1->Image().pixel(10, 10), view.Picture1->BackColor().rgb());
    // Positions with a tile show it at actual size in the area at its design size.
    view.VScroll1->SetValue(1);
    QApplication::processEvents();
    EXPECT_EQ(Doc().SelectedTile(), 1);
    // The bar value is zero-based and tiles are one-based, so value 1 shows tile 2.
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 2));
    view.VScroll1->SetValue(2000);

    // The next tile command brings the position back to the tiles: Copy Current Tile copies tile 1.
    Trigger(main->M_CopyTile);
    // Four tiles give a maximum of 3, and the value back at 0 selects tile 1 as the copy's source.
    EXPECT_EQ(view.VScroll1->Max(), 3);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    ASSERT_EQ(Level().NumTiles, 4u);
    EXPECT_EQ(LevelPage(Doc(), 4), LevelPage(Doc(), 1));
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
}

TEST_F(GraphicSetTest, ImportOfAPictureSmallerThanTheFrameKeepsItInView) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 2);
    dialogs.QueueFileName(WritePicture(files, "small.bmp", QSize(64, 64), qRgb(9, 8, 7)));

    Trigger(main->fileloadbmp);

    // 64 pixels less the frame's 3900 twips: a negative maximum; the value moves to 0 without drawing
    // tile 1 over the picture.
    EXPECT_EQ(view.VScroll1->Max(), 64 * 15 - 3900);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(Doc().SelectedTile(), 0);
    EXPECT_EQ(view.Picture1->Image().pixel(5, 5), qRgb(9, 8, 7));
    // Below 0 there is no tile either.
    ScrollTo(view, -3);
    EXPECT_EQ(view.Picture1->Image().pixel(5, 5), view.Picture1->BackColor().rgb());
    // A refresh restores the tile range.
    Windows().RefreshOpenWindows();
    // Three tiles give a maximum of 2.
    EXPECT_EQ(view.VScroll1->Max(), 2);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
}

TEST_F(GraphicSetTest, ImportOfATallPictureClampsTheMaximumToSixteenBits) {
    Load(TilesLevel(2));
    ViewG& view = OpenGraphicsSet();
    dialogs.QueueFileName(WritePicture(files, "tall.bmp", QSize(8, 3000), qRgb(0, 0, 0)));
    Trigger(main->fileloadbmp);
    // 3000 × 15 − 3900 = 41100, which does not fit; the maximum stops at 32767, the largest signed
    // 16-bit value.
    EXPECT_EQ(view.VScroll1->Max(), 32767);
}

TEST_F(GraphicSetTest, ImportCancelledOrUnreadableChangesNothing) {
    Load(TilesLevel(2));
    ViewG& view = OpenGraphicsSet();
    const QSize size = view.Picture1->size();
    dialogs.QueueFileName(QString());
    Trigger(main->fileloadbmp);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    // Bytes that no image reader accepts, under a .bmp name.
    const QString junk = WriteBytes(files, "junk.bmp", "no picture here");
    dialogs.QueueFileName(junk);
    Trigger(main->fileloadbmp);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(LastMessage().startsWith("Error Loading Picture: ")) << LastMessage().toStdString();
    EXPECT_EQ(view.Picture1->size(), size);
    // Two tiles give a maximum of 1, untouched by either attempt.
    EXPECT_EQ(view.VScroll1->Max(), 1);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
}

} // namespace
} // namespace dov::test
