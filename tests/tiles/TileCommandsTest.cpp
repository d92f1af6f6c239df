// The five Graphics commands, driven through the main window's menus.
#include "BmpHeader.h"
#include "DriveRoot.h"
#include "Infowin.h"
#include "Label.h"
#include "LevelFile.h"
#include "TileCommandsFixture.h"
#include "TileImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dov::test {
namespace {

using TileCommandsTest = TileCommandsFixture;

TEST_F(TileCommandsTest, AddTextureTileAppendsABlankTileAndTheHiddenWindowsScrollBarReachesIt) {
    Load(TilesLevel(3));
    // No graphics set window exists before the command.
    ASSERT_EQ(View(), nullptr);

    Trigger(main->M_AddTile);

    ASSERT_EQ(Level().NumTiles, 4u);
    // A blank tile is 65536 bytes of index 255.
    EXPECT_EQ(LevelPage(Doc(), 4), std::vector<uint8_t>(kTileBytes, 255));
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    // The window was made for its scroll bar, unshown and not flagged open.
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsShown());
    EXPECT_FALSE(Windows().IsFlaggedOpen(RegistryEntry::GraphicsSet));
    // Four tiles give a zero-based maximum of 3.
    EXPECT_EQ(View()->VScroll1->Max(), 3);
    ScrollTo(*View(), 3);
    EXPECT_EQ(Doc().SelectedTile(), 3);
    // The blank tile is drawn in palette entry 255's colour.
    EXPECT_EQ(ShownTile(*View()).pixel(17, 200), PaletteColorTable(Level().Palette)[255]);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(TileCommandsTest, CommandsRefreshTheOpenWindows) {
    Load(TilesLevel(3));
    auto* info = dynamic_cast<Infowin*>(Windows().Window(RegistryEntry::Info));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Label4->Caption(), "3");
    Trigger(main->M_AddTile);
    EXPECT_EQ(info->Label4->Caption(), "4");
    Trigger(main->M_CopyTile);
    EXPECT_EQ(info->Label4->Caption(), "5");
    Trigger(main->M_delete_tile);
    EXPECT_EQ(info->Label4->Caption(), "4");
    EXPECT_EQ(info->Label8->Caption(), "4"); // the two extents on tile number 0 went
    // A cancelled dialog changes nothing, so nothing is refreshed: the window already shows the level.
    const int steps = Doc().History().count();
    // The caption is overwritten so that any refresh would show up by putting the tile count back.
    info->Label4->SetCaption("untouched");
    dialogs.QueueFileName(QString());
    Trigger(main->M_LoadTile);
    EXPECT_EQ(Doc().History().count(), steps);
    EXPECT_EQ(info->Label4->Caption(), "untouched");
}

TEST_F(TileCommandsTest, SavingTheLevelAfterAddTextureTileGivesAFileOnePageLonger) {
    Load(TilesLevel(2));
    const QString before = files.filePath("before.lvx");
    const QString after = files.filePath("after.lvx");
    dialogs.QueueFileName(before);
    // The level is saved once before the tile is added, to have a size to compare with.
    Trigger(main->FileSaveAS);
    Trigger(main->M_AddTile);
    dialogs.QueueFileName(after);
    Trigger(main->FileSaveAS);
    EXPECT_EQ(dialogs.Messages(), QStringList({"File Saved Succesfully", "File Saved Succesfully"}));

    // One tile page is 256 × 256 = 65536 bytes, so the file grows by exactly one page.
    EXPECT_EQ(QFileInfo(after).size(), QFileInfo(before).size() + 65536);
    LevelData saved;
    // nullopt is a read with no error.
    ASSERT_EQ(ReadLevelFile(after, saved), std::nullopt);
    EXPECT_EQ(saved.NumTiles, 3u);
    EXPECT_EQ(std::vector<uint8_t>(saved.TilePage(3), saved.TilePage(3) + kTileBytes),
              std::vector<uint8_t>(kTileBytes, 255));
}

