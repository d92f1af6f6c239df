// Nothing is lost through the real commands: a failed load keeps the level, its bitmaps, windows and
// menus; a save that fails half-way keeps the old file; saving onto the open file works.
#include "ChildWindow.h"
#include "Gdi.h"
#include "MainformFixture.h"
#include "TileStore.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace dov::test {
namespace {

struct Snapshot {
    LevelData level;
    std::vector<QImage> bitmaps;
    ChildWindow* info = nullptr;
    bool infoShown = false;
    std::vector<bool> menus;
};

class DataSafetyTest : public MainformFixture {
  protected:
    Snapshot Take() {
        Snapshot s;
        s.level = Level();
        for (HBITMAP bitmap : Tiles().TileBitmaps)
            s.bitmaps.push_back(BitmapImage(bitmap));
        s.info = Windows().Window(RegistryEntry::Info);
        s.infoShown = s.info && s.info->IsShown();
        for (QAction* action : main->findChildren<QAction*>())
            s.menus.push_back(action->isEnabled() && action->isVisible());
        return s;
    }

    void ExpectSame(const Snapshot& before) {
        const Snapshot after = Take();
        EXPECT_TRUE(after.level == before.level);
        EXPECT_EQ(after.bitmaps, before.bitmaps);
        EXPECT_EQ(after.info, before.info);
        EXPECT_EQ(after.infoShown, before.infoShown);
        EXPECT_EQ(after.menus, before.menus);
    }

    void TearDown() override {
        SimulateWriteFailureAfter(-1);
        MainformFixture::TearDown();
    }
};

TEST_F(DataSafetyTest, FailedLoadsKeepLevelBitmapsWindowsAndMenus) {
    LoadThroughMenu(WriteLevel("good.lvx", RichLevel()));
    ASSERT_TRUE(dialogs->Messages().isEmpty());
    const Snapshot before = Take();
    ASSERT_FALSE(before.bitmaps.empty());

    const std::vector<uint8_t> bytes = LevelBytes(RichLevel());
    LevelDesc hugeRooms = RichLevel();
    hugeRooms.Rooms.Count = 32767;
    const QString broken[] = {
        WriteFile(files, "truncated.lvx", {bytes.begin(), bytes.end() - 100}),
        WriteLevel("huge-rooms.lvx", hugeRooms),
        WriteFile(files, "empty.lvx", {}),
        files.filePath("missing.lvx"),
    };
    for (const QString& path : broken) {
        LoadThroughMenu(path);
        EXPECT_TRUE(dialogs->Messages().last().startsWith("Error Loading file\n")) << path.toStdString();
        ExpectSame(before);
    }
}

TEST_F(DataSafetyTest, LoadWhoseTileStoreCannotBeBuiltKeepsEverything) {
    LoadThroughMenu(WriteLevel("good.lvx", RichLevel()));
    const Snapshot before = Take();
    // Without its template no tile bitmap can be made; a folder in its place cannot be replaced by the
    // built-in template either.
    ASSERT_TRUE(QFile::remove(TemplateBitmapPath()));
    ASSERT_TRUE(QDir().mkdir(TemplateBitmapPath()));
    LoadThroughMenu(WriteLevel("other.lvx", MinimalLevel()));
    ASSERT_EQ(dialogs->Messages().size(), 2);
    EXPECT_TRUE(dialogs->Messages()[0].contains("template")) << dialogs->Messages()[0].toStdString();
    EXPECT_TRUE(dialogs->Messages()[1].startsWith("Error Loading file\n"));
    ExpectSame(before);
}

TEST_F(DataSafetyTest, SaveFailingHalfWayKeepsTheOldFileAndSaysSo) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    const QString target = WriteFile(files, "existing.lvx", LevelBytes(MinimalLevel()));
    const std::vector<uint8_t> old = ReadFileBytes(target);
    for (qint64 after : {qint64(0), qint64(1000), qint64(70000)}) {
        SimulateWriteFailureAfter(after);
        dialogs->QueueFileName(target);
        main->FileSaveAS->trigger();
        EXPECT_TRUE(dialogs->Messages().last().startsWith("Error Saving File\n"));
        EXPECT_EQ(ReadFileBytes(target), old) << "failing after " << after << " bytes";
    }
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 2) << "no scratch file is left behind";
}

TEST_F(DataSafetyTest, SavingOntoTheOpenFileWorks) {
    const LevelDesc desc = RichLevel();
    const QString path = WriteLevel("open.lvx", desc);
    LoadThroughMenu(path);
    Doc().EditLevel().Rooms(1).Flags = 1;
    const LevelData edited = Level();
    dialogs->QueueFileName(path);
    main->FileSaveAS->trigger();
    EXPECT_EQ(dialogs->Messages().last(), "File Saved Succesfully");
    LevelData reread;
    ASSERT_TRUE(ReadLevelFile(path, reread));
    EXPECT_TRUE(reread == edited);
}

} // namespace
} // namespace dov::test
