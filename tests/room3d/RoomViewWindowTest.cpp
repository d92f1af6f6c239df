// The 3D view as a person drives it: the menus, its controls, keys and drags, the room buttons, the
// status bar, the contents tree and the water flag.
#include "Label.h"
#include "LevelFile.h"
#include "NumberText.h"
#include "RoomViewFixture.h"
#include "Twips.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace dov::test {
namespace {

// Three rooms: room 3 carries the numbers of the status bar examples.
LevelDesc ThreeRoomLevel() {
    LevelDesc level = SquareLevel();
    level.Rooms.Items[0].x = 1024;
    level.Rooms.Items[0].y = 2048;
    level.Rooms.Items[0].floor = 512;
    level.Rooms.Items[0].ceiling = -1536;
    RoomDesc second;
    second.x = -300;
    second.y = 700;
    second.Flags = 1;
    second.Vertices.Items = {{5, 6, 7, 8}};
    RoomDesc third;
    third.x = 30720;
    third.y = 41984;
    third.floor = 0;
    third.ceiling = -2048;
    third.SetSectorGrid(7, 5);
    third.Portals.Items.resize(2);
    third.AlternateRoom = -1;
    third.Flags = 2;
    level.Rooms.Items.push_back(second);
    level.Rooms.Items.push_back(third);
    return level;
}

class RoomViewWindowTest : public RoomViewFixture {
  protected:
    view3DRoom* OpenThreeRooms() {
        Load(ThreeRoomLevel());
        return OpenView();
    }

    static void Mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPointF at) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

struct Place {
    const char* name;
    const char* caption;
    int left, top, width, height; // twips
};

const Place kLayout[] = {
    {"Label1", "Curr X:", 120, 120, 495, 255},        {"Text1", nullptr, 720, 120, 975, 285},
    {"Label2", "Curr Z:", 2640, 120, 495, 255},       {"Text2", nullptr, 3240, 120, 975, 285},
    {"Label3", "Curr Y:", 120, 600, 495, 255},        {"Text3", nullptr, 720, 600, 975, 285},
    {"Command1", "<", 3480, 960, 375, 375},           {"Command2", ">", 3840, 960, 375, 375},
    {"Check1", "Water Filled", 240, 1320, 1815, 255}, {"TreeView1", nullptr, 120, 1800, 3855, 3735},
    {"Picture1", nullptr, 4320, 120, 7200, 5400},
};

TEST_F(RoomViewWindowTest, OpensWithEveryControlInItsPlace) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "3D Room View");
    EXPECT_EQ(view->Frame()->windowTitle(), "3D Room View");
    EXPECT_TRUE(view->IsShown());
    EXPECT_GE(view->width(), TwipsToPixels(11655));
    EXPECT_GE(view->height(), TwipsToPixels(5895));
    for (const Place& place : kLayout) {
        auto* control = view->findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), QRect(TwipsToPixels(place.left), TwipsToPixels(place.top),
                                             TwipsToPixels(place.width), TwipsToPixels(place.height)))
            << place.name;
        if (place.caption) {
            EXPECT_EQ(control->property("text").toString(), place.caption) << place.name;
        }
    }
    EXPECT_EQ(view->Picture1->size(), QSize(480, 360));
}

TEST_F(RoomViewWindowTest, OpeningStandsInRoomOneAndKeepsTheTurnOfTheLastOpening) {
    SKIP_WITHOUT_DISPLAY();
    RoomViewState().ViewAngle = 90;
    RoomViewState().CurrentRoom = 3;
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    const ViewState& state = RoomViewState();
    EXPECT_EQ(state.CurrentRoom, 1);
    EXPECT_EQ(state.ViewX, 1024);
    EXPECT_EQ(state.ViewZ, 2048);
    EXPECT_EQ(state.ViewY, -1024);
    EXPECT_EQ(state.ViewAngle, 90);
    EXPECT_EQ(view->Text1->Text(), " 1024");
    EXPECT_EQ(view->Text2->Text(), " 2048");
    EXPECT_EQ(view->Text3->Text(), "-1024");
    EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  1");

    view->Form_KeyPress('9');
    view->Unload();
    ProcessDeletes();
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RoomViewState().ViewAngle, 75);
}

TEST_F(RoomViewWindowTest, DrawRoomOnAnOpenViewOnlyBringsItForward) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    view->Command2_Click();
    view->Form_KeyPress('8');
    const ViewState before = RoomViewState();
    rooms->DrawRoomCommand();
    EXPECT_EQ(RoomViewWindow(), view);
    EXPECT_EQ(RoomViewState().CurrentRoom, 2);
    EXPECT_EQ(RoomViewState().ViewZ, before.ViewZ);
    EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  2");
}

