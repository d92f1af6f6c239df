// The overlay of frames per second and camera position, and Shift with the movement keys.
#include "FrameRate.h"
#include "RoomViewFixture.h"
#include "view3DRoombas.h"

#include <QKeyEvent>
#include <QTest>
#include <vector>

namespace dov::test {
namespace {

struct RateCase {
    const char* what;
    std::vector<int64_t> frames; // milliseconds
    int perSecond;
};

const RateCase kRates[] = {
    {"no frame yet", {}, 0},
    {"one frame", {5000}, 1},
    {"frames within the last second all count", {0, 100, 200, 999}, 4},
    {"a frame exactly a second before the last drops out", {0, 500, 1000}, 2},
    {"a pause leaves only the frame after it", {0, 10, 20, 5000}, 1},
};

TEST(FrameRateTest, CountsTheFramesOfTheSecondUpToTheLatest) {
    for (const RateCase& c : kRates) {
        FrameRate rate;
        for (int64_t ms : c.frames)
            rate.Frame(ms);
        EXPECT_EQ(rate.PerSecond(), c.perSecond) << c.what;
    }
}

struct ShiftCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    char expected; // 0: no large step
};

const ShiftCase kShifted[] = {
    {"Shift and the 8 key typing '*'", Qt::Key_8, Qt::ShiftModifier, "*", '8'},
    {"Shift and the 2 key typing nothing", Qt::Key_2, Qt::ShiftModifier, "", '2'},
    {"keypad arrow up with Shift", Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier, "", '8'},
    {"keypad arrow down with Shift", Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, "", '2'},
    {"keypad arrow left with Shift", Qt::Key_Left, Qt::ShiftModifier | Qt::KeypadModifier, "", '4'},
    {"keypad arrow right with Shift", Qt::Key_Right, Qt::ShiftModifier | Qt::KeypadModifier, "", '6'},
    {"keypad Home with Shift", Qt::Key_Home, Qt::ShiftModifier | Qt::KeypadModifier, "", '7'},
    {"keypad Page Up with Shift", Qt::Key_PageUp, Qt::ShiftModifier | Qt::KeypadModifier, "", '9'},
    {"keypad minus with Shift typing nothing", Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier, "",
     '-'},
    {"a layout typing '8' with Shift keeps the plain key", Qt::Key_8, Qt::ShiftModifier, "8", 0},
    {"'+' typed with Shift keeps the plain key", Qt::Key_Plus, Qt::ShiftModifier, "+", 0},
    {"'-' beside the digits with Shift", Qt::Key_Minus, Qt::ShiftModifier, "_", 0},
    {"the arrow keys beside the keypad", Qt::Key_Up, Qt::ShiftModifier, "", 0},
    {"5 is no view key", Qt::Key_5, Qt::ShiftModifier, "%", 0},
    {"no Shift", Qt::Key_8, Qt::NoModifier, "8", 0},
    {"the keypad without Shift", Qt::Key_Up, Qt::KeypadModifier, "", 0},
};

TEST(ShiftedKeyTest, ShiftedDigitAndKeypadKeysStandForTheViewKeys) {
    for (const ShiftCase& c : kShifted) {
        const std::optional<QChar> key = view3DRoombas::ShiftedKey(c.key, c.modifiers, c.text);
        if (c.expected == 0) {
            EXPECT_FALSE(key.has_value()) << c.what;
        } else {
            // ASSERT rather than EXPECT, so `*key` is never read from an empty optional; a failure
            // here ends the whole test and skips the remaining cases.
            ASSERT_TRUE(key.has_value()) << c.what;
            EXPECT_EQ(*key, QChar(c.expected)) << c.what;
        }
    }
}

class RoomOverlayKeysTest : public RoomViewFixture {};

// One key step moves the camera by 512, so a Shift step is expected to be 4 * 512. The paint
// counter checks that each handled key repaints exactly once, and that a key which is not handled
// does not repaint.
TEST_F(RoomOverlayKeysTest, ShiftWithAKeyMovesFourStepsAndThePlainKeysStayAsTheyWere) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The starting Z is captured so that every later check is relative to where the view opened.
    const int32_t z = RoomViewState().ViewZ;
    int paints = view->PaintCount();