TEST_F(TileCommandsTest, CopyCurrentTileWithTileThreeShownAppendsItAndKeepsExtents) {
    const LevelDesc desc = TilesLevel(4);
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    // Bar value 2 selects the third tile, the copy's source.
    ScrollTo(view, 2);
    const Array1<TextureExtent> extents = Level().TextureExtents;

    Trigger(main->M_CopyTile);

    ASSERT_EQ(Level().NumTiles, 5u);
    EXPECT_EQ(LevelPage(Doc(), 5), DescPage(desc, 3));
    EXPECT_TRUE(Level().TextureExtents == extents);
    EXPECT_EQ(view.VScroll1->Max(), 4);
    // The copy keeps the current position rather than jumping to the new tile.
    EXPECT_EQ(view.VScroll1->Value(), 2);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, CopyingTheTileOfAOneTileLevelGivesTwoAndAScrollMaximumOfOne) {
    const LevelDesc desc = TilesLevel(1);
    Load(desc);
    Trigger(main->M_CopyTile);
    ASSERT_EQ(Level().NumTiles, 2u);
    EXPECT_EQ(LevelPage(Doc(), 1), DescPage(desc, 1));
    EXPECT_EQ(LevelPage(Doc(), 2), DescPage(desc, 1));
    // With two tiles the maximum is 1; the command made the window even though it was never
    // opened.
    EXPECT_EQ(View()->VScroll1->Max(), 1);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, CommandsOnAHiddenWindowFollowANewLevel) {
    // The hidden window is not refreshed by a load; the next command brings it to the new level.
    Load(TilesLevel(4), "four.lvx");
    // Makes the hidden window, which is then moved to the fifth tile.
    Trigger(main->M_AddTile);
    ScrollTo(*View(), 4);
    const LevelDesc two = TilesLevel(2);
    // The two-tile level leaves the hidden window at value 4, past its tiles.
    Load(two, "two.lvx");
    Trigger(main->M_CopyTile);
    ASSERT_EQ(Level().NumTiles, 3u);
    // The copy took tile 1 of the new level, so the position was brought back to 0 first.
    EXPECT_EQ(LevelPage(Doc(), 3), DescPage(two, 1));
    EXPECT_EQ(View()->VScroll1->Max(), 2);
    EXPECT_EQ(View()->VScroll1->Value(), 0);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, DeleteCurrentTileTwoOfThreeRenumbersExtentsAndShowsTileOne) {
    const LevelDesc desc = TilesLevel(3);
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    // Value 1 selects the second of the three tiles.
    ScrollTo(view, 1);

    Trigger(main->M_delete_tile);

    const LevelData& level = Level();
    ASSERT_EQ(level.NumTiles, 2u);
    EXPECT_EQ(LevelPage(Doc(), 1), DescPage(desc, 1));
    EXPECT_EQ(LevelPage(Doc(), 2), DescPage(desc, 3));
    ASSERT_EQ(level.NumTextureExtents, 4u);
    // Zero-based tile numbers: tile 1 now means the former third tile.
    const std::vector<uint16_t> tiles = {0, 1, 0, 1};
    const std::vector<uint16_t> attributes = {100, 102, 100, 102};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(level.TextureExtents(k).Tile, tiles[k - 1]);
        EXPECT_EQ(level.TextureExtents(k).Attribute, attributes[k - 1]);
    }
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(view.VScroll1->Max(), 1);
    EXPECT_EQ(Doc().SelectedTile(), 0);
    // After the delete, the selection returns to tile 1.
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(TileCommandsTest, DeletingTheShownLastTileOfThreeShowsTileOneWithScrollMaximumOne) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 2);
    ASSERT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 3));

    Trigger(main->M_delete_tile);

    EXPECT_EQ(Level().NumTiles, 2u);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(view.VScroll1->Max(), 1);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
    // And the next refresh keeps it so.
    Windows().RefreshOpenWindows();
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
}