TEST_F(RoomViewWindowTest, DrawLevelRepaintsInTheModeItsCheckMarkShows) {
    SKIP_WITHOUT_DISPLAY();
    Load(ThreeRoomLevel());
    // Without an open view, "Draw Level" opens it unshown.
    ToggleDrawLevel();
    view3DRoom* view = RoomViewWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(host->DrawLevel);
    EXPECT_EQ(host->PanelText(1), "Room 1  X: 1024  Y: 2048  Floor: 512  Ceiling:-1536");

    rooms->DrawRoomCommand();
    ASSERT_TRUE(WaitForFrame(*view));
    EXPECT_TRUE(view->IsShown());
    const int paints = view->PaintCount();
    ToggleDrawLevel();
    ToggleDrawLevel();
    EXPECT_EQ(view->PaintCount(), paints + 2);
    EXPECT_FALSE(host->DrawLevel);

    // In whole-level mode the status bar says so, and names the current room.
    ToggleDrawLevel();
    view->Command2_Click();
    view->Command2_Click();
    EXPECT_EQ(host->PanelText(1), "Whole level  Room 3  X: 30720  Y: 41984  Floor: 0  Ceiling:-2048");
    EXPECT_EQ(host->PanelText(2), "Sectors X: 5  Z: 7  Portals: 2  Alternate:-1");
}

TEST_F(RoomViewWindowTest, ASingleRoomPaintDescribesTheRoomInTheStatusBar) {
    SKIP_WITHOUT_DISPLAY();
    Load(ThreeRoomLevel());
    SetDrawLevel(false);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->Command2->click();
    view->Command2->click();
    EXPECT_EQ(host->PanelText(1), "Room 3  X: 30720  Y: 41984  Floor: 0  Ceiling:-2048");
    EXPECT_EQ(host->PanelText(2), "Sectors X: 5  Z: 7  Portals: 2  Alternate:-1");
}

TEST_F(RoomViewWindowTest, KeysTypedAnywhereInTheWindowMoveTheCamera) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    int paints = view->PaintCount();

    QTest::keyClick(view->Picture1, '8');
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512);
    EXPECT_EQ(view->PaintCount(), ++paints);
    EXPECT_EQ(view->Text2->Text(), " 2560");

    // The box previews the key, then takes it as typed text.
    QTest::keyClick(view->Text1, '2');
    EXPECT_EQ(RoomViewState().ViewZ, 2048);
    EXPECT_EQ(view->PaintCount(), ++paints);
    QTest::keyClick(view->TreeView1, '+');
    EXPECT_EQ(RoomViewState().ViewY, -1024 - 512);
    EXPECT_EQ(view->PaintCount(), ++paints);
    QTest::keyClick(view->Command1, '7');
    EXPECT_EQ(RoomViewState().ViewAngle, 15);
    EXPECT_EQ(view->PaintCount(), ++paints);

    const ViewState before = RoomViewState();
    // Letters other than the flight keys (W, A, S, D, Q, E) are no view keys.
    for (char key : {'x', '5', '0', ' '})
        QTest::keyClick(view->Picture1, key);
    EXPECT_EQ(view->PaintCount(), paints);
    EXPECT_EQ(RoomViewState().ViewX, before.ViewX);
    EXPECT_EQ(RoomViewState().ViewY, before.ViewY);
    EXPECT_EQ(RoomViewState().ViewZ, before.ViewZ);
    EXPECT_EQ(RoomViewState().ViewAngle, before.ViewAngle);
}

TEST_F(RoomViewWindowTest, DragsOnThePictureMoveOneStepPerMoveEvent) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    QWidget* picture = view->Picture1;
    int paints = view->PaintCount();

    // The first drag compares with (0, 0): down and to the right.
    Mouse(picture, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 200});
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {200, 200});
    EXPECT_EQ(RoomViewState().ViewZ, 2048 - 128);
    EXPECT_EQ(RoomViewState().ViewX, 1024 - 128);
    // Straight up by any distance: exactly one step forward.
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {200, 20});
    EXPECT_EQ(RoomViewState().ViewZ, 2048);
    EXPECT_EQ(RoomViewState().ViewX, 1024 - 128);
    EXPECT_EQ(view->PaintCount(), paints += 2);

    // Both buttons: a repaint without a move.
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {10, 300});
    EXPECT_EQ(RoomViewState().ViewZ, 2048);
    EXPECT_EQ(view->PaintCount(), ++paints);

    // The right button turns and changes the height.
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {100, 10});
    EXPECT_EQ(RoomViewState().ViewAngle, 15);
    EXPECT_EQ(RoomViewState().ViewY, -1024 + 128);

    // After the button comes up, moves do nothing.
    Mouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {100, 10});
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {0, 0});
    EXPECT_EQ(RoomViewState().ViewZ, 2048);
    EXPECT_EQ(view->PaintCount(), paints + 1);
}