    QTest::keyClick(view->Picture1, Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(RoomViewState().ViewZ, z + 4 * 512);
    EXPECT_EQ(view->PaintCount(), ++paints);
    // Previewed from a position box as well.
    view->Text1->setFocus();
    // With the focus in a position box the shifted keypad key still moves the camera, here undoing
    // the first step back to z.
    QTest::keyClick(view->Text1, Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(RoomViewState().ViewZ, z);
    view->Picture1->setFocus();
    QTest::keyClick(view->Picture1, Qt::Key_Home, Qt::ShiftModifier | Qt::KeypadModifier);
    // Shift+keypad Home stands for '7' and Shift+keypad Page Up for '9'; between them they take
    // the angle to 60 and back to 0.
    EXPECT_EQ(RoomViewState().ViewAngle, 60);
    QTest::keyClick(view->Picture1, Qt::Key_PageUp, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(RoomViewState().ViewAngle, 0);
    // A digit key typing another character with Shift.
    QTest::sendKeyEvent(QTest::Press, view->Picture1, Qt::Key_8, QString("*"), Qt::ShiftModifier);
    EXPECT_EQ(RoomViewState().ViewZ, z + 4 * 512);
    // The four handled presses since the last check (Text1 down, Home, Page Up and the shifted 8)
    // each add one paint.
    paints += 4;
    EXPECT_EQ(view->PaintCount(), paints);

    // The plain keys: one step each, Shift typing '+' included.
    QTest::keyClick(view->Picture1, '2');
    EXPECT_EQ(RoomViewState().ViewZ, z + 3 * 512);
    const double y = RoomViewState().ViewY;
    // Shift with the key that types '+' is handled as the plain '+' key, one step of 512 that
    // lowers ViewY.
    QTest::keyClick(view->Picture1, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(RoomViewState().ViewY, y - 512);
    // An arrow outside the keypad is no view key.
    QTest::keyClick(view->Picture1, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(RoomViewState().ViewZ, z + 3 * 512);
    // Only the '2' and '+' presses repainted; the non-keypad arrow added nothing.
    EXPECT_EQ(view->PaintCount(), paints + 2);
}

// Whether the two frames differ anywhere inside rect.
bool DifferIn(const QImage& a, const QImage& b, const QRect& rect) {
    // Both bounds are inclusive, and rect is expected to lie inside both images.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

TEST_F(RoomOverlayKeysTest, TheOverlayIsOffUntilTickedAndLeavesTheRestOfTheFrameAlone) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The overlay box starts unticked, the view state agrees, and nothing is drawn as overlay
    // text.
    EXPECT_EQ(view->OverlayBox->Value(), 0);
    EXPECT_FALSE(RoomViewState().Overlay);
    const QImage off = Picture(*view);
    EXPECT_TRUE(view->Picture1->OverlayText().isEmpty());

    QTest::mouseClick(view->OverlayBox, Qt::LeftButton);
    ASSERT_TRUE(RoomViewState().Overlay);
    const QImage on = Picture(*view);
    const QString text = view->Picture1->OverlayText();
    EXPECT_TRUE(text.contains(" fps")) << text.toStdString();
    const ViewState& state = RoomViewState();
    EXPECT_TRUE(text.contains("Z:" + view3DRoombas::PositionText(state.ViewZ))) << text.toStdString();
    EXPECT_TRUE(text.contains("Y:" + view3DRoombas::PositionText(state.ViewY))) << text.toStdString();
    // The overlay is expected inside the 120 by 24 corner. Everything from row 40 down to the
    // bottom must match the frame drawn without it.
    const QRect corner(0, 0, 120, 24);
    const QRect below(0, 40, on.width(), on.height() - 40);
    EXPECT_TRUE(DifferIn(on, off, corner));
    EXPECT_FALSE(DifferIn(on, off, below));
    // The next frames draw the level as before: the painter's state does not stay behind.
    QTest::keyClick(view->Picture1, '8');
    QTest::keyClick(view->Picture1, '2');
    EXPECT_FALSE(DifferIn(Picture(*view), off, below));

    // The overlay follows the camera.
    QTest::keyClick(view->Picture1, '+');
    // The frame is rendered before the text is read, so the Y shown is the position after the '+'
    // step.
    Picture(*view);
    EXPECT_TRUE(view->Picture1->OverlayText().contains("Y:" + view3DRoombas::PositionText(state.ViewY)));
    QTest::keyClick(view->Picture1, '-');

    // Unticking must restore the whole frame, corner included, to the overlay-free picture.
    QTest::mouseClick(view->OverlayBox, Qt::LeftButton);
    EXPECT_FALSE(RoomViewState().Overlay);
    EXPECT_FALSE(DifferIn(Picture(*view), off, off.rect()));
}

} // namespace
} // namespace dov::test
