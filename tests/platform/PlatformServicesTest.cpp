// Two services objects share nothing: handles of one table are unknown to the other, a message goes to
// the dialogs of the services it was given, and each drive root keeps its files apart.
#include "PlatformServices.h"

#include "GuardedHandler.h"
#include "PictureBox.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace dov {
namespace {

class PlatformServicesTest : public ::testing::Test {
  protected:
    QTemporaryDir driveA;
    QTemporaryDir driveB;
    ScriptedDialogs dialogsA;
    ScriptedDialogs dialogsB;
    PlatformServices a{driveA.path(), dialogsA};
    PlatformServices b{driveB.path(), dialogsB};
};

TEST_F(PlatformServicesTest, HandlesOfOneTableAreUnknownToTheOther) {
    Gdi& gdiA = a.Graphics();
    Gdi& gdiB = b.Graphics();
    const HDC dc = gdiA.CreateCompatibleDC(0);
    const HBITMAP bitmap = gdiA.CreateCompatibleBitmap(0, 4, 4);
    ASSERT_NE(dc, 0);
    ASSERT_NE(bitmap, 0);
    EXPECT_EQ(gdiA.LiveGdiHandles(), 2);
    EXPECT_EQ(gdiB.LiveGdiHandles(), 0);

    // The same numbers in the other table name nothing there.
    BITMAP description;
    EXPECT_EQ(gdiB.GetObjectA(bitmap, sizeof description, &description), 0);
    EXPECT_EQ(gdiB.SelectObject(dc, bitmap), 0);
    EXPECT_FALSE(gdiB.DeleteDC(dc));
    EXPECT_FALSE(gdiB.DeleteObject(bitmap));
    EXPECT_EQ(gdiA.LiveGdiHandles(), 2) << "the other table deleted nothing here";

    // A picture box's context lives in the table it was given, and leaves it with the box.
    {
        PictureBox picture(gdiB);
        picture.resize(8, 8);
        EXPECT_NE(picture.hDC(), 0);
        EXPECT_EQ(gdiB.LiveGdiHandles(), 1);
        EXPECT_EQ(gdiA.LiveGdiHandles(), 2);
    }
    EXPECT_EQ(gdiB.LiveGdiHandles(), 0);

    EXPECT_TRUE(gdiA.DeleteDC(dc));
    EXPECT_TRUE(gdiA.DeleteObject(bitmap));
    EXPECT_EQ(gdiA.LiveGdiHandles(), 0);
}

TEST_F(PlatformServicesTest, MessagesGoToTheDialogsOfTheServicesGiven) {
    a.MsgBox("File Saved Succesfully");
    Guarded(b.UserDialogs(), [] { throw std::runtime_error("no memory"); })();
    EXPECT_EQ(dialogsA.Messages(), QStringList{"File Saved Succesfully"});
    EXPECT_EQ(dialogsB.Messages(), QStringList{"The command could not be completed: no memory"});

    dialogsB.QueueFileName("/levels/b.lvx");
    CommonDialog dialogOfA(a);
    EXPECT_EQ(dialogOfA.ShowOpen(), "") << "the answer queued for the other services is not used";
    CommonDialog dialogOfB(b);
    EXPECT_EQ(dialogOfB.ShowOpen(), "/levels/b.lvx");
    EXPECT_EQ(dialogsA.Requests().size(), 1u);
    EXPECT_EQ(dialogsB.Requests().size(), 1u);
}

TEST_F(PlatformServicesTest, EachDriveRootKeepsItsOwnFiles) {
    EXPECT_EQ(a.Drive().RootPath(), QDir::cleanPath(driveA.path()));
    EXPECT_EQ(b.Drive().RootPath(), QDir::cleanPath(driveB.path()));
    ASSERT_TRUE(a.Drive().EnsureDriveRoot());
    EXPECT_TRUE(QFile::exists(a.Drive().TemplateBitmapPath()));
    EXPECT_FALSE(QFile::exists(b.Drive().TemplateBitmapPath()));
    EXPECT_TRUE(QDir(driveB.path()).isEmpty());
}

} // namespace
} // namespace dov