TEST_F(TileCommandsTest, DeletingTheOnlyTileIsRefusedWithAMessage) {
    Load(TilesLevel(1));
    const LevelData before = Level();
    Trigger(main->M_delete_tile);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"The only tile cannot be deleted: a level keeps at least one tile"});
    EXPECT_TRUE(Level() == before);
    // The refused command still made the window, with a maximum of 0 for the one tile.
    EXPECT_EQ(View()->VScroll1->Max(), 0);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, LoadNewTileAsksWithItsTitleAndAppendsAnEightBitFile) {
    Load(TilesLevel(2));
    // Products wrap in uint8_t: (100, 3) gives 303 − 256 = 47.
    const auto pixel = [](int x, int y) { return uint8_t(x * y + 3); };
    const QString path = WriteBytes(
        files, "new.bmp",
        HandmadeBmp(BmpLayout::BottomUp, kTileSize, kTileSize, pixel, PaletteColorTable(Level().Palette)));
    dialogs.QueueFileName(path);

    Trigger(main->M_LoadTile);

    const FileDialogRequest& request = LastRequest();
    EXPECT_EQ(request.title, "load Tile");
    EXPECT_EQ(request.filter, PictureOpenFilter());
    EXPECT_EQ(request.defaultExt, ".bmp");
    // The start folder is the scratch drive's mapping of c:\.
    EXPECT_EQ(request.initDir, services.Drive().MapDrivePath("c:\\"));
    EXPECT_EQ(request.fileName, "");
    EXPECT_FALSE(request.save);
    ASSERT_EQ(Level().NumTiles, 3u);
    // Every fifth row and third column, read at offset y × 256 + x.
    for (int y = 0; y < kTileSize; y += 5)
        for (int x = 0; x < kTileSize; x += 3)
            ASSERT_EQ(LevelPage(Doc(), 3)[static_cast<std::size_t>(y * kTileSize + x)], pixel(x, y));
    EXPECT_EQ(View()->VScroll1->Max(), 2);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(TileCommandsTest, LoadNewTileRefusalsAndFailuresChangeNothingAndTheProgramGoesOn) {
    Load(TilesLevel(2));
    const LevelData before = Level();
    QImage rgb(kTileSize, kTileSize, QImage::Format_RGB888);
    rgb.fill(Qt::green);
    const QString deep = files.filePath("rgb.bmp");
    ASSERT_TRUE(rgb.save(deep, "BMP"));
    // A correct 8-bit file of the wrong size, 64 × 64 with a grey table.
    const QString small =
        WriteBytes(files, "small.bmp",
                   HandmadeBmp(
                       BmpLayout::BottomUp, 64, 64, [](int, int) { return uint8_t(1); }, GreyTable()));
    const QString text = WriteBytes(files, "text.bmp", "not a bitmap");

    const struct {
        QString answer;
        QString message;
    } cases[] = {
        {QString(), QString()}, // cancelled: nothing at all
        {small, small + ": a tile must be 256 x 256 pixels, this picture is 64 x 64"},
        {files.filePath("missing.bmp"), "Error &H80040002: no bitmap could be made or read"},
        {text, "Error &H80040002: no bitmap could be made or read"},
    };
    for (const auto& c : cases) {
        const int messages = static_cast<int>(dialogs.Messages().size());
        dialogs.QueueFileName(c.answer);
        Trigger(main->M_LoadTile);
        // An empty expected message marks the cancelled case, which must say nothing.
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.Messages().size(), messages);
        } else {
            EXPECT_EQ(dialogs.Messages().size(), messages + 1) << c.answer.toStdString();
            EXPECT_EQ(LastMessage(), c.message);
        }
        EXPECT_TRUE(Level() == before) << c.answer.toStdString();
        // Each failure leaves two tiles, so the maximum stays 1.
        EXPECT_EQ(View()->VScroll1->Max(), 1);
        EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    }
    // Still working afterwards.
    Trigger(main->M_AddTile);
    EXPECT_EQ(Level().NumTiles, 3u);

    // A 24-bit bitmap is no refusal: each pixel takes the nearest palette colour.
    dialogs.QueueFileName(deep);
    Trigger(main->M_LoadTile);
    ASSERT_EQ(Level().NumTiles, 4u) << LastMessage().toStdString();
    const std::vector<uint8_t> page = LevelPage(Doc(), 4);
    // Squared distance from pure green, the colour the 24-bit file was filled with.
    const auto distance = [](QRgb c) {
        return qRed(c) * qRed(c) + (255 - qGreen(c)) * (255 - qGreen(c)) + qBlue(c) * qBlue(c);
    };
    const int chosen = distance(EntryRgb(Level().Palette[page[0]]));
    // A one-colour picture must map to one index throughout.
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [&](uint8_t p) { return p == page[0]; }));
    // No palette entry lies closer to green than the one chosen.
    for (const PaletteEntry& entry : Level().Palette)
        EXPECT_GE(distance(EntryRgb(entry)), chosen);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, SaveCurrentTileWritesAnEightBitTileWithTheLevelPalette) {
    const LevelDesc desc = TilesLevel(3);
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    // Value 1 selects the second tile, the one to be saved.
    ScrollTo(view, 1);
    // No extension is given; the dialog's default makes the file "saved.bmp".
    dialogs.QueueFileName(files.filePath("saved"));

    Trigger(main->M_saveTile);

    const FileDialogRequest& request = LastRequest();
    EXPECT_EQ(request.title, "Save Tile");
    EXPECT_EQ(request.fileName, "");
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filter, "Bitmap|*.bmp");
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tile Saved Succesfully"});
    const QString path = files.filePath("saved.bmp");
    const QByteArray bytes = FileBytes(path);
    EXPECT_EQ(BmpBitsPerPixel(bytes), 8);
    const QImage image(path);
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.size(), QSize(256, 256));
    EXPECT_EQ(image.colorTable(), PaletteColorTable(Level().Palette));
    const std::vector<uint8_t> page = DescPage(desc, 2);
    // Scan lines are compared top-down against the page row y at offset y × 256.
    for (int y = 0; y < kTileSize; ++y)
        ASSERT_EQ(std::vector<uint8_t>(image.constScanLine(y), image.constScanLine(y) + kTileSize),
                  std::vector<uint8_t>(page.begin() + y * kTileSize, page.begin() + (y + 1) * kTileSize))
            << "row " << y;
    // Saving writes no level change and refreshes nothing it need not.
    EXPECT_EQ(Level().NumTiles, 3u);
}

