// Smooth flight: held keys move the camera at a speed per second from the press to the release, driven
// here by key press and release events and a clock the test sets. The distance is the speed times the
// time held, whatever the number of key repeats and of frames in between.
#include "Flight.h"

#include "RoomViewFixture.h"
#include "view3DRoombas.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <vector>

namespace dov::test {
namespace {

class FlightTest : public RoomViewFixture {
  protected:
    view3DRoom* Open() {
        Load(SquareLevel());
        view3DRoom* view = OpenView();
        if (view) {
            view->SetFlightClock([this] { return now; });
            view->Picture1->setFocus();
        }
        return view;
    }

    // A key event as the window system sends it to the view.
    void Send(view3DRoom& view, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
              bool repeat = false) {
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QWidget* focus = view.focusWidget();
        QApplication::sendEvent(focus ? focus : view.Picture1, &event);
    }

    double now = 100; // seconds on the test's clock
};

struct HoldCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    double seconds;                    // from press to release
    std::vector<double> repeats;       // seconds after the press: key repeats (a press and release each)
    std::vector<double> frames;        // seconds after the press: frames drawn
    double forward, aside, rise, turn; // per second: units forward, to the left, up; degrees to the left
};

const HoldCase kHolds[] = {
    {"W for a second, no repeat, no frame", Qt::Key_W, {}, 1.0, {}, {}, 2048, 0, 0, 0},
    {"up arrow with many repeats and frames",
     Qt::Key_Up,
     {},
     1.5,
     {0.5, 0.53, 0.56, 0.6, 1.2},
     {0.016, 0.033, 0.05, 0.9, 1.49},
     2048,
     0,
     0,
     0},
    {"S with one slow frame", Qt::Key_S, {}, 0.75, {0.6}, {0.7}, -2048, 0, 0, 0},
    {"down arrow", Qt::Key_Down, {}, 0.5, {}, {0.25}, -2048, 0, 0, 0},
    {"A moves left", Qt::Key_A, {}, 1.0, {0.5}, {0.1, 0.2}, 0, 2048, 0, 0},
    {"D moves right", Qt::Key_D, {}, 0.25, {}, {}, 0, -2048, 0, 0},
    {"Page Up rises", Qt::Key_PageUp, {}, 1.0, {0.5, 0.55}, {0.3}, 0, 0, 2048, 0},
    {"Page Down sinks", Qt::Key_PageDown, {}, 0.5, {}, {0.1}, 0, 0, -2048, 0},
    {"Shift and W: four times as fast", Qt::Key_W, Qt::ShiftModifier, 0.5, {0.45}, {0.2}, 8192, 0, 0, 0},
    {"Q turns left", Qt::Key_Q, {}, 1.0, {0.5}, {0.011, 0.5, 0.77}, 0, 0, 0, 90},
    {"left arrow turns left", Qt::Key_Left, {}, 0.5, {}, {}, 0, 0, 0, 90},
    {"E turns right", Qt::Key_E, {}, 0.5, {0.3}, {0.1, 0.2, 0.3, 0.4}, 0, 0, 0, -90},
    {"right arrow turns right with Shift", Qt::Key_Right, Qt::ShiftModifier, 0.25, {}, {0.1}, 0, 0, 0, -360},
};

TEST_F(FlightTest, AHeldKeyMovesBySpeedTimesTimeWhateverTheRepeatsAndFrames) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = Open();
    ASSERT_NE(view, nullptr);
    for (const HoldCase& c : kHolds) {
        SCOPED_TRACE(c.what);
        ViewState& state = RoomViewState();
        // Turned a quarter, so that forward runs along the first axis, which keeps fractions.
        state.ViewAngle = 90;
        state.ViewX = 1000.25;
        state.ViewY = -300;
        state.ViewZ = 0;
        const ViewState before = state;
        const double pressed = now;
        Send(*view, QEvent::KeyPress, c.key, c.modifiers);
        std::vector<std::pair<double, bool>> events; // time, true for a frame
        for (double t : c.repeats)
            events.push_back({t, false});
        for (double t : c.frames)
            events.push_back({t, true});
        std::sort(events.begin(), events.end());
        for (const auto& [t, frame] : events) {
            now = pressed + t;
            if (frame) {
                EXPECT_TRUE(view->AdvanceFlight());
            } else {
                Send(*view, QEvent::KeyRelease, c.key, c.modifiers, true);
                Send(*view, QEvent::KeyPress, c.key, c.modifiers, true);
            }
        }
        now = pressed + c.seconds;
        Send(*view, QEvent::KeyRelease, c.key, c.modifiers);
        // Nothing moves after the release, however late the next frame comes.
        now += 3;
        EXPECT_FALSE(view->AdvanceFlight());

        const double forward = c.forward * c.seconds, aside = c.aside * c.seconds;
        // At 90 degrees forward is the first axis, left the second axis backwards (whole units).
        EXPECT_NEAR(state.ViewX, before.ViewX + forward, 1e-6);
        EXPECT_NEAR(state.ViewZ, std::round(-aside), 1.0);
        EXPECT_NEAR(state.ViewY, before.ViewY - c.rise * c.seconds, 1e-6);
        const double turned = c.turn * c.seconds;
        EXPECT_EQ(state.ViewAngle, int((int(std::lround(90 + turned)) % 360 + 360) % 360));
        now += 10;
    }
}

