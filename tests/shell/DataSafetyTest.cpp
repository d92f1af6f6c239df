// Nothing is lost through the real commands: a failed load keeps the level, its bitmaps, windows and
// menus; a save that fails half-way keeps the old file; saving onto the open file works.
#include "ChildWindow.h"
#include "FailingFileOps.h"
#include "Gdi.h"
#include "MainformFixture.h"
#include "TileStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace dov::test {
namespace {

// What a failed command must leave as it was: a copy of the level, an image of each tile bitmap,
// the info window object and whether it is shown, and for each action under the main window
// whether it is both enabled and visible. The menu flags are compared by position, so they rely on
// findChildren listing the actions in the same order each time.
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
        // Bitmaps are turned into images, so the comparison is of pixel contents rather than of
        // handles.
        for (HBITMAP bitmap : Tiles().TileBitmaps)
            s.bitmaps.push_back(gdi.BitmapImage(bitmap));
        s.info = Windows().Window(RegistryEntry::Info);
        s.infoShown = s.info && s.info->IsShown();
        // An action counts as usable only when it is both enabled and visible, so hiding an action
        // or disabling it changes the same flag.
        for (QAction* action : main->findChildren<QAction*>())
            s.menus.push_back(action->isEnabled() && action->isVisible());
        return s;
    }

    // Takes a fresh snapshot and compares it field by field; comparing the info pointer checks
    // that the same window object survived, not merely that some info window exists.
    void ExpectSame(const Snapshot& before) {
        const Snapshot after = Take();
        EXPECT_TRUE(after.level == before.level);
        EXPECT_EQ(after.bitmaps, before.bitmaps);
        EXPECT_EQ(after.info, before.info);
        EXPECT_EQ(after.infoShown, before.infoShown);
        EXPECT_EQ(after.menus, before.menus);
    }

    // Makes a named pipe in the test folder, readable and writable by the owner only. The path is
    // returned even when mkfifo fails; the EXPECT_EQ then marks the test failed.
    QString Fifo(const QString& name) {
        const QString path = files.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

TEST_F(DataSafetyTest, FailedLoadsKeepLevelBitmapsWindowsAndMenus) {
    LoadThroughMenu(WriteLevel("good.lvx", RichLevel()));
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    const Snapshot before = Take();
    ASSERT_FALSE(before.bitmaps.empty());

    const std::vector<uint8_t> bytes = LevelBytes(RichLevel());
    LevelDesc hugeRooms = RichLevel();
    hugeRooms.Rooms.Count = 32767;
    // The paths, in order: a file cut 100 bytes short, a level whose room count is set to 32767, a
    // file with no bytes, a name that does not exist, a FIFO, a device and the test folder itself.
    const QString broken[] = {
        WriteFile(files, "truncated.lvx", {bytes.begin(), bytes.end() - 100}),
        WriteLevel("huge-rooms.lvx", hugeRooms),
        WriteFile(files, "empty.lvx", {}),
        files.filePath("missing.lvx"),
        // Neither waits for a writer or reads for ever; the test ends by returning.
        Fifo("fifo.lvx"),
        "/dev/zero",
        files.path(),
    };
    for (const QString& path : broken) {
        // The snapshot is taken once, before the loop, so a failure that leaves a small change
        // behind still shows up after any later attempt.
        LoadThroughMenu(path);
        // The headline, then the file and why on a second line.
        EXPECT_TRUE(dialogs.Messages().last().startsWith("Error Loading file\n" +
                                                         QDir::toNativeSeparators(path) + ": "))
            << dialogs.Messages().last().toStdString();
        ExpectSame(before);
    }
    // The folder is the last path in the list, so the last message must give its reason.
    EXPECT_TRUE(dialogs.Messages().last().endsWith(": it is a folder, not a file"));
}

TEST_F(DataSafetyTest, SaveFailingAnywhereKeepsTheOldFileAndSaysWhy) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    // The target holds a minimal level, so its old bytes differ from the rich level being saved
    // over it.
    const QString target = WriteFile(files, "existing.lvx", LevelBytes(MinimalLevel()));
    const std::vector<uint8_t> old = ReadFileBytes(target);
    for (const FailurePoint& point : kWriteFailurePoints) {
        FailingFileOps& ops = FailWrites(point.at, 70000);
        dialogs.QueueFileName(target);
        main->FileSaveAS->trigger();
        EXPECT_EQ(dialogs.Messages().last(),
                  "Error Saving File\n" + QDir::toNativeSeparators(target) + ": No space left on device")
            << point.name;
        // Failures() above zero proves the injected failure fired, so the unchanged file below is
        // not just a save that never wrote.
        EXPECT_GT(ops.Failures(), 0);
        EXPECT_EQ(ReadFileBytes(target), old) << "failing at the " << point.name;
    }
    // Only the two original files remain, so any scratch file written beside the target was
    // removed after each failure.
    EXPECT_EQ(AllEntries(files.path()), (QStringList{"a.lvx", "existing.lvx"})) << "no scratch file is left";
}