TEST_F(TileCommandsTest, SaveCurrentTileCancelledWritesNothingAndSaysNothing) {
    Load(TilesLevel(2));
    const QStringList before = QDir(files.path()).entryList(QDir::Files);
    dialogs.QueueFileName(QString());
    Trigger(main->M_saveTile);
    // Only the level's load and this cancelled save reached the dialog.
    EXPECT_EQ(dialogs.Requests().size(), 2u); // the level's load, then this one
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), before);
}

TEST_F(TileCommandsTest, SaveCurrentTileWriteFailureSaysSoAndNeverSuccesfully) {
    Load(TilesLevel(2));
    const QString path = files.filePath("no/such/folder/tile.bmp");
    dialogs.QueueFileName(path);
    Trigger(main->M_saveTile);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(LastMessage().startsWith("Error Saving Tile: ")) << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains("Succesfully"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TileCommandsTest, SavedTileLoadsBackByteIdenticalEvenWithRepeatedPaletteColours) {
    LevelDesc desc = TilesLevel(3);
    // Many entries of one colour: only indices, never colours, may travel through the file.
    for (int i = 1; i <= 256; i += 2)
        desc.SetPaletteEntry(i, 10, 20, 30);
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 2);
    const QString path = files.filePath("tile3.bmp");
    dialogs.QueueFileName(path);
    Trigger(main->M_saveTile);
    dialogs.QueueFileName(path);
    Trigger(main->M_LoadTile);

    ASSERT_EQ(Level().NumTiles, 4u);
    // The saved third tile comes back as page 4, unchanged.
    EXPECT_EQ(LevelPage(Doc(), 4), DescPage(desc, 3));
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tile Saved Succesfully"});
}

