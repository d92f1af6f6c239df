#pragma once
// A level document, a stand-in main window and the 3D view driven as the main window's commands drive
// it. GL tests need a real X server: they skip themselves on any other platform, where an OpenGL surface
// cannot be shown.
#include "CheckBox.h"
#include "CommandButton.h"
#include "LevelDocument.h"
#include "OpenGLPicture.h"
#include "PlatformServices.h"
#include "RoomFixtureLevel.h"
#include "RoomView.h"
#include "ScriptedDialogs.h"
#include "TestShellHost.h"
#include "TextBox.h"
#include "TreeView.h"
#include "ViewState.h"
#include "view3DRoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dov::test {

class RoomViewFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        host = std::make_unique<TestShellHost>(services, doc);
        rooms = std::make_unique<RoomView>(doc, *host);
    }

    void TearDown() override {
        if (view3DRoom* view = rooms ? rooms->Window() : nullptr)
            view->Unload();
        ProcessDeletes();
        rooms.reset();
        host.reset();
        ProcessDeletes();
    }

    static bool HasDisplay() { return QGuiApplication::platformName() == "xcb"; }

    // Runs pending events and deletes the windows that closing has scheduled for deletion.
    static void ProcessDeletes() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes desc the document's level (the host's bitmaps follow it), as a load does.
    void Load(const LevelDesc& desc) {
        doc.ReplaceLevel(ParseDesc(desc), files.filePath("room.lvx"));
        QApplication::processEvents();
    }

    ViewState& RoomViewState() { return rooms->State(); }
    view3DRoom* RoomViewWindow() { return rooms->Window(); }

    // "Draw Room", then the first frame.
    view3DRoom* OpenView() {
        rooms->DrawRoomCommand();
        view3DRoom* view = RoomViewWindow();
        EXPECT_NE(view, nullptr);
        if (view)
            WaitForFrame(*view);
        return view;
    }

    // "Draw Level": toggles the check mark, then the view repaints (opening unshown when not open).
    void ToggleDrawLevel() {
        host->DrawLevel = !host->DrawLevel;
        rooms->DrawLevelCommand();
    }
    void SetDrawLevel(bool checked) {
        if (host->DrawLevel != checked)
            ToggleDrawLevel();
    }

    // Asks for a frame and lets events run until it has been drawn; false when none came.
    static bool WaitForFrame(view3DRoom& view) {
        const int before = view.Picture1->FramesPainted();
        view.Picture1->RequestFrame();
        // The picture's window is shown by the X server: wait for it, not only for queued events.
        return QTest::qWaitFor([&] { return view.Picture1->FramesPainted() > before; }, 5000);
    }

    // The picture as drawn now.
    static QImage Picture(view3DRoom& view) {
        EXPECT_TRUE(WaitForFrame(view));
        return view.Picture1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir drive;
    QTemporaryDir files;
    ScriptedDialogs dialogs;
    PlatformServices services{drive.path(), dialogs};
    LevelDocument doc;
    std::unique_ptr<TestShellHost> host;
    std::unique_ptr<RoomView> rooms;
};

// The colour of a texel as the picture shows it.
inline QColor Shown(const TexelColour& c) {
    return QColor(c.r * 4, c.g * 4, c.b * 4);
}

inline testing::AssertionResult PixelIs(const QImage& image, int x, int y, const QColor& expected) {
    const QColor actual = image.pixelColor(x, y);
    if (actual.rgb() == expected.rgb())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << actual.red() << ", " << actual.green() << ", "
           << actual.blue() << "), expected (" << expected.red() << ", " << expected.green() << ", "
           << expected.blue() << ")";
}

// Points well inside each quarter of the square ahead, and one beside it.
struct Spot {
    int x, y;
};
constexpr Spot kTopLeftSpot{162, 102};
constexpr Spot kTopRightSpot{318, 102};
constexpr Spot kBottomLeftSpot{162, 258};
constexpr Spot kBottomRightSpot{318, 258};
constexpr Spot kBeside{30, 180};

#define SKIP_WITHOUT_DISPLAY()                                                                               \
    if (!HasDisplay())                                                                                       \
    GTEST_SKIP() << "OpenGL needs an X server (platform " << QGuiApplication::platformName().toStdString()   \
                 << ")"

} // namespace dov::test
