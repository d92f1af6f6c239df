/*
 * Tests the settings record, which stores six triples of 16-bit values little-endian in 36 bytes.
 * It checks how the record reads back from short or longer files and that writing it keeps the
 * bytes after it. It also checks that a failed write leaves the old file untouched. The
 * MainformFixture cases go through the main window's start, File Exit and window registry,
 * checking that a window's place survives a close, an exit and a restart.
 */
#include "Settings.h"

#include "ChildWindow.h"
#include "FailingFileOps.h"
#include "MainformFixture.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace dov::test {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SettingsRecordTest, EncodesSixLittleEndianTriples) {
    WindowPlaces places{};
    // -2, 258 and -1 come out as FE FF, 02 01 and FF FF: each value is a 16-bit word written low
    // byte first.
    places[0] = {-2, 258, -1};
    // The last triple fills bytes 30 to 35 and covers both ends of the 16-bit range: 32767 as FF
    // 7F and -32768 as 00 80.
    places[5] = {32767, -32768, 0};
    const QByteArray bytes = EncodeSettingsRecord(places);
    // Six triples of three 2-byte values make 36 bytes.
    ASSERT_EQ(bytes.size(), 36);
    EXPECT_EQ(bytes.left(6), QByteArray("\xFE\xFF\x02\x01\xFF\xFF", 6));
    EXPECT_EQ(bytes.mid(30), QByteArray("\xFF\x7F\x00\x80\x00\x00", 6));
    EXPECT_EQ(DecodeSettingsRecord(bytes), places);
    // Bytes after the record do not matter.
    EXPECT_EQ(DecodeSettingsRecord(bytes + QByteArray("tail")), places);
}

// A record that cannot be written (a full disk at Exit) leaves the old file, and what follows its
// record, byte for byte, and says why.
TEST(SettingsRecordTest, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vazudu.ini");
    const QByteArray old =
        EncodeSettingsRecord({WindowPlace{1, 2, -1}, {}, {}, {}, {}, {}}) + "user's own tail";
    WriteAll(path, old);
    WindowRegistry registry;
    registry.Places = {WindowPlace{7, 8, -1}, {}, {}, {}, {}, {}};
    for (const FailurePoint& point : kWriteFailurePoints) {
        // With 20 as the limit, an inside-the-data failure lets at most 20 bytes out before the
        // write fails; each point in kWriteFailurePoints is tried in turn against the same file.
        FailingFileOps ops(point.at, 20);
        const FileResult result = WriteSettings(registry, path, ops);
        EXPECT_FALSE(result) << point.name;
        EXPECT_EQ(result.reason, ops.Reason());
        EXPECT_EQ(ReadAll(path), old) << point.name;
        // Only the settings file remains in the folder after each failure, so no partly written
        // temporary file is left beside it.
        EXPECT_EQ(AllEntries(dir.path()), QStringList{"vazudu.ini"});
    }
    // Without failing operations the same write succeeds and replaces only the first 36 bytes.
    ASSERT_TRUE(WriteSettings(registry, path));
    EXPECT_EQ(ReadAll(path), EncodeSettingsRecord(registry.Places) + "user's own tail");
}

TEST(SettingsRecordTest, ShortFilesReadAsAllZeros) {
    const QByteArray full = EncodeSettingsRecord({WindowPlace{1, 2, -1}, {}, {}, {}, {}, {3, 4, -1}});
    // Even 35 bytes, one short of a record, decode as all zeros rather than as the triples that
    // would fit.
    for (int length : {0, 1, 18, 35})
        EXPECT_EQ(DecodeSettingsRecord(full.left(length)), WindowPlaces{}) << length;
}

using SettingsTest = MainformFixture;

TEST_F(SettingsTest, FirstRunCreatesAnEmptyFileAndLeavesEveryWindowClosedAtTheCorner) {
    // The fixture's main window has read the settings of a drive that had none.
    EXPECT_TRUE(QFile::exists(services.Drive().SettingsFilePath()));
    // The file is created empty, not filled with a zero record.
    EXPECT_EQ(ReadAll(services.Drive().SettingsFilePath()).size(), 0);
    EXPECT_EQ(Windows().Places, WindowPlaces{});
}

TEST_F(SettingsTest, WritingKeepsBytesAfterTheRecord) {
    WriteAll(services.Drive().SettingsFilePath(), QByteArray(40, 'x'));
    Windows().Places[1] = {15, 30, -1};
    WriteSettings(Windows(), services.Drive().SettingsFilePath());
    const QByteArray bytes = ReadAll(services.Drive().SettingsFilePath());
    ASSERT_EQ(bytes.size(), 40);
    EXPECT_EQ(bytes.left(36), EncodeSettingsRecord(Windows().Places));
    // The last 4 of the 40 placeholder bytes survive the write.
    EXPECT_EQ(bytes.mid(36), QByteArray(4, 'x'));
}

TEST_F(SettingsTest, AWindowMovedAndClosedComesBackAtItsPlaceInTheNextRun) {
    LoadThroughMenu(WriteLevel("a.lvx", MinimalLevel()));
    ChildWindow* info = Windows().Window(RegistryEntry::Info);
    ASSERT_NE(info, nullptr);
    info->MoveToTwips(600, 1200);
    info->Unload();
    QApplication::processEvents();
    main->FileExit->trigger();

    // The places are cleared before the restart so that what the next check sees can only come
    // from the file written at Exit.
    Windows().Places = {};
    StartMainform();
    // A window closed before Exit is stored with 0 as its third value; 600 is its top and 1200 its
    // left, as the TopTwips and LeftTwips checks below show.
    EXPECT_EQ(Windows().Place(RegistryEntry::Info), (WindowPlace{600, 1200, 0}));
    main->VFileInfo->setEnabled(true);
    main->VFileInfo->trigger();
    info = Windows().Window(RegistryEntry::Info);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TopTwips(), 600);
    EXPECT_EQ(info->LeftTwips(), 1200);
}

TEST_F(SettingsTest, AWindowOpenAtExitIsRecordedOpenWithItsLastStoredPlace) {
    Windows().Place(RegistryEntry::Info) = {90, 45, 0};
    LoadThroughMenu(WriteLevel("a.lvx", MinimalLevel()));
    Windows().Window(RegistryEntry::Info)->MoveToTwips(900, 900);
    main->FileExit->trigger();
    // Index 1 is the information window's triple: the move to 900, 900 is not stored, and only the
    // open marker -1 replaces the stored 0.
    EXPECT_EQ(DecodeSettingsRecord(ReadAll(services.Drive().SettingsFilePath()))[1],
              (WindowPlace{90, 45, -1}));
}

} // namespace
} // namespace dov::test