TEST_F(TileCommandsTest, ALevelWithoutTilesGetsItsFirstTileAndNothingIsReadPastTheStore) {
    LevelDesc desc = TilesLevel(1);
    // A level with no pages and no extents.
    desc.Tiles.clear();
    desc.TextureExtents.Items.clear();
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    // Zero tiles give a maximum of −1.
    EXPECT_EQ(view.VScroll1->Max(), -1);
    EXPECT_EQ(view.Picture1->Image().pixel(5, 5), view.Picture1->BackColor().rgb());

    const struct {
        QAction* action;
        QString message;
    } refusals[] = {{main->M_CopyTile, "There is no tile to copy"},
                    {main->M_delete_tile, "There is no tile to delete"},
                    {main->M_saveTile, "There is no tile to save"},
                    {main->filesavebmp, "There are no tiles to export"}};
    for (const auto& refusal : refusals) {
        Trigger(refusal.action);
        EXPECT_EQ(LastMessage(), refusal.message);
    }
    // Each refusal comes before any file dialog opens.
    EXPECT_EQ(dialogs.Requests().size(), 1u); // the level's load only
    EXPECT_EQ(Level().NumTiles, 0u);

    // Adding a tile is the one command that works on an empty level.
    Trigger(main->M_AddTile);
    ASSERT_EQ(Level().NumTiles, 1u);
    EXPECT_EQ(view.VScroll1->Max(), 0);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, TileCommandsDoNothingBeforeALevelIsLoaded) {
    const int handles = gdi.LiveGdiHandles();
    for (QAction* action : {main->M_AddTile, main->M_delete_tile, main->M_CopyTile, main->M_saveTile,
                            main->M_LoadTile, main->filesavebmp, main->fileloadbmp})
        Trigger(action);
    EXPECT_EQ(Level().NumTiles, 0u);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    // Nothing made a context or bitmap either.
    EXPECT_EQ(gdi.LiveGdiHandles(), handles);
}

TEST_F(TileCommandsTest, NoContextOrBitmapOutlivesItsTile) {
    Load(TilesLevel(3), "a.lvx");
    OpenGraphicsSet();
    const int base = gdi.LiveGdiHandles();
    // Each tile holds a context and a bitmap, so two handles per tile; dividing by 2.0 makes an
    // odd count show as a fraction.
    const auto tilesBeyondThree = [&] { return (gdi.LiveGdiHandles() - base) / 2.0; };
    const QString tileFile = WriteBytes(
        files, "t.bmp",
        HandmadeBmp(
            BmpLayout::Rle8, kTileSize, kTileSize, [](int x, int) { return uint8_t(x / 16); }, GreyTable()));
    QImage rgb(kTileSize, kTileSize, QImage::Format_RGB888);
    rgb.fill(Qt::blue);
    const QString deep = files.filePath("deep.bmp");
    ASSERT_TRUE(rgb.save(deep, "BMP"));

    Trigger(main->M_AddTile);
    EXPECT_EQ(tilesBeyondThree(), 1);
    Trigger(main->M_CopyTile);
    EXPECT_EQ(tilesBeyondThree(), 2);
    dialogs.QueueFileName(tileFile);
    Trigger(main->M_LoadTile);
    EXPECT_EQ(tilesBeyondThree(), 3);
    dialogs.QueueFileName(deep);
    Trigger(main->M_LoadTile);
    EXPECT_EQ(tilesBeyondThree(), 4);
    dialogs.QueueFileName(files.filePath("missing.bmp"));
    Trigger(main->M_LoadTile);
    // The missing file adds neither a tile nor handles.
    EXPECT_EQ(tilesBeyondThree(), 4);
    Trigger(main->M_delete_tile);
    Trigger(main->M_delete_tile);
    Trigger(main->M_delete_tile);
    // Three deletes take the four added tiles back to one.
    EXPECT_EQ(tilesBeyondThree(), 1);
    // A new level releases the old one's contexts, bitmaps and template.
    Load(TilesLevel(3), "b.lvx");
    // The same three-tile level again brings the count back to the base.
    EXPECT_EQ(gdi.LiveGdiHandles(), base);
    Load(TilesLevel(1), "c.lvx");
    // One tile is two fewer than three, so −2.
    EXPECT_EQ(tilesBeyondThree(), -2);
    Load(TilesLevel(3), "a.lvx");
    EXPECT_EQ(gdi.LiveGdiHandles(), base);
}

