// Dragging an extent's corners on the texture window's zoomed picture: the handles' places and grab
// distance, clamping to the tile, one drag as one undo step, the extent editor following live, and a
// press on a handle never painting.
#include "ExtentHandles.h"

#include "LevelCommands.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "TextureFixture.h"

#include <QMouseEvent>

namespace dov::test {
namespace {

// The rectangle a rectangular extent's corners give, on page 2.
ExtentBoundsRecord BoundsOf(int left, int top, int right, int bottom) {
    // Width and height count both edge pixels: left 64 and right 95 give a width of 32.
    ExtentBoundsRecord bounds;
    bounds.Left = static_cast<int16_t>(left);
    bounds.Top = static_cast<int16_t>(top);
    bounds.Width = static_cast<int16_t>(right - left + 1);
    bounds.Height = static_cast<int16_t>(bottom - top + 1);
    bounds.Page = 2;
    return bounds;
}

// At zoom 4, a corner's handle centre is (pixel - bounds origin) * 4 + 2, the middle of its zoomed
// pixel: x 95 gives 31 * 4 + 2 = 126.
TEST(ExtentHandles, CentresLieInTheMiddleOfTheCornerPixelsAndATriangleHasThree) {
    const TextureExtent rect = RectExtent(1, 64, 32, 95, 63);
    const ExtentBoundsRecord bounds = BoundsOf(64, 32, 95, 63);
    const auto centres = HandleCentres(rect, bounds, 4);
    ASSERT_TRUE(centres[0] && centres[1] && centres[2] && centres[3]);
    EXPECT_EQ(*centres[0], QPoint(2, 2));
    EXPECT_EQ(*centres[1], QPoint(31 * 4 + 2, 2));
    EXPECT_EQ(*centres[2], QPoint(31 * 4 + 2, 31 * 4 + 2));
    EXPECT_EQ(*centres[3], QPoint(2, 31 * 4 + 2));

    const TextureExtent triangle =
        TriExtent(0, Corner(1, 10, 1, 10), Corner(255, 30, 1, 10), Corner(1, 10, 255, 30));
    const auto three = HandleCentres(triangle, BoundsOf(10, 10, 30, 30), 2);
    EXPECT_TRUE(three[2].has_value());
    EXPECT_FALSE(three[3].has_value()) << "a triangle's fourth corner is no corner";

    // Bounds left at their defaults give no handles at all.
    EXPECT_FALSE(HandleCentres(rect, ExtentBoundsRecord{}, 4)[0].has_value()) << "nothing shown, no handles";
}

// HandleAt returns a corner number from 1 to 4, or 0 for none. Missing centres are skipped, a
// point exactly kHandleGrabRadius away still counts, and where two handles reach the point, the
// nearer one wins.
TEST(ExtentHandles, APressTakesTheNearestHandleWithinTheGrabRadius) {
    const std::array<std::optional<QPoint>, 4> centres{QPoint(10, 10), QPoint(16, 10), std::nullopt,
                                                       QPoint(100, 100)};
    struct Case {
        QPoint at;
        int corner;
    };
    const Case cases[] = {
        {{10, 10}, 1},
        {{12, 11}, 1},                     // nearer to 1 than to 2
        {{14, 10}, 2},                     // within both radii, nearer to 2
        {{10 - kHandleGrabRadius, 10}, 1}, // at the edge of the radius
        {{10 - kHandleGrabRadius - 1, 10}, 0},
        {{100, 100 + kHandleGrabRadius}, 4},
        {{100, 100 + kHandleGrabRadius + 1}, 0},
        {{50, 50}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleAt(centres, c.at), c.corner) << c.at.x() << "," << c.at.y();
}

// WithCornerAt clamps each coordinate into 0 to 255: -5 becomes 0, and both 300 and 256 become
// 255.
TEST(ExtentHandles, ACornerIsClampedToTheTile) {
    const TextureExtent rect = RectExtent(1, 64, 32, 95, 63);
    struct Case {
        int x, y, wantX, wantY;
    };
    const Case cases[] = {{70, 40, 70, 40}, {-5, 40, 0, 40}, {70, 300, 70, 255}, {256, -1, 255, 0}};
    for (const Case& c : cases) {
        const TextureExtent moved = WithCornerAt(rect, 2, c.x, c.y);
        EXPECT_EQ(moved.Corner(2).XPixel, c.wantX);
        EXPECT_EQ(moved.Corner(2).YPixel, c.wantY);
        // Putting corner 2 back must give the original record, which shows that no other corner or
        // field moved.
        TextureExtent others = moved;
        others.Corner(2) = rect.Corner(2);
        EXPECT_EQ(others, rect) << "only corner 2's pixel fields move";
        EXPECT_EQ(moved.Corner(2).XMarker, rect.Corner(2).XMarker);
    }
}

// Each tile pixel covers kZoom screen pixels, so the drag offsets below are multiples of kZoom.
constexpr int kZoom = 4;

class CornerDragTest : public WindowsFixture<kOpenTexturewin | kOpenEditor> {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // Stops here if the base SetUp already failed an assert, since the steps below need its
        // windows.
        ASSERT_FALSE(HasFatalFailure());
        ShowInTexturewin(kPaintRect);
        ShowInEditor(kPaintRect);
        ZoomTexturewin(kZoom);
        ToggleTextureExtents();
        ASSERT_TRUE(host.DrawExtents);
        // With a left colour set, any press that painted would change the page bytes, which the
        // tests compare.
        doc.SetLeftColour(8);
        ASSERT_EQ(doc.History().count(), 0);
    }

    // The handle of corner c where the picture shows it now.
    QPoint HandleOf(int c) const {
        // Centres are stored for corners 1 to 4 at indices 0 to 3.
        const auto& centre = window->Handles->Centres()[static_cast<std::size_t>(c - 1)];
        EXPECT_TRUE(centre.has_value());
        return centre.value_or(QPoint());
    }
    // Drags corner c's handle by the screen offsets in turn, then lets go.
    void DragCorner(int c, std::initializer_list<QPoint> offsets) {
        const QPoint start = HandleOf(c);
        Press(window->Picture3, Qt::LeftButton, start);
        // Offsets are measured from this fixed point on the screen, so each move lands where the
        // pointer would be even if the picture scrolls during the drag.
        const QPoint startOnScreen = window->Picture3->mapToGlobal(start);
        QPoint at = start;
        for (const QPoint& offset : offsets) {
            // The picture may have moved under the pointer; the pointer's own way counts.
            at = window->Picture3->mapFromGlobal(startOnScreen + offset);
            Drag(window->Picture3, Qt::LeftButton, at);
        }
        Release(window->Picture3, Qt::LeftButton, at);
    }
    // The pointer passing over the picture with no button held.
    void Hover(QPoint at) {
        // A move with no button held lets the picture update its cursor without starting a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), window->Picture3->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->Picture3, &move);
    }
    const TextureExtent& Record(int k) const { return doc.Level().TextureExtents(k); }
};

// Only the last position counts. From (95, 63), an offset of 3 tile pixels left and 3 up ends at
// (92, 60), and the two moves make one history step.
TEST_F(CornerDragTest, ADragMovesExactlyThatCornerAndTheEditorFollows) {
    const TextureExtent before = Record(kPaintRect);
    const std::vector<uint8_t> pixels = PageBytes(2);
    // Two moves of one drag: 2 and then 3 tile pixels left, 3 up.
    DragCorner(3, {QPoint(-2 * kZoom, -kZoom), QPoint(-3 * kZoom, -3 * kZoom)});

    TextureExtent want = before;
    want.Corner(3).XPixel = 92;
    want.Corner(3).YPixel = 60;
    EXPECT_EQ(Record(kPaintRect), want);
    EXPECT_EQ(editor->Text6->Text(), "92");
    EXPECT_EQ(editor->Text7->Text(), "60");
    EXPECT_EQ(editor->Text4->Text(), "95") << "corner 2 stays";
    EXPECT_EQ(PageBytes(2), pixels) << "a drag paints nothing";
    EXPECT_EQ(doc.History().count(), 1);
    EXPECT_EQ(doc.History().undoText(), "Move Extent Corner");
    // The shown rectangle is rebuilt from the moved corner: 92 - 64 + 1 = 29 wide.
    EXPECT_EQ(window->ExtentBounds.Width, 92 - 64 + 1) << "the picture shows the new rectangle";

    doc.History().undo();
    EXPECT_EQ(Record(kPaintRect), before);
    EXPECT_EQ(editor->Text6->Text(), "95");
    EXPECT_EQ(editor->Text7->Text(), "63");
    doc.History().redo();
    EXPECT_EQ(Record(kPaintRect), want);
}

// The first drag moves corner 1 from (64, 32) to (65, 32); the second moves it on to (66, 34).
// Each undo removes exactly one of the drags.
TEST_F(CornerDragTest, EachDragIsItsOwnStep) {
    const TextureExtent before = Record(kPaintRect);
    DragCorner(1, {QPoint(kZoom, 0)});
    DragCorner(1, {QPoint(kZoom, 2 * kZoom)});
    EXPECT_EQ(Record(kPaintRect).Corner(1).XPixel, 66);
    EXPECT_EQ(Record(kPaintRect).Corner(1).YPixel, 34);
    EXPECT_EQ(doc.History().count(), 2);
    doc.History().undo();
    EXPECT_EQ(Record(kPaintRect).Corner(1).XPixel, 65);
    EXPECT_EQ(Record(kPaintRect).Corner(1).YPixel, 32);
    doc.History().undo();
    EXPECT_EQ(Record(kPaintRect), before);
}

TEST_F(CornerDragTest, ACornerStopsAtTheTileEdge) {
    // Corner 1 at (64, 32): far up and left ends at (0, 0); corner 3 far down and right at (255, 255).
    DragCorner(3, {QPoint(400 * kZoom, 400 * kZoom)});
    DragCorner(1, {QPoint(-100 * kZoom, -50 * kZoom)});
    EXPECT_EQ(Record(kPaintRect).Corner(1).XPixel, 0);
    EXPECT_EQ(Record(kPaintRect).Corner(1).YPixel, 0);
    EXPECT_EQ(Record(kPaintRect).Corner(3).XPixel, 255);
    EXPECT_EQ(Record(kPaintRect).Corner(3).YPixel, 255);
    EXPECT_EQ(editor->Text2->Text(), "0");
    EXPECT_EQ(editor->Text7->Text(), "255");
}

// Ending where it began pushes no command at all.
TEST_F(CornerDragTest, ADragBackToTheStartLeavesNothingToUndo) {
    DragCorner(2, {QPoint(3 * kZoom, 0), QPoint(0, 0)});
    EXPECT_EQ(doc.History().count(), 0);
}

TEST_F(CornerDragTest, APressNearAHandleTakesHoldAndPaintsNothing) {
    const std::vector<uint8_t> pixels = PageBytes(2);
    const QPoint near = HandleOf(4) + QPoint(kHandleGrabRadius - 1, -2);
    Hover(near);
    EXPECT_EQ(window->Picture3->cursor().shape(), Qt::SizeAllCursor) << "the handle shows it can be moved";
    Press(window->Picture3, Qt::LeftButton, near);
    EXPECT_TRUE(window->Drag.has_value());
    EXPECT_EQ(window->Drag->Corner, 4);
    // The other button during the drag paints nothing either.
    doc.SetRightColour(9);
    // The right button pressed during a drag must neither paint nor push a step.
    Press(window->Picture3, Qt::RightButton, QPoint(40, 40));
    Release(window->Picture3, Qt::RightButton, QPoint(40, 40));
    Release(window->Picture3, Qt::LeftButton, near);
    EXPECT_FALSE(window->Drag.has_value());
    EXPECT_EQ(PageBytes(2), pixels);
    EXPECT_EQ(doc.History().count(), 0);
    Hover(QPoint(60, 60));
    EXPECT_EQ(window->Picture3->cursor().shape(), Qt::BitmapCursor) << "the pencil again away from handles";
}

// Once the outline is switched off, the handles are hidden, so a press on a corner paints a stroke
// and the corner stays at 64.
TEST_F(CornerDragTest, WithoutTheOutlineThereAreNoHandlesAndTheCornerIsPainted) {
    const QPoint corner = HandleOf(1);
    ToggleTextureExtents();
    EXPECT_FALSE(window->Handles->isVisible());
    Press(window->Picture3, Qt::LeftButton, corner);
    Release(window->Picture3, Qt::LeftButton, corner);
    EXPECT_EQ(doc.History().undoText(), "Paint Stroke");
    EXPECT_EQ(Record(kPaintRect).Corner(1).XPixel, 64);
}

} // namespace
} // namespace dov::test