// The columns and rows that the square ahead covers in the middle row and column of image.
QSize SquareSize(const QImage& image) {
    auto covered = [&](int x, int y) { return (image.pixel(x, y) & 0xffffff) != 0; };
    int width = 0, height = 0;
    for (int x = 0; x < image.width(); ++x)
        width += covered(x, image.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        height += covered(image.width() / 2, y);
    return {width, height};
}

TEST_F(RoomViewWindowTest, ThePictureGrowsWithTheWindowAndKeepsItsAspect) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SquareSize(Picture(*view)), QSize(312, 312));

    view->Frame()->resize(view->Frame()->size() + QSize(300, 200));
    ProcessDeletes();
    EXPECT_EQ(view->Picture1->size(), QSize(780, 560));
    // The square fills the same share of the picture's height and stays square.
    const QSize square = SquareSize(Picture(*view));
    EXPECT_NEAR(square.height(), 560 * 312 / 360, 2);
    EXPECT_NEAR(square.width(), square.height(), 1);

    // Never smaller than at opening.
    view->Frame()->resize(100, 100);
    ProcessDeletes();
    EXPECT_EQ(view->Picture1->size(), QSize(480, 360));
}

TEST_F(RoomViewWindowTest, OpeningFocusesThePictureAndTheBoxesShowTheStartOfTheirNumbers) {
    SKIP_WITHOUT_DISPLAY();
    Load(ThreeRoomLevel());
    host->Area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->Area()));
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The window system sends the keys to the picture's OpenGL window, not into a position box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view->Picture1->Surface(); }));
    EXPECT_NE(QApplication::focusWidget(), view->Text1);
    // A turn and a step leave the camera between whole units: the boxes show whole figures, from
    // their start.
    view->Form_KeyPress('7');
    view->Form_KeyPress('8');
    ASSERT_NE(RoomViewState().ViewX, std::round(RoomViewState().ViewX));
    EXPECT_EQ(view->Text1->Text(), SignedBlankNumber(std::round(RoomViewState().ViewX)));
    for (TextBox* box : {view->Text1, view->Text2, view->Text3}) {
        EXPECT_FALSE(box->Text().contains('.')) << box->Text().toStdString();
        EXPECT_EQ(box->cursorPosition(), 0);
    }
}

TEST_F(RoomViewWindowTest, ThePictureKeepsTheKeysAfterEveryClick) {
    SKIP_WITHOUT_DISPLAY();
    Load(ThreeRoomLevel());
    host->Area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->Area()));
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    QWindow* surface = view->Picture1->Surface();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == surface; }));
    // Each click lands in the picture's window, which has the keyboard already; a key typed then goes
    // where the window system sends it and must move the camera, click after click.
    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
        QApplication::processEvents();
        QWindow* keys = QGuiApplication::focusWindow();
        ASSERT_NE(keys, nullptr);
        const int z = RoomViewState().ViewZ;
        const double x = RoomViewState().ViewX;
        QTest::keyClick(keys, Qt::Key_8, Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_TRUE(RoomViewState().ViewZ != z || RoomViewState().ViewX != x);
        // The keyboard stays with the picture, never with a position box.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus != view->Text1 && focus != view->Text2 && focus != view->Text3);
    }
}

TEST_F(RoomViewWindowTest, TheWheelMovesAheadAndTheMiddleButtonLooksAround) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    QWidget* picture = view->Picture1;
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event({100, 100}, picture->mapToGlobal(QPointF(100, 100)), {}, {0, delta}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &event);
    };
    int paints = view->PaintCount();
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512);
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512 - 4 * 512);
    wheel(60, Qt::NoModifier); // half a notch: nothing yet
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512 - 4 * 512);
    EXPECT_EQ(view->PaintCount(), paints += 2);

    // Left 40 and up 20 pixels: a turn of 10 degrees, a pitch of 5 up; the position stays.
    Mouse(picture, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {200, 200});
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {160, 180});
    EXPECT_EQ(RoomViewState().ViewAngle, 10);
    EXPECT_DOUBLE_EQ(RoomViewState().ViewPitch, 5);
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512 - 4 * 512);
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {240, 1000});
    EXPECT_EQ(RoomViewState().ViewAngle, 360 - 10);
    EXPECT_DOUBLE_EQ(RoomViewState().ViewPitch, -89);
    Mouse(picture, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {240, 1000});
    Mouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {0, 0});
    EXPECT_EQ(RoomViewState().ViewAngle, 350);
}