TEST_F(TileCommandsTest, AnIrreplaceableTemplateIsStoodInForByTheBuiltInOne) {
    Load(TilesLevel(2), "old.lvx");
    // A folder where the template should be: it cannot serve, nor be replaced by the built-in one, which
    // then serves from memory.
    const QString path = services.Drive().TemplateBitmapPath();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));

    // LoadThroughMenu is used directly, because Load requires that no message appear.
    LoadThroughMenu(WriteLevel("new.lvx", TilesLevel(3)));

    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("(it is a folder, not a file)"))
        << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains("the built-in one is used"))
        << dialogs.Messages()[0].toStdString();
    EXPECT_EQ(Level().NumTiles, 3u);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_TRUE(QFileInfo(path).isDir()) << "the folder is left as it is";
    // The tiles work as with a template file.
    Trigger(main->M_CopyTile);
    EXPECT_EQ(Level().NumTiles, 4u);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

TEST_F(TileCommandsTest, ReplaceCurrentTileTakesTheImageAndUndoesToTheOldBytes) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 1);
    // Serialized bytes are kept so the undo can be compared exactly.
    const std::vector<uint8_t> before = SerializeLevel(Level());
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            image.setPixel(x, y, EntryRgb(Level().Palette[(x + y) % 256]));
    const QString path = files.filePath("replacement.png");
    ASSERT_TRUE(image.save(path, "PNG"));

    dialogs.QueueFileName(path);
    Trigger(main->M_ReplaceTile);
    EXPECT_EQ(LastRequest().title, "Replace Tile");
    ASSERT_EQ(Level().NumTiles, 3u) << LastMessage().toStdString();
    const std::vector<uint8_t> page = LevelPage(Doc(), 2);
    for (int y : {0, 17, 255})
        for (int x : {0, 100, 255})
            EXPECT_EQ(page[y * kTileSize + x], (x + y) % 256) << x << "," << y;
    EXPECT_EQ(LevelPage(Doc(), 1), DescPage(TilesLevel(3), 1));
    EXPECT_EQ(LevelPage(Doc(), 3), DescPage(TilesLevel(3), 3));
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    // (100, 17) maps to index 117.
    EXPECT_EQ(ShownTile(view).pixel(100, 17), EntryRgb(Level().Palette[117]));
    EXPECT_EQ(main->EditUndo->text(), "&Undo Replace Tile");

    Trigger(main->EditUndo);
    // Undo brings back every byte of the level.
    EXPECT_EQ(SerializeLevel(Level()), before);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    // A wrong size is refused with nothing changed.
    const QString small = files.filePath("small.png");
    ASSERT_TRUE(image.copy(0, 0, 64, 64).save(small, "PNG"));
    dialogs.QueueFileName(small);
    Trigger(main->M_ReplaceTile);
    EXPECT_EQ(LastMessage(), small + ": a tile must be 256 x 256 pixels, this picture is 64 x 64");
    EXPECT_EQ(SerializeLevel(Level()), before);
}

} // namespace
} // namespace dov::test

