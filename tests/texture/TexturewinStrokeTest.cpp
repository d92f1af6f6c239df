// Strokes in the texture window as a pixel artist draws them: every pixel between two pointer positions
// is painted, Shift+click draws a straight line on, the view stays where its scroll bars say, paint
// goes into the extent the window shows, Ctrl+click picks colours, and the readout, the wheel and Enter.
#include "CheckBox.h"
#include "CommandButton.h"
#include "Label.h"
#include "LevelCommands.h"
#include "PictureBox.h"
#include "PixelGrid.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureFixture.h"
#include "texturewinbas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace dov::test {
namespace {

constexpr int kPage = 2; // the page kPaintRect lies on
// kLeft and kTop place extent pixel (0, 0) at page pixel (64, 32), so every page index below is
// (kTop + y) * kTileSize + kLeft + x; extent pixel (2, 1) is page pixel (66, 33), which the
// readout test expects.
constexpr int kLeft = 64;
constexpr int kTop = 32;
constexpr int kZoom = 4;
constexpr int kIndex = 7; // the left colour's palette index

using PixelSet = std::set<std::pair<int, int>>;

// The pointer position over extent pixel p at zoom 4.
QPoint Over(QPoint p) {
    // Adding 1 puts the pointer one screen pixel inside the zoom-by-zoom block that shows p rather
    // than on its corner; with kZoom 4, extent pixel (2, 1) becomes (9, 5).
    return QPoint(kZoom * p.x() + 1, kZoom * p.y() + 1);
}

// Both ends are inclusive, so Rect(0, 10, 31, 10) is the 32 pixels of row 10; a right below left
// or a bottom above top gives an empty set.
PixelSet Rect(int left, int top, int right, int bottom) {
    PixelSet set;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            set.insert({x, y});
    return set;
}

struct StrokeCase {
    const char* name;
    // SetBrush takes this size; the cases show that brush n paints an n by n square whose top-left
    // pixel is the one under the pointer.
    int brush;
    std::vector<QPoint> path; // extent pixels under the pointer: the press, the moves, the release
    PixelSet painted;         // extent pixels painted
};

// Holds (x, x + dy) for x from `from` to `to`; Diagonal(0, 5, 15) is (0, 15) to (5, 20), the part
// of the line from (-10, 5) to (5, 20) that lies inside the 32 by 32 extent.
PixelSet Diagonal(int from, int to, int dy) {
    PixelSet set;
    for (int x = from; x <= to; ++x)
        set.insert({x, x + dy});
    return set;
}

// a is taken by value so it can be filled with b and returned without changing the caller's set.
PixelSet Union(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Brush 2 from (0, 0) to (3, 3) puts a 2 by 2 square on each of the four line pixels; together
// these make the main diagonal to (4, 4) and the diagonals just below and just right of it, as the
// three Diagonal calls list.
const StrokeCase kStrokes[] = {
    {"fast diagonal", 1, {{0, 0}, {31, 31}}, Diagonal(0, 31, 0)},
    {"fast across", 1, {{0, 10}, {31, 10}}, Rect(0, 10, 31, 10)},
    {"slow", 1, {{2, 3}, {3, 3}, {4, 4}, {5, 4}}, {{2, 3}, {3, 3}, {4, 4}, {5, 4}}},
    {"a steep line",
     1,
     {{4, 0}, {7, 9}},
     {{4, 0}, {4, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 5}, {6, 6}, {6, 7}, {7, 8}, {7, 9}}},
    // Out past the left edge and back in: the parts of both lines inside the extent are painted.
    {"leaving and re-entering", 1, {{5, 5}, {-10, 5}, {5, 20}}, Union(Rect(0, 5, 5, 5), Diagonal(0, 5, 15))},
    {"brush 20 clipped at the right edge", 20, {{20, 0}, {25, 0}}, Rect(20, 0, 31, 19)},
    // A staircase of squares, each one pixel right of and below the last.
    {"brush 20 clipped at the bottom edge",
     20,
     {{0, 25}, {3, 28}},
     Union(Union(Rect(0, 25, 19, 31), Rect(1, 26, 20, 31)), Union(Rect(2, 27, 21, 31), Rect(3, 28, 22, 31)))},
    {"brush 2 diagonal",
     2,
     {{0, 0}, {3, 3}},
     Union(Diagonal(0, 4, 0), Union(Diagonal(0, 3, 1), Diagonal(1, 4, -1)))},
};

class TexturewinStrokeTest : public PaintingFixture {
  protected:
    void SetUp() override {
        PaintingFixture::SetUp();
        // Stops here if the base SetUp failed fatally, so the steps below never touch a window
        // that was not set up.
        ASSERT_FALSE(HasFatalFailure());
        // Colour numbers are one above the palette index they write into a page, so colour kIndex
        // + 1 paints byte 7.
        doc.SetLeftColour(kIndex + 1);
        ZoomTexturewin(kZoom);
    }

    // The extent pixels of kPaintRect whose byte differs from before.
    PixelSet Changed(const std::vector<uint8_t>& before) const {
        const std::vector<uint8_t> after = PageBytes(kPage);
        PixelSet changed;
        for (int i = 0; i < kTileBytes; ++i)
            if (before[i] != after[i])
                changed.insert({i % kTileSize - kLeft, i / kTileSize - kTop});
        return changed;
    }

    // The modifiers go with the press only; a one-point path is a press and release at the same
    // place, which is a click.
    void Stroke(const std::vector<QPoint>& path, Qt::KeyboardModifiers modifiers = {}) {
        Press(window->Picture3, Qt::LeftButton, Over(path.front()), modifiers);
        for (std::size_t i = 1; i < path.size(); ++i)
            Drag(window->Picture3, Qt::LeftButton, Over(path[i]));
        Release(window->Picture3, Qt::LeftButton, Over(path.back()));
    }
};

TEST_F(TexturewinStrokeTest, AStrokePaintsTheBrushSweptAlongTheLinesBetweenPointerPositions) {
    // Each case loads the level again and rebuilds the window, so it starts from fresh page bytes
    // and an empty history rather than the last case's paint.
    for (const StrokeCase& stroke : kStrokes) {
        SCOPED_TRACE(stroke.name);
        LoadLevel(TextureLevel());
        window = TextureWindow();
        ASSERT_NE(window, nullptr);
        ShowInTexturewin(kPaintRect);
        doc.SetLeftColour(kIndex + 1);
        ZoomTexturewin(kZoom);
        SetBrush(stroke.brush);
        const std::vector<uint8_t> before = PageBytes(kPage);
        PixelSet expected;
        // A pixel that already holds kIndex keeps its byte and so does not show in Changed; only
        // the others are expected there, while the loop below checks every painted pixel for
        // kIndex.
        for (const auto& [x, y] : stroke.painted)
            if (before[(kTop + y) * kTileSize + kLeft + x] != kIndex)
                expected.insert({x, y});

        Stroke(stroke.path);

        EXPECT_EQ(Changed(before), expected);
        for (const auto& [x, y] : stroke.painted)
            EXPECT_EQ(doc.Level().TilePage(kPage)[(kTop + y) * kTileSize + kLeft + x], kIndex)
                << x << "," << y;
        EXPECT_TRUE(BitmapEqualsBytes(kPage));
        // However many moves the path has, the whole press-to-release stroke must be a single undo
        // step, and undoing it must restore both the bytes and the shown bitmap.
        EXPECT_EQ(doc.History().count(), 1) << "one stroke is one step";
        doc.History().undo();
        EXPECT_EQ(PageBytes(kPage), before);
        EXPECT_TRUE(BitmapEqualsBytes(kPage));
    }
}

TEST_F(TexturewinStrokeTest, AShallowLinePaintsOnePixelInEveryColumnNearTheExactLine) {
    const std::vector<uint8_t> before = PageBytes(kPage);
    // From (0, 0) to (31, 3) the exact line is y = 3x / 31; at x = 10 it is 0.97, so row 1 is
    // within half a pixel and row 0 is not.
    Stroke({{0, 0}, {31, 3}});
    std::map<int, std::vector<int>> columns;
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            if (doc.Level().TilePage(kPage)[(kTop + y) * kTileSize + kLeft + x] == kIndex &&
                before[(kTop + y) * kTileSize + kLeft + x] != kIndex)
                columns[x].push_back(y);
    for (int x = 0; x < 32; ++x) {
        // Each column must have a new pixel within 0.5 of the exact y, and no more than one.
        const double exact = 3.0 * x / 31.0;
        const bool onLine =
            std::ranges::any_of(columns[x], [&](int y) { return std::abs(y - exact) <= 0.5; });
        // A pixel that held the colour already does not show as changed; it is on the line then.
        const uint8_t atLine = before[(kTop + static_cast<int>(std::lround(exact))) * kTileSize + kLeft + x];
        EXPECT_TRUE(onLine || atLine == kIndex) << "column " << x;
        EXPECT_LE(columns[x].size(), 1u) << "column " << x;
    }
}

TEST_F(TexturewinStrokeTest, ShiftClickDrawsAStraightLineOnFromTheLastPaintedPoint) {
    const std::vector<uint8_t> before = PageBytes(kPage);
    // A click at (2, 2) sets the last painted point; the Shift+click at (10, 2) must then paint
    // row 2 from x = 2 to 10.
    Stroke({{2, 2}});
    Stroke({{10, 2}}, Qt::ShiftModifier);
    PixelSet expected;
    for (const auto& p : Rect(2, 2, 10, 2))
        if (before[(kTop + p.second) * kTileSize + kLeft + p.first] != kIndex)
            expected.insert(p);
    EXPECT_EQ(Changed(before), expected);
    // The click and the Shift+click are two steps; undoing the second leaves only the first click,
    // which changed one byte unless (2, 2) already held kIndex.
    EXPECT_EQ(doc.History().count(), 2);
    doc.History().undo();
    EXPECT_EQ(Changed(before).size(), before[(kTop + 2) * kTileSize + kLeft + 2] != kIndex ? 1u : 0u);
}

TEST_F(TexturewinStrokeTest, ShiftClickInAnotherExtentStartsAfresh) {
    Stroke({{2, 2}});
    ShowInTexturewin(kBlackRect); // all black: every painted pixel changes
    // Over assumes zoom 4, so the zoom is set again for the new extent.
    ZoomTexturewin(kZoom);
    const std::vector<uint8_t> black = PageBytes(1);
    Stroke({{10, 3}}, Qt::ShiftModifier);
    std::vector<uint8_t> expected = black;
    // Only (10, 3) changes: the Shift+click paints no line back to (2, 2) in the other extent, and
    // kBlackRect's page 1 starts at page pixel (0, 0).
    expected[3 * kTileSize + 10] = kIndex;
    EXPECT_EQ(PageBytes(1), expected);
}

TEST_F(TexturewinStrokeTest, TheViewStaysWhereTheScrollBarsSayAfterAStrokeAndARefresh) {
    ShowInTexturewin(kWholeTile);
    ZoomTexturewin(10);
    window->HScroll1->SetValue(window->HScroll1->Max());
    window->VScroll2->SetValue(300);
    ASSERT_GT(window->HScroll1->Max(), 0);
    // The picture sits at minus the scroll values, so scrolling right and down moves it left and
    // up inside the viewport.
    const QPoint scrolled(-window->HScroll1->Value(), -300);
    ASSERT_EQ(window->Picture3->pos(), scrolled);

    // In picture coordinates this is 50 pixels into the visible part across and down; the drag
    // moves 40 screen pixels, four extent pixels at zoom 10.
    const QPoint at(window->HScroll1->Value() + 50, 350);
    Press(window->Picture3, Qt::LeftButton, at);
    Drag(window->Picture3, Qt::LeftButton, at + QPoint(40, 0));
    Release(window->Picture3, Qt::LeftButton, at + QPoint(40, 0));
    EXPECT_EQ(window->Picture3->pos(), scrolled) << "after the stroke";
    // The pixel under the press must show the paint at its scrolled position, proving the stroke
    // landed where the pointer was.
    EXPECT_EQ(PixelColour(window->Picture3, at.x(), at.y()), PaletteColour(kIndex));
    window->Refresh();
    EXPECT_EQ(window->Picture3->pos(), scrolled) << "after a refresh";
    doc.History().undo();
    EXPECT_EQ(window->Picture3->pos(), scrolled) << "after an undo";
    EXPECT_EQ(window->HScroll1->Value(), -scrolled.x());
    EXPECT_EQ(window->VScroll2->Value(), 300);
}

TEST_F(TexturewinStrokeTest, PaintGoesIntoTheTileTheEditorJustGaveTheShownExtent) {
    EditTextExtents* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ShowInEditor(kPaintRect);
    // Typing the tile number into the editor moves the record to tile 2; tile numbers are one
    // below page numbers.
    Type(editor->Text1, "2"); // the extent moves to tile number 2: page 3
    ASSERT_EQ(doc.Level().TextureExtents(kPaintRect).Tile, 2);
    const std::vector<uint8_t> page2 = PageBytes(kPage);
    std::vector<uint8_t> page3 = PageBytes(3);

    EXPECT_EQ(window->ExtentBounds.Page, 3) << "the window follows the record";
    // Picks colour 11 (index 10) when the pixel already holds index 9, otherwise colour 10 (index
    // 9), so the click is sure to change the byte.
    doc.SetLeftColour(page3[(kTop + 1) * kTileSize + kLeft + 2] == 9 ? 11 : 10);
    const int index = doc.Colours().LeftColour - 1;
    Stroke({{2, 1}});
    page3[(kTop + 1) * kTileSize + kLeft + 2] = static_cast<uint8_t>(index);
    EXPECT_EQ(PageBytes(3), page3);
    // The page the extent used to be on must be untouched, so the paint follows the record rather
    // than the old bounds.
    EXPECT_EQ(PageBytes(kPage), page2);
    EXPECT_EQ(PixelColour(window->Picture1, 2, 1), PaletteColour(index)) << "the paint stays after release";
}

TEST_F(TexturewinStrokeTest, CtrlClickPicksTheIndexUnderThePointerEvenWhereColoursRepeat) {
    const std::vector<uint8_t> before = PageBytes(kPage);
    const int leftPick = before[(kTop + 1) * kTileSize + kLeft + 2];
    const int rightPick = before[(kTop + 4) * kTileSize + kLeft + 6];
    // Every other index shows the colours of the two picked ones.
    std::array<PaletteEntry, 256> palette = doc.Level().Palette;
    for (int i = 0; i < 256; ++i)
        if (i != leftPick && i != rightPick)
            palette[static_cast<std::size_t>(i)] =
                palette[static_cast<std::size_t>(i % 2 ? leftPick : rightPick)];
    doc.Push(new PaletteCommand(doc, palette, "Palette"));
    // The step count is taken after the palette command, so any step added by the picks would
    // show.
    const int steps = doc.History().count();

    // Ctrl with the left button sets the left colour and with the right button the right colour;
    // colours are one above the picked index.
    Press(window->Picture3, Qt::LeftButton, Over({2, 1}), Qt::ControlModifier);
    Release(window->Picture3, Qt::LeftButton, Over({2, 1}));
    Press(window->Picture3, Qt::RightButton, Over({6, 4}), Qt::ControlModifier);
    Release(window->Picture3, Qt::RightButton, Over({6, 4}));

    EXPECT_EQ(doc.Colours().LeftColour, leftPick + 1);
    EXPECT_EQ(doc.Colours().RightColour, rightPick + 1);
    EXPECT_EQ(PageBytes(kPage), before) << "picking paints nothing";
    EXPECT_EQ(doc.History().count(), steps);
    EXPECT_EQ(PixelColour(window->LeftSwatch, 10, 10), PaletteColour(leftPick));
    EXPECT_EQ(PixelColour(window->RightSwatch, 10, 10), PaletteColour(rightPick));
}

TEST_F(TexturewinStrokeTest, TheSwatchesFollowTheColoursSetElsewhere) {
    doc.SetLeftColour(4);
    doc.SetRightColour(200);
    // The swatches show index colour - 1: colour 4 shows palette entry 3.
    EXPECT_EQ(PixelColour(window->LeftSwatch, 5, 5), PaletteColour(3));
    EXPECT_EQ(PixelColour(window->RightSwatch, 5, 5), PaletteColour(199));
}

TEST_F(TexturewinStrokeTest, TheReadoutDescribesThePixelUnderThePointer) {
    SetBrush(3);
    // The pointer passing over the picture with no button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(Over({2, 1})),
                     window->Picture3->mapToGlobal(QPointF(Over({2, 1}))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->Picture3, &move);
    const int index = doc.Level().TilePage(kPage)[(kTop + 1) * kTileSize + kLeft + 2];
    const QString text = window->Readout->Caption();
    ASSERT_FALSE(text.isEmpty());
    // Tile coordinates are extent coordinates plus kLeft and kTop: (2, 1) is page pixel (66, 33).
    EXPECT_TRUE(text.contains("Tile 66, 33")) << text.toStdString();
    EXPECT_TRUE(text.contains("Extent 2, 1")) << text.toStdString();
    // The space after the number keeps, say, "Index 7" from matching "Index 70".
    EXPECT_TRUE(text.contains(QString("Index %1 ").arg(index))) << text.toStdString();
    EXPECT_TRUE(text.contains("Zoom 4x")) << text.toStdString();
    EXPECT_TRUE(text.contains("Brush 3")) << text.toStdString();
}

void Wheel(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    // The angle delta goes in y, with 120 per wheel notch; the pixel delta is empty and the
    // direction is not inverted.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

TEST_F(TexturewinStrokeTest, CtrlWheelZoomsThroughTheStepsAboutThePointer) {
    ShowInTexturewin(kWholeTile);
    ZoomTexturewin(4);
    window->HScroll1->SetValue(200);
    window->VScroll2->SetValue(100);
    const QPoint pixel(100, 60);
    // at is the middle of the 4 by 4 block showing pixel (100, 60); inView keeps that point fixed
    // in viewport coordinates while the zoom changes.
    QPoint at = pixel * 4 + QPoint(2, 2);
    const QPoint inView = window->Picture3->mapTo(window->Picture2, at);
    // One notch up goes 4 to 5 to 10 and stays at 10; one notch down goes back 5, 4, 3, 2 and
    // stays at 2, and the pixel under the fixed viewport point stays (100, 60) throughout.
    for (int zoom : {5, 10, 10}) {
        Wheel(window->Picture3, window->Picture3->mapFrom(window->Picture2, inView), 120,
              Qt::ControlModifier);
        EXPECT_EQ(window->TextureZoom, zoom);
        const QPoint under = window->Picture3->mapFrom(window->Picture2, inView);
        EXPECT_EQ(texturewinbas::ExtentPixelAt(under.x(), under.y(), window->TextureZoom), pixel) << zoom;
        EXPECT_EQ(window->Picture3->pos(), QPoint(-window->HScroll1->Value(), -window->VScroll2->Value()));
    }
    for (int zoom : {5, 4, 3, 2, 2}) {
        Wheel(window->Picture3, window->Picture3->mapFrom(window->Picture2, inView), -120,
              Qt::ControlModifier);
        EXPECT_EQ(window->TextureZoom, zoom);
    }
}

TEST_F(TexturewinStrokeTest, TheWheelScrollsDownAndShiftWheelAcross) {
    ShowInTexturewin(kWholeTile);
    ZoomTexturewin(10);
    // At zoom 10 one notch down scrolls 30 pixels; with Shift it scrolls across instead.
    Wheel(window->Picture3, QPoint(10, 10), -120, {});
    EXPECT_EQ(window->VScroll2->Value(), 30);
    EXPECT_EQ(window->HScroll1->Value(), 0);
    Wheel(window->Picture3, QPoint(10, 10), -120, Qt::ShiftModifier);
    EXPECT_EQ(window->HScroll1->Value(), 30);
    // Two notches up would take the vertical bar to -30; it stops at 0, and the picture sits at
    // (-30, 0) from the earlier horizontal scroll.
    Wheel(window->Picture3, QPoint(10, 10), 240, {});
    EXPECT_EQ(window->VScroll2->Value(), 0) << "never before the start";
    EXPECT_EQ(window->Picture3->pos(), QPoint(-30, 0));
}

TEST_F(TexturewinStrokeTest, ThePixelGridIsOffUntilCheckedShowsFromZoomFourAndLeavesThePictureAlone) {
    EXPECT_FALSE(window->Grid->isVisible()) << "off by default";
    // Captured at the fixture's zoom 4 and compared again once back at zoom 4, so drawing the grid
    // must leave the picture's image and the page bytes unchanged.
    const QImage picture = window->Picture3->Image();
    const std::vector<uint8_t> page = PageBytes(kPage);
    ZoomTexturewin(3);
    window->GridCheck->click();
    EXPECT_TRUE(window->Grid->IsOn());
    EXPECT_FALSE(window->Grid->isVisible()) << "not below zoom 4";
    ZoomTexturewin(4);
    EXPECT_TRUE(window->Grid->isVisible());
    // The grid covers exactly the enlarged picture, at zoom 4 and again after the zoom changes to
    // 10.
    EXPECT_EQ(window->Grid->geometry(), window->Picture3->rect());
    EXPECT_EQ(window->Picture3->Image(), picture) << "drawn over the picture, not into it";
    EXPECT_EQ(PageBytes(kPage), page);
    ZoomTexturewin(10);
    EXPECT_EQ(window->Grid->geometry(), window->Picture3->rect());
    window->GridCheck->click();
    EXPECT_FALSE(window->Grid->isVisible());
}

TEST_F(TexturewinStrokeTest, EnterInTheNumberBoxesActsAsTheirButtons) {
    Type(window->Text1, "4");
    // Return in the extent box acts as its button; the editor's box is tried with the keypad Enter
    // key.
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(window->ShownExtent, 4);
    EditTextExtents* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Type(editor->Text21, "5");
    QTest::keyClick(editor->Text21, Qt::Key_Enter);
    EXPECT_EQ(editor->EditExtent, 5);
}

} // namespace
} // namespace dov::test