// Input as the window system delivers it: to the picture's OpenGL window, which passes it on.
TEST_F(RoomViewWindowTest, KeysAndDragsOnThePicturesWindowReachTheView) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    QWindow* surface = view->Picture1->Surface();
    int paints = view->PaintCount();

    QTest::keyClick(surface, '8');
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 512);
    QTest::keyClick(surface, Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(RoomViewState().ViewZ, 2048 + 5 * 512);
    QTest::keyClick(surface, 'a');
    EXPECT_EQ(view->PaintCount(), paints += 2);

    // A left drag straight up: one step forward per move.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(surface, QPoint(200, 100));
    QTest::mouseMove(surface, QPoint(200, 50));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_FALSE(RoomViewState().MouseHeld);
    EXPECT_EQ(view->PaintCount(), paints + 2);
    // A click takes the keyboard back from a position box.
    view->Text1->setFocus();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_NE(view->focusWidget(), view->Text1);
}

// What the screen shows at spot of the picture: the picture's window is a native window of its own, so
// only the X server's image tells whether it stacks below other child windows as its child window does.
QColor OnScreen(QWidget* picture, Spot spot) {
    const QPoint at = picture->mapToGlobal(QPoint(spot.x, spot.y));
    return QColor(
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0));
}

// Whether the screen comes to show (or, with shows false, comes to stop showing) colour at spot of the
// picture. The X server draws in its own time: a busy machine may take a while.
testing::AssertionResult ScreenComesTo(bool shows, QWidget* picture, Spot spot, QColor colour) {
    QColor seen;
    if (QTest::qWaitFor(
            [&] {
                seen = OnScreen(picture, spot);
                return (seen == colour) == shows;
            },
            5000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the screen shows " << seen.name().toStdString() << " where " << (shows ? "" : "no longer ")
           << colour.name().toStdString() << " was expected";
}

TEST_F(RoomViewWindowTest, ThePictureStacksMovesAndClosesWithItsChildWindow) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    QMdiSubWindow* viewFrame = view->Frame();
    EXPECT_TRUE(ScreenComesTo(true, view->Picture1, kTopRightSpot, Shown(kTopRight)));

    // Another child window over the picture hides it; bringing the view forward shows it again.
    auto* cover = new QWidget;
    cover->setAutoFillBackground(true);
    cover->setPalette(QPalette(QColor(0, 200, 0)));
    QMdiSubWindow* coverFrame = host->Area()->addSubWindow(cover);
    coverFrame->setGeometry(viewFrame->geometry().adjusted(200, 40, 0, 0));
    coverFrame->show();
    host->Area()->setActiveSubWindow(coverFrame);
    EXPECT_TRUE(ScreenComesTo(true, view->Picture1, kTopRightSpot, QColor(0, 200, 0)));
    // A click into the picture's window brings the view forward, as a click into any child window does.
    host->Area()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(host->Area()));
    QTest::mouseClick(view->Picture1->Surface(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host->Area()->activeSubWindow(), viewFrame);
    // The keyboard follows: the window system sends the keys to the picture's window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view->Picture1->Surface(); }));
    EXPECT_TRUE(ScreenComesTo(true, view->Picture1, kTopRightSpot, Shown(kTopRight)));

    // Moved, the picture goes with its child window.
    viewFrame->move(viewFrame->pos() + QPoint(60, 30));
    EXPECT_TRUE(ScreenComesTo(true, view->Picture1, kTopRightSpot, Shown(kTopRight)));

    // Closed, nothing of the picture stays on the screen.
    const QPoint was = view->Picture1->mapTo(host->Area(), QPoint(kTopRightSpot.x, kTopRightSpot.y));
    view->Unload();
    ProcessDeletes();
    EXPECT_EQ(RoomViewWindow(), nullptr);
    EXPECT_TRUE(ScreenComesTo(false, host->Area(), {was.x(), was.y()}, Shown(kTopRight)));
}

TEST_F(RoomViewWindowTest, TheMainWindowsShortcutsWorkWhileThePictureHasTheKeyboard) {
    SKIP_WITHOUT_DISPLAY();
    QAction undo("Undo");
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    host->Area()->addAction(&undo);
    QSignalSpy triggered(&undo, &QAction::triggered);
    Load(ThreeRoomLevel());
    host->Area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->Area()));
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    QWindow* surface = view->Picture1->Surface();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == surface; }));

    const ViewState before = RoomViewState();
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(RoomViewState().ViewZ, before.ViewZ);
    QTest::keyClick(surface, '8');
    EXPECT_EQ(RoomViewState().ViewZ, before.ViewZ + 512);
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(RoomViewWindowTest, RoomButtonsStepTheRoomAndRebuildTheTree) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    view->Form_KeyPress('7');
    view->Form_KeyPress('+');
    const int paints = view->PaintCount();
    const int nodes = view->TreeView1->Count();

    view->Command1->click();
    EXPECT_EQ(RoomViewState().CurrentRoom, 1);
    EXPECT_EQ(view->PaintCount(), paints);
    EXPECT_EQ(view->TreeView1->Count(), nodes);

    view->Command2->click();
    EXPECT_EQ(RoomViewState().CurrentRoom, 2);
    EXPECT_EQ(view->PaintCount(), paints + 1);
    EXPECT_EQ(RoomViewState().ViewX, -300);
    EXPECT_EQ(RoomViewState().ViewZ, 700);
    EXPECT_EQ(RoomViewState().ViewY, -1024 - 512);
    EXPECT_EQ(RoomViewState().ViewAngle, 15);
    EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  2");
    EXPECT_EQ(view->TreeView1->NodeText("vertexZ 1"), "Z = 7");
    EXPECT_FALSE(view->TreeView1->Exists("vertchild 2"));
    EXPECT_EQ(view->TreeView1->Count(), 1 + 4 + 5);
    EXPECT_EQ(view->Check1->Value(), 1);

    view->Command2->click();
    view->Command2->click();
    EXPECT_EQ(RoomViewState().CurrentRoom, 3);
    EXPECT_EQ(view->PaintCount(), paints + 2);
    EXPECT_EQ(view->Check1->Value(), 0);
    EXPECT_EQ(doc.Level().Rooms(3).Flags, 2);
}