TEST_F(FlightTest, FramesFollowWhileAKeyIsHeldAndStopAfterTheRelease) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitForFrame(*view));
    EXPECT_FALSE(view->AdvanceFlight()) << "no key held: no frame is wanted";
    const int32_t z = RoomViewState().ViewZ;
    Send(*view, QEvent::KeyPress, Qt::Key_W);
    // Frames come one after another by themselves while the key is held.
    const int frames = view->Picture1->FramesPainted();
    now += 0.5;
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->Picture1->FramesPainted() >= frames + 3; }, 5000));
    EXPECT_EQ(RoomViewState().ViewZ, z + 1024); // forward at angle 0 is the second axis
    Send(*view, QEvent::KeyRelease, Qt::Key_W);
    QTest::qWait(100);
    const int after = view->Picture1->FramesPainted();
    QTest::qWait(300);
    EXPECT_LE(view->Picture1->FramesPainted(), after + 1) << "nothing is drawn while nothing moves";
    // The position boxes follow the flight.
    EXPECT_EQ(view->Text2->Text(), view3DRoombas::PositionText(z + 1024));
}

TEST_F(FlightTest, TheStepKeysKeepTheirStepsAndTheFlightStopsWhenTheKeyboardLeaves) {
    SKIP_WITHOUT_DISPLAY();
    view3DRoom* view = Open();
    ASSERT_NE(view, nullptr);
    ViewState& state = RoomViewState();
    const int32_t z = state.ViewZ;
    QTest::keyClick(view->Picture1, '8');
    EXPECT_EQ(state.ViewZ, z + 512);
    // A flight key typed in a position box goes into the box and moves nothing.
    view->Text1->setFocus();
    Send(*view, QEvent::KeyPress, Qt::Key_W);
    now += 1;
    EXPECT_FALSE(view->AdvanceFlight());
    EXPECT_EQ(state.ViewZ, z + 512);
    // Held in the picture, then the keyboard goes elsewhere: the move ends there.
    view->Picture1->setFocus();
    Send(*view, QEvent::KeyPress, Qt::Key_W);
    now += 0.25;
    view->Text2->setFocus();
    view->AdvanceFlight(); // the next frame finds the keyboard elsewhere
    now += 5;
    EXPECT_FALSE(view->AdvanceFlight());
    EXPECT_EQ(state.ViewZ, z + 512 + 512);
}

} // namespace
} // namespace dov::test
