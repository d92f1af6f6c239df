// The editor's own files: a template that cannot serve is replaced, or stands in from memory when it
// cannot be replaced; settings files that are no regular files or too large are ignored with a message;
// the recent-files list is read up to its eight entries. Nothing here may wait on a file.
#include "MainformFixture.h"
#include "TemplateBitmap.h"
#include "UserSettings.h"

#include <QFile>
#include <QMenu>
#include <QSettings>
#include <functional>
#include <sys/stat.h>

namespace dov::test {
namespace {

using OwnFilesTest = MainformFixture;

// Makes a named pipe that only the owner may read and write, and returns true only if it was made;
// opening such a path for reading would wait for a writer.
bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Tries to remove a file, then a folder with its contents, and also counts a path where nothing
// exists as removed, so each case can start from an empty path.
bool Remove(const QString& path) {
    return QFile::remove(path) || QDir(path).removeRecursively() || !QFileInfo::exists(path);
}

// Each case clears the template path, puts one kind of unusable template there and loads a level.
// The level must still load with three tile bitmaps, and exactly one new message must give the
// reason in parentheses and say whether the file was replaced or the built-in one is used. Only
// the cut-short file is expected to end up as a template that serves.
TEST_F(OwnFilesTest, ATemplateThatCannotServeIsReplacedOrStandsInFromMemory) {
    const QString path = services.Drive().TemplateBitmapPath();
    const QByteArray whole = TemplateBitmapFile();
    const struct {
        const char* name;
        std::function<bool()> make;
        QString reason;
        bool replaced;
    } cases[] = {
        {"cut short",
         [&] {
             QFile file(path);
             // Writes the whole template bitmap except its last 300 bytes; at least one byte must
             // be written for the case to count as made.
             return file.open(QIODevice::WriteOnly) && file.write(whole.chopped(300)) > 0;
         },
         "the bitmap file is cut short", true},
        {"a FIFO", [&] { return MakeFifo(path); }, "it is a FIFO, not a regular file", false},
        {"a folder", [&] { return QDir().mkdir(path); }, "it is a folder, not a file", false},
        {"a link loop", [&] { return QFile::link(path, path); }, "Too many levels of symbolic links", false},
    };
    // Counts the loads so that each case loads a level file with its own name.
    int level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Remove(path));
        ASSERT_TRUE(c.make());
        const qsizetype before = dialogs.Messages().size();
        LoadThroughMenu(WriteLevel(QString("level%1.lvx").arg(++level), RichLevel()));
        EXPECT_TRUE(Doc().IsLoaded());
        EXPECT_EQ(Tiles().TileDCs.size(), 3) << "the tile bitmaps are made from a template";
        ASSERT_EQ(dialogs.Messages().size(), before + 1);
        const QString message = dialogs.Messages().last();
        EXPECT_TRUE(message.contains("(" + c.reason + ")")) << message.toStdString();
        EXPECT_EQ(message.contains("has been replaced"), c.replaced) << message.toStdString();
        EXPECT_EQ(message.contains("the built-in one is used"), !c.replaced) << message.toStdString();
        EXPECT_EQ(TemplateFileServes(path), c.replaced);
    }
}

// Each case destroys the main window, clears both settings files, puts one unreadable file in
// place and starts a new main window, which must show exactly one message saying the path is
// ignored and why. A level must still load. After the window is destroyed again, the path must be
// a regular file that is not a link only in the two too-large cases; the FIFO, folder and link
// loop stay as they are.
TEST_F(OwnFilesTest, SettingsFilesThatCannotBeReadAreIgnoredWithAMessage) {
    const QString record = services.Drive().SettingsFilePath();
    const QString preferences = UserSettingsPath(services.Drive());
    const struct {
        const char* name;
        QString path;
        std::function<bool(const QString&)> make;
        QString reason;
    } cases[] = {
        {"record, a FIFO", record, MakeFifo, "it is a FIFO, not a regular file"},
        {"preferences, a FIFO", preferences, MakeFifo, "it is a FIFO, not a regular file"},
        {"preferences, a folder", preferences, [](const QString& p) { return QDir().mkdir(p); },
         "it is a folder, not a file"},
        {"preferences, a link loop", preferences, [](const QString& p) { return QFile::link(p, p); },
         "Too many levels of symbolic links"},
        {"preferences, too large", preferences,
         [](const QString& p) {
             QFile file(p);
             // One byte over the preferences limit, so the size check rejects the file even though
             // its content is empty.
             return file.open(QIODevice::WriteOnly) && file.resize(kMaxUserSettingsFileBytes + 1);
         },
         "the file is too large"},
        {"record, too large", record,
         [](const QString& p) {
             QFile file(p);
             // 1048577 bytes, one byte over 1 MiB for the record file.
             return file.open(QIODevice::WriteOnly) && file.resize((1 << 20) + 1);
         },
         "the file is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The main window is destroyed before its files are changed, so the next start reads them
        // again.
        main.reset();
        ASSERT_TRUE(Remove(record) && Remove(preferences));
        ASSERT_TRUE(c.make(c.path));
        const qsizetype before = dialogs.Messages().size();
        StartMainform();
        ASSERT_EQ(dialogs.Messages().size(), before + 1);
        EXPECT_TRUE(dialogs.Messages().last().contains("is ignored"))
            << dialogs.Messages().last().toStdString();
        EXPECT_TRUE(dialogs.Messages().last().contains(c.path + ": " + c.reason))
            << dialogs.Messages().last().toStdString();
        // The editor works: a level loads.
        LoadThroughMenu(WriteLevel("works.lvx", RichLevel()));
        EXPECT_TRUE(Doc().IsLoaded());
        main.reset();
        EXPECT_EQ(QFileInfo(c.path).isFile() && !QFileInfo(c.path).isSymLink(),
                  QString(c.reason).contains("large"))
            << "the file was replaced";
    }
}

// Writes 5000 paths under RecentFiles before the window starts; the recent menu must show only 8
// entries, and the first must be the list's first path, level0.lvx.
TEST_F(OwnFilesTest, TheRecentFilesListIsReadUpToItsEightEntries) {
    main.reset();
    {
        QStringList many;
        for (int i = 0; i < 5000; ++i)
            many.append(files.filePath(QString("level%1.lvx").arg(i)));
        // The temporary QSettings is destroyed at the end of this statement, and its destructor
        // writes the value to disk before StartMainform reads it.
        QSettings(UserSettingsPath(services.Drive()), QSettings::IniFormat).setValue("RecentFiles", many);
    }
    StartMainform();
    EXPECT_EQ(main->RecentMenu->actions().size(), 8);
    EXPECT_EQ(main->RecentMenu->actions().first()->data().toString(), files.filePath("level0.lvx"));
}

} // namespace
} // namespace dov::test