namespace dov::test {
namespace {

// Load New Tile and Replace Current Tile read pictures through the one mapping that lvxtool uses: an
// 8-bit picture with a table of its own by its colours, an unchanged 24-bit picture back to the same bytes
// even where the palette repeats a colour, and pixels without an exact colour reported.
TEST_F(TileCommandsTest, TileFilesGoThroughTheOneMappingOfPicturesToThePalette) {
    LevelDesc desc = TilesLevel(2);
    // Entries 1, 33, …, 225 (indices 0, 32, …, 224) all become black.
    for (int i = 1; i <= 256; i += 32)
        desc.SetPaletteEntry(i, 0, 0, 0); // black at eight entries
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    // Value 1 selects tile 2, the tile to be replaced.
    ScrollTo(view, 1);
    const std::vector<uint8_t> tile = DescPage(desc, 2);
    const QList<QRgb> table = PaletteColorTable(Level().Palette);
    const std::vector<uint8_t> before = SerializeLevel(Level());

    // Saved as 24-bit by a paint program and replaced unchanged: not a byte moves, and no edit is left.
    const QString rgb = files.filePath("rgb.png");
    ASSERT_TRUE(PageImage(tile.data(), table).convertToFormat(QImage::Format_RGB888).save(rgb, "PNG"));
    dialogs.QueueFileName(rgb);
    Trigger(main->M_ReplaceTile);
    EXPECT_EQ(SerializeLevel(Level()), before);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << LastMessage().toStdString();
    // A replacement that changes nothing leaves no command to undo.
    EXPECT_FALSE(main->EditUndo->isEnabled());

    // The same picture with one pixel just off palette entry 77: it takes 77, and the user hears of it.
    QImage painted = PageImage(tile.data(), table).convertToFormat(QImage::Format_RGB888);
    // The pixel must not already hold 77, or the replacement would change nothing.
    ASSERT_NE(tile[6 * kTileSize + 5], 77);
    // XOR with 1 changes the lowest blue bit, putting the colour one step off entry 77.
    painted.setPixel(5, 6, table[77] ^ 1);
    ASSERT_TRUE(painted.save(rgb, "PNG"));
    dialogs.QueueFileName(rgb);
    Trigger(main->M_ReplaceTile);
    EXPECT_EQ(LastMessage(), rgb + ": 1 pixel changed, 1 pixel had no exact colour, took the nearest");
    std::vector<uint8_t> expected = tile;
    // Pixel (5, 6) is at offset 6 × 256 + 5.
    expected[6 * kTileSize + 5] = 77;
    EXPECT_EQ(LevelPage(Doc(), 2), expected);

    // An 8-bit picture whose table is the palette backwards: by colour, so the tile's own indices come
    // back wherever its colour is not black, and the lowest black entry where it is.
    std::vector<uint8_t> reversed(tile.size());
    // Reversed indices paired with the reversed table keep every pixel's colour.
    std::transform(tile.begin(), tile.end(), reversed.begin(), [](uint8_t i) { return uint8_t(255 - i); });
    QImage other = PageImage(reversed.data(), QList<QRgb>(table.rbegin(), table.rend()));
    const QString indexed = files.filePath("other.bmp");
    ASSERT_TRUE(other.save(indexed, "BMP"));
    dialogs.QueueFileName(indexed);
    Trigger(main->M_LoadTile);
    ASSERT_EQ(Level().NumTiles, 3u);
    expected = tile;
    for (uint8_t& index : expected)
        index = index % 32 == 0 ? 0 : index;
    EXPECT_EQ(LevelPage(Doc(), 3), expected);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
}

} // namespace
} // namespace dov::test
