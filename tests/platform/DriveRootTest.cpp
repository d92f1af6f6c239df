// The drive root: its fixed places, its creation, and the built-in template bitmap.
#include "DriveRoot.h"

#include "FailingFileOps.h"
#include "Gdi.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov {
namespace {

// Each test gets a fresh temporary folder whose drive root "c" is not created yet. Drive builds a
// new DriveRoot on every call, so state lives only on disk.
class DriveRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.filePath("c");
    }
    // The drive on the test's folder.
    DriveRoot Drive() const { return DriveRoot(root_); }

    QTemporaryDir dir_;
    QString root_;
    Gdi gdi;
};

TEST_F(DriveRootTest, FixedPathsMapUnderTheRoot) {
    EXPECT_EQ(Drive().RootPath(), root_);
    // The settings file, the template and the level folder are fixed places under the root.
    EXPECT_EQ(Drive().SettingsFilePath(), root_ + "/windows/system/vazudu.ini");
    EXPECT_EQ(Drive().TemplateBitmapPath(), root_ + "/template.bmp");
    EXPECT_EQ(Drive().LevelFolderPath(), root_ + "/vale/data");
    // Drive-letter paths in either case, with backslashes, map onto the root. Relative paths are
    // placed under it.
    EXPECT_EQ(Drive().MapDrivePath("c:\\"), root_);
    EXPECT_EQ(Drive().MapDrivePath("C:\\vale\\data\\"), root_ + "/vale/data");
    EXPECT_EQ(Drive().MapDrivePath("out/set.bmp"), root_ + "/out/set.bmp");
}

TEST_F(DriveRootTest, DefaultRootIsInTheUsersDataFolder) {
    // Without a path, the root is "c" inside the application's writable data location.
    EXPECT_EQ(DriveRoot().RootPath(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/c");
}

TEST_F(DriveRootTest, FirstStartMakesFoldersAndALoadableTemplate) {
    // EnsureDriveRoot makes the root, both folders and the template, but leaves out the settings
    // file.
    ASSERT_TRUE(Drive().EnsureDriveRoot());
    EXPECT_TRUE(QDir(root_ + "/windows/system").exists());
    EXPECT_TRUE(QDir(root_ + "/vale/data").exists());
    EXPECT_FALSE(QFile::exists(Drive().SettingsFilePath())) << "the settings file is the shell's to make";

    // The built-in template loads as an 8-bit 256 x 256 bitmap whose colour table is a grey ramp:
    // entry i is (i, i, i).
    const HBITMAP bitmap = gdi.LoadImageA(0, Drive().TemplateBitmapPath(), IMAGE_BITMAP, 0, 0,
                                          LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    BITMAP description;
    ASSERT_NE(gdi.GetObjectA(bitmap, sizeof description, &description), 0);
    EXPECT_EQ(description.bmBitsPixel, 8);
    EXPECT_EQ(description.bmWidth, 256);
    EXPECT_EQ(description.bmHeight, 256);
    // The colour table is read through a context with the bitmap selected; both handles are freed
    // afterwards.
    const HDC dc = gdi.CreateCompatibleDC(0);
    gdi.SelectObject(dc, bitmap);
    RGBQUAD table[256];
    ASSERT_EQ(gdi.GetDIBColorTable(dc, 0, 256, table), 256);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(table[i].rgbRed, i);
        ASSERT_EQ(table[i].rgbGreen, i);
        ASSERT_EQ(table[i].rgbBlue, i);
    }
    gdi.DeleteDC(dc);
    gdi.DeleteObject(bitmap);
}

TEST_F(DriveRootTest, AMissingTemplateIsCopiedFromTheInstalledOneWhenThatCanServe) {
    // An installed template of its own colours, told apart from the built-in one by its bytes.
    QImage image = TemplateBitmapImage();
    for (int i = 0; i < 256; ++i)
        image.setColor(i, qRgb(i, 0, 255 - i));
    const QString installed = dir_.filePath("share/dovurered/template.bmp");
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("share/dovurered")));
    ASSERT_TRUE(image.save(installed, "BMP"));
    QFile source(installed);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray installedBytes = source.readAll();
    // The installed bytes must differ from the built-in file, or a copy could not be told apart
    // from the fallback.
    ASSERT_NE(installedBytes, TemplateBitmapFile());

    const QString text = dir_.filePath("not-a-bitmap.bmp");
    QFile notBitmap(text);
    ASSERT_TRUE(notBitmap.open(QIODevice::WriteOnly));
    notBitmap.write("no bitmap");
    notBitmap.close();
    const struct {
        QString installed;
        QByteArray expected;
    } cases[] = {
        {installed, installedBytes},
        {text, TemplateBitmapFile()},                         // cannot serve: the built-in one
        {dir_.filePath("missing.bmp"), TemplateBitmapFile()}, //
        {QString(), TemplateBitmapFile()},                    // none installed
    };
    for (const auto& c : cases) {
        // The template is removed before each case so that EnsureDriveRoot writes it again.
        QFile::remove(Drive().TemplateBitmapPath());
        ASSERT_TRUE(Drive().EnsureDriveRoot(SystemFileOps(), c.installed)) << c.installed.toStdString();
        QFile written(Drive().TemplateBitmapPath());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.expected) << c.installed.toStdString();
    }
}

TEST_F(DriveRootTest, AnExistingTemplateIsKept) {
    ASSERT_TRUE(QDir().mkpath(root_));
    QFile mine(Drive().TemplateBitmapPath());
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own template");
    mine.close();
    // An existing template is never replaced, even one that is not a bitmap.
    ASSERT_TRUE(Drive().EnsureDriveRoot());
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "the user's own template");
}

TEST_F(DriveRootTest, ATemplateThatCannotBeWrittenLeavesNoFileBehind) {
    // Each failure point makes one write step fail. The call must then report false and leave
    // neither a template nor any other entry beside the two folders. A normal call afterwards
    // still succeeds.
    for (const test::FailurePoint& point : test::kWriteFailurePoints) {
        test::FailingFileOps ops(point.at, 500);
        EXPECT_FALSE(Drive().EnsureDriveRoot(ops)) << point.name;
        EXPECT_FALSE(QFile::exists(Drive().TemplateBitmapPath())) << point.name;
        EXPECT_EQ(test::AllEntries(root_), (QStringList{"vale", "windows"})) << point.name;
    }
    ASSERT_TRUE(Drive().EnsureDriveRoot());
    EXPECT_TRUE(QFile::exists(Drive().TemplateBitmapPath()));
}

TEST_F(DriveRootTest, FailsWhereNoFolderCanBeMade) {
    // A plain file named "file" blocks making the folder "file/c".
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(DriveRoot(dir_.filePath("file/c")).EnsureDriveRoot());
}

} // namespace
} // namespace dov