TEST_F(RoomViewWindowTest, ClickingANodePutsItsElementNumberInTheStatusBarAndKeepsTheTitle) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    TreeView* tree = view->TreeView1;
    auto click = [&](const QString& key) {
        QTreeWidgetItem* item = tree->Node(key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    };
    click("vertexY 3");
    EXPECT_EQ(host->PanelText(2), "Element 3");
    click("rectchild 1");
    EXPECT_EQ(host->PanelText(2), "Element 1");
    // A list node and the room node have no number: the panel keeps the last one.
    click("vertices");
    click("r");
    EXPECT_EQ(host->PanelText(2), "Element 1");
    EXPECT_EQ(view->windowTitle(), "3D Room View");
    EXPECT_EQ(view->Frame()->windowTitle(), "3D Room View");
}

TEST_F(RoomViewWindowTest, TheWaterBoxSetsTheRoomFlagsAndTheLevelSavesThem) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = OpenThreeRooms();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Check1->Value(), 0);
    EXPECT_TRUE(view->Check1->isEnabled());

    QTest::mouseClick(view->Check1, Qt::LeftButton);
    EXPECT_EQ(doc.Level().Rooms(1).Flags, 1);
    const QString saved = files.filePath("water.lvx");
    ASSERT_TRUE(WriteLevelFile(saved, doc.Level()));
    LevelData readBack;
    ASSERT_EQ(ReadLevelFile(saved, readBack), std::nullopt);
    EXPECT_EQ(readBack.Rooms(1).Flags, 1);

    // Room 3 keeps its own value until the box is toggled there; then the whole value is replaced.
    view->Command2->click();
    view->Command2->click();
    EXPECT_EQ(view->Check1->Value(), 0);
    EXPECT_EQ(doc.Level().Rooms(3).Flags, 2);
    QTest::mouseClick(view->Check1, Qt::LeftButton);
    QTest::mouseClick(view->Check1, Qt::LeftButton);
    EXPECT_EQ(doc.Level().Rooms(3).Flags, 0);
    view->Command1->click();
    view->Command1->click();
    EXPECT_EQ(view->Check1->Value(), 1);
    QTest::mouseClick(view->Check1, Qt::LeftButton);
    ASSERT_TRUE(WriteLevelFile(saved, doc.Level()));
    ASSERT_EQ(ReadLevelFile(saved, readBack), std::nullopt);
    EXPECT_EQ(readBack.Rooms(1).Flags, 0);
    EXPECT_EQ(readBack.Rooms(2).Flags, 1);
    EXPECT_EQ(readBack.Rooms(3).Flags, 0);
}

} // namespace
} // namespace dov::test
