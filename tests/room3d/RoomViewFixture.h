#pragma once
// The main window with the 3D view driven through its menus. GL tests need a real X server: they skip
// themselves on any other platform, where an OpenGL widget cannot be shown.
#include "CheckBox.h"
#include "CommandButton.h"
#include "MainformFixture.h"
#include "OpenGLPicture.h"
#include "RoomFixtureLevel.h"
#include "RoomView.h"
#include "TextBox.h"
#include "TreeView.h"
#include "ViewState.h"
#include "view3DRoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>

namespace dov::test {

class RoomViewFixture : public MainformFixture {
  protected:
    void SetUp() override {
        MainformFixture::SetUp();
        RoomViewState() = {};
    }

    void TearDown() override {
        if (view3DRoom* view = RoomViewWindow())
            view->Unload();
        ProcessDeletes();
        MainformFixture::TearDown();
        ProcessDeletes();
    }

    static bool HasDisplay() { return QGuiApplication::platformName() == "xcb"; }

    void Load(const LevelDesc& level) { LoadThroughMenu(WriteLevel("room.lvx", level)); }

    // "Draw Room", then the first frame.
    view3DRoom* OpenView() {
        main->M_DrawRoom->trigger();
        view3DRoom* view = RoomViewWindow();
        EXPECT_NE(view, nullptr);
        if (view)
            WaitForFrame(*view);
        return view;
    }

    // Asks for a frame and lets events run until it has been drawn; false when none came.
    static bool WaitForFrame(view3DRoom& view) {
        const int before = view.Picture1->FramesPainted();
        view.Picture1->update();
        for (int i = 0; i < 500 && view.Picture1->FramesPainted() == before; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return view.Picture1->FramesPainted() > before;
    }

    // The picture as drawn now.
    static QImage Picture(view3DRoom& view) {
        EXPECT_TRUE(WaitForFrame(view));
        return view.Picture1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    void SetDrawLevel(bool checked) {
        if (main->M_RoomDrawLevel->isChecked() != checked)
            main->M_RoomDrawLevel->trigger();
    }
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