TEST_F(DataSafetyTest, PaletteSaveFailingAnywhereKeepsTheOldFileAndSaysWhy) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    const QString target = WriteFile(files, "old.pal", std::vector<uint8_t>(3000, 'x'));
    for (const FailurePoint& point : kWriteFailurePoints) {
        FailWrites(point.at);
        dialogs.QueueFileName(target);
        main->M_savePal->trigger();
        EXPECT_EQ(dialogs.Messages().last(),
                  "Error Saving Palette\n" + QDir::toNativeSeparators(target) + ": No space left on device")
            << point.name;
        // The 3000 bytes of 'x' are not a palette, so any write to the target would change them.
        EXPECT_EQ(ReadFileBytes(target), std::vector<uint8_t>(3000, 'x')) << point.name;
    }
    EXPECT_EQ(AllEntries(files.path()), (QStringList{"a.lvx", "old.pal"}));
}

TEST_F(DataSafetyTest, NothingIsSavedOntoAFifoAndNoPaletteIsReadFromOne) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    const Snapshot before = Take();
    // The palette dialogs add their extension to a name without one.
    const QString levelFifo = Fifo("fifo.lvx");
    const QString paletteFifo = Fifo("fifo.pal");
    struct {
        QAction* action;
        QString fifo;
        QString message;
    } commands[] = {
        {main->FileSaveAS, levelFifo, "Error Saving File"},
        {main->M_savePal, paletteFifo, "Error Saving Palette"},
        {main->M_loadPalette, paletteFifo, "Error loading Palette"},
    };
    for (const auto& command : commands) {
        dialogs.QueueFileName(command.fifo);
        command.action->trigger();
        EXPECT_EQ(dialogs.Messages().last(), command.message + "\n" + QDir::toNativeSeparators(command.fifo) +
                                                 ": it is a FIFO, not a regular file");
    }
    // After all three commands both paths must still be FIFOs, so no save replaced them with a
    // regular file.
    for (const QString& fifo : {levelFifo, paletteFifo}) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
    EXPECT_EQ(AllEntries(files.path()), (QStringList{"a.lvx", "fifo.lvx", "fifo.pal"}));
    // The level, bitmaps, windows and menus stay as they were, even after the palette load from
    // the FIFO.
    ExpectSame(before);
}

TEST_F(DataSafetyTest, SavingOntoTheOpenFileWorks) {
    const LevelDesc desc = RichLevel();
    const QString path = WriteLevel("open.lvx", desc);
    LoadThroughMenu(path);
    // Changing a room's flags in memory makes the level to be saved differ from the file it is
    // being saved over.
    Doc().EditLevel().Rooms(1).Flags = 1;
    const LevelData edited = Level();
    dialogs.QueueFileName(path);
    main->FileSaveAS->trigger();
    EXPECT_EQ(dialogs.Messages().last(), "File Saved Succesfully");
    LevelData reread;
    // An empty optional from ReadLevelFile means the file was read without error.
    ASSERT_EQ(ReadLevelFile(path, reread), std::nullopt);
    // The reread level equals the edited one, so the save wrote the level in memory and not the
    // file's old contents.
    EXPECT_TRUE(reread == edited);
}

} // namespace
} // namespace dov::test
