// The texture animation window: playback of the level's ranges, stepping through them, the strip of
// frames with its labels, a frame handed to the texture window, and the window's life through loads and
// refreshes. Ticks are driven with Timer::Fire; no event loop runs while a test counts frames, so the
// window's own clock never steps in.
#include "TextureAnimView.h"

#include "Frame.h"
#include "Label.h"
#include "LevelCommands.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureFixture.h"
#include "Timer.h"

#include <QAction>
#include <QMdiSubWindow>
#include <map>
#include <vector>

namespace dov::test {
namespace {

// Where an extent of AnimLevel() lies: 1-based page and rectangle.
struct PageRect {
    // page is the extent's tile number plus one, so RectExtent(2, 0, 0, 63, 31) becomes page 3;
    // width and height count both end corners, 63 - 0 + 1 = 64.
    int page, left, top, width, height;
};

// The extents of AnimLevel() that have a rectangle; every other one shows nothing.
const std::map<int, PageRect> kRects = {
    {1, {3, 0, 0, 64, 32}},    {3, {2, 64, 32, 32, 32}}, {4, {1, 0, 0, 64, 32}},
    {10, {3, 0, 0, 256, 256}}, {11, {2, 0, 0, 64, 32}},  {12, {3, 64, 64, 64, 32}},
};

// TextureLevel() with two more extents of 64 x 32 and four ranges (0-based extent numbers in the file).
LevelDesc AnimLevel() {
    // TextureLevel() already holds ten extents, so the two pushed here become the eleventh and
    // twelfth.
    LevelDesc level = TextureLevel();
    level.TextureExtents.Items.push_back(RectExtent(1, 0, 0, 63, 31));    // extent 11
    level.TextureExtents.Items.push_back(RectExtent(2, 64, 64, 127, 95)); // extent 12
    // The window numbers extents from one, so this range plays extents 1, 4, 11 and 12, and range
    // two plays 3, 1 and 3.
    level.AddAnimRange({0, 3, 10, 11}); // four frames of 64 x 32, LastIndex 3
    level.AddAnimRange({2, 0, 2});      // 32, 64 and 32 wide
    level.AddAnimRange({7, 499, 9});    // a missing tile, no such extent, a whole page
    // Extents 10, 10 and 1 are 256 + 256 + 64 = 576 columns wide, 32 more than the 544 the strip's
    // viewport shows.
    level.AddAnimRange({9, 9, 0});      // wider than the strip's viewport
    return level;
}

// Whether picture shows the page rectangle r with its top left corner at (x0, y0).
testing::AssertionResult ShowsRect(const LevelDocument& doc, const PictureBox* picture, int x0, int y0,
                                   const PageRect& r) {
    const QImage& image = picture->Image();
    // Sizing the image first keeps every PixelColour call below inside it; an image too small for
    // the rectangle fails here rather than reading out of range.
    if (image.width() < x0 + r.width || image.height() < y0 + r.height)
        return testing::AssertionFailure() << "image " << image.width() << "x" << image.height();
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (PixelColour(picture, x0 + x, y0 + y) != PageColour(doc, r.page, r.left + x, r.top + y))
                return testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
    return testing::AssertionSuccess();
}

// Whether picture is all one colour.
testing::AssertionResult Blank(const PictureBox* picture, QRect area, QColor colour) {
    // QRect's right and bottom are inclusive, so QRect(32, 0, 32, 256) covers x 32 to 63 and y 0
    // to 255.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelColour(picture, x, y) != colour)
                return testing::AssertionFailure() << "pixel " << x << "," << y;
    return testing::AssertionSuccess();
}

// Every test starts on AnimLevel(), which replaces the TextureLevel() the base fixture loads.
class TextureAnimViewTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the check is needed to
        // stop before loading another level.
        ASSERT_FALSE(HasFatalFailure());
        LoadLevel(AnimLevel());
    }

    // Opens the window through its menu entry; the event loop does not run afterwards.
    TextureAnimView* OpenAnim() {
        Registry().Open(RegistryEntry::TextureAnim);
        return Anim();
    }
    TextureAnimView* Anim() {
        // The dynamic_cast yields null when the registry holds no window for the entry, which the
        // tests use to see whether the window exists.
        return dynamic_cast<TextureAnimView*>(Registry().Window(RegistryEntry::TextureAnim));
    }

    // Moves the range scroll bar as a user does, to range r.
    void ChooseRange(TextureAnimView* window, int r) { window->HScroll1->Bar().setValue(r - 1); }

    // Picture1 shows extent n at its own size, or nothing when n has no rectangle.
    void ExpectFrameShows(const TextureAnimView* window, int n) {
        // Extents missing from kRects, such as 8 on an absent tile or 500 beyond the level's
        // extents, must leave Picture1 at 2 x 2.
        const auto rect = kRects.find(n);
        if (rect == kRects.end()) {
            EXPECT_EQ(window->Picture1->size(), QSize(2, 2)) << "extent " << n;
            return;
        }
        // Picture1 is two larger than the frame each way: extent 1, 64 x 32, gives 66 x 34.
        EXPECT_EQ(window->Picture1->size(), QSize(rect->second.width + 2, rect->second.height + 2));
        EXPECT_TRUE(ShowsRect(doc, window->Picture1, 0, 0, rect->second)) << "extent " << n;
    }

    // The labels of the strip as (left, width, caption), in frame order.
    static std::vector<std::tuple<int, int, QString>> StripLabels(const TextureAnimView* window) {
        std::vector<std::tuple<int, int, QString>> labels;
        // Label5 is indexed from one, up to Count().
        for (int i = 1; i <= window->Label5->Count(); ++i) {
            const Label* label = window->Label5->At(i);
            // A missing label makes the whole list empty, so the comparison with the expected
            // labels fails instead of crashing.
            if (!label)
                return {};
            labels.emplace_back(label->x(), label->width(), label->Caption());
        }
        return labels;
    }

    void ExpectNoMessages() {
        // The scripted dialogs record every message the windows raise; they are joined so a
        // failure shows them all.
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("; ").toStdString();
    }
};

TEST_F(TextureAnimViewTest, OpensPlayingRangeOneFromItsFirstFrame) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Texture Animation");
    EXPECT_TRUE(window->IsShown());
    // OpenFlag -1 marks the window as open in its stored place; after closing it reads 0.
    EXPECT_EQ(Registry().Place(RegistryEntry::TextureAnim).OpenFlag, -1);
    EXPECT_TRUE(window->Timer1->Enabled());
    EXPECT_TRUE(window->Timer1->Running());
    EXPECT_EQ(window->Timer1->Interval(), 250);
    EXPECT_EQ(window->AnimNumber, 1);
    // AnimCount is the index of the last frame counting from zero, so range one's four frames give
    // 3.
    EXPECT_EQ(window->AnimCount, 3);
    EXPECT_EQ(window->FrameNumber, 1);
    // The range bar counts from zero, so four ranges give a maximum of 3.
    EXPECT_EQ(window->HScroll1->Max(), 3) << "four ranges";
    EXPECT_EQ(window->HScroll1->Value(), 0);
    EXPECT_EQ(window->Label6->Caption(), "Animation number : 1");
    EXPECT_EQ(window->Label1->Caption(), "1");
    EXPECT_EQ(window->Label4->Caption(), "Frame no:");
    EXPECT_EQ(window->label2->Caption(), "Frames in Animation");
    EXPECT_FALSE(window->Frame1->isVisible());
    EXPECT_TRUE(window->Picture2->isVisible());
    ExpectFrameShows(window, 1);
}

TEST_F(TextureAnimViewTest, SuccessiveTicksShowEachFrameInTurnAndStartOver) {
    struct Case {
        int range;
        std::vector<int> extents; // the range's frames
    };
    // Range three's 500 names no extent and 8 sits on a missing tile; both must show the empty 2 x
    // 2 picture.
    const Case cases[] = {{1, {1, 4, 11, 12}}, {2, {3, 1, 3}}, {3, {8, 500, 10}}};
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        ChooseRange(window, c.range);
        const int frames = static_cast<int>(c.extents.size());
        // Two ticks past the range's length show that playback wraps back to frame one.
        for (int tick = 0; tick < frames + 2; ++tick) {
            window->Timer1->Fire();
            // Choosing a range resets it to frame one and the first tick shows that frame: with
            // four frames, ticks 0 to 5 expect 1, 2, 3, 4, 1, 2.
            const int frame = tick % frames + 1;
            EXPECT_EQ(window->Label1->Caption(), QString::number(frame)) << "tick " << tick;
            ExpectFrameShows(window, c.extents[static_cast<std::size_t>(frame - 1)]);
        }
    }
    ExpectNoMessages();
}

TEST_F(TextureAnimViewTest, LevelWithoutRangesShowsOnlyThePanelAndNeverTicks) {
    // TextureLevel() has no animation ranges.
    LoadLevel(TextureLevel());
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Frame1->isVisible());
    EXPECT_EQ(window->Label3->Caption(), "No Animations in this LVX");
    EXPECT_TRUE(window->Label3->isVisible());
    for (QWidget* control : std::initializer_list<QWidget*>{window->Label6, window->HScroll1, window->Label4,
                                                            window->Label1, window->Picture1, window->label2,
                                                            window->Picture2, window->HScroll2})
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_FALSE(window->Timer1->Enabled());
    EXPECT_FALSE(window->Timer1->Running());
    EXPECT_EQ(window->Label5->Count(), 0);
    // Neither a stray tick nor a refresh finds anything to play.
    window->Timer1->Fire();
    Registry().RefreshOpenWindows();
    EXPECT_EQ(Anim(), window);
    EXPECT_TRUE(window->Frame1->isVisible());
    EXPECT_FALSE(window->Timer1->Enabled());
    // The tick left the frame caption as it was, empty.
    EXPECT_EQ(window->Label1->Caption(), "");
    ExpectNoMessages();
}

TEST_F(TextureAnimViewTest, ChangingTheRangeRecaptionsRebuildsTheStripAndPlaysOnFromFrameOne) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    // Two ticks first move range one away from its first frame, so the reset on changing range can
    // be seen.
    window->Timer1->Fire();
    window->Timer1->Fire();
    ChooseRange(window, 2);
    // The caption set when the scroll bar moves has two spaces before the number, while the one
    // set on opening or refresh has one.
    EXPECT_EQ(window->Label6->Caption(), "Animation number :  2");
    EXPECT_EQ(window->AnimNumber, 2);
    // Range two has three frames, so its last index is 2.
    EXPECT_EQ(window->AnimCount, 2);
    EXPECT_EQ(window->FrameNumber, 1);
    EXPECT_EQ(window->Label5->Count(), 3) << "the first range's four labels are gone";
    EXPECT_TRUE(window->Timer1->Enabled());
    window->Timer1->Fire();
    EXPECT_EQ(window->Label1->Caption(), "1");
    // Range two's first frame is extent 3.
    ExpectFrameShows(window, 3);
    ChooseRange(window, 1);
    EXPECT_EQ(window->Label6->Caption(), "Animation number :  1");
    EXPECT_EQ(window->Label5->Count(), 4);
}

TEST_F(TextureAnimViewTest, StripPacksFramesByTheirWidthsWithEachLabelUnderItsOwnFrame) {
    struct Case {
        int range;
        std::vector<std::tuple<int, int, QString>> labels; // left, width, caption
        QSize strip;
        int scrollMax;
    };
    // Empty cells are 32 wide; frames stand on a row of labels 16 high; the viewport is 544 wide.
    const Case cases[] = {
        {1, {{0, 64, "1"}, {64, 64, "4"}, {128, 64, "11"}, {192, 64, "12"}}, {256, 48}, 0},
        {2, {{0, 32, "3"}, {32, 64, "1"}, {96, 32, "3"}}, {128, 48}, 0},
        {3, {{0, 32, "8"}, {32, 32, "500"}, {64, 256, "10"}}, {320, 272}, 0},
        {4, {{0, 256, "10"}, {256, 256, "10"}, {512, 64, "1"}}, {576, 272}, 32},
    };
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    // Every strip width and scroll maximum below is worked from this 544-column viewport.
    ASSERT_EQ(window->Picture2->ScaleWidth(), 544);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        ChooseRange(window, c.range);
        // Range three: extents 8 and 500 have no rectangle and get 32-wide cells at 0 and 32;
        // extent 10 starts at 64, making the strip 64 + 256 = 320 wide and 256 + 16 = 272 high.
        EXPECT_EQ(StripLabels(window), c.labels);
        EXPECT_EQ(window->Picture3->size(), c.strip);
        // Only range four overflows: 576 - 544 gives a maximum of 32.
        EXPECT_EQ(window->HScroll2->Max(), c.scrollMax);
        // The label row lies under the tallest frame: range one's 64 x 32 frames give 48 - 16 =
        // 32.
        const int labelTop = c.strip.height() - 16;
        for (const auto& [left, width, caption] : c.labels) {
            const auto rect = kRects.find(caption.toInt());
            if (rect == kRects.end())
                EXPECT_TRUE(Blank(window->Picture3, QRect(left, 0, width, labelTop), Qt::white)) << left;
            else
                EXPECT_TRUE(ShowsRect(doc, window->Picture3, left, 0, rect->second)) << left;
        }
        for (int i = 1; i <= window->Label5->Count(); ++i) {
            EXPECT_EQ(window->Label5->At(i)->y(), labelTop);
            EXPECT_TRUE(window->Label5->At(i)->isVisible());
        }
    }
    ExpectNoMessages();
}

TEST_F(TextureAnimViewTest, StripScrollBarMovesTheStripAndANewRangeStartsAtItsBeginning) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    ChooseRange(window, 4);
    // The scroll bar's maximum of 32 moves the strip 32 columns to the left.
    window->HScroll2->Bar().setValue(32);
    EXPECT_EQ(window->Picture3->Left(), -32);
    // The last frame now ends at the viewport's right edge; a click there picks it.
    Click(window->Picture3, Qt::LeftButton, QPoint(575, 5));
    // Picture3's own x 575 is the last column of the third frame, which runs from 512 to 575, and
    // that frame is extent 1.
    ASSERT_NE(TextureWindow(), nullptr);
    EXPECT_EQ(TextureWindow()->ShownExtent, 1);
    ChooseRange(window, 1);
    // The new range fits the viewport, so its scroll bar resets and has nowhere to move.
    EXPECT_EQ(window->HScroll2->Value(), 0);
    EXPECT_EQ(window->HScroll2->Max(), 0);
    EXPECT_EQ(window->Picture3->Left(), 0);
}

struct ClickCase {
    const char* name;
    int range;
    QPoint at;  // on Picture3
    // The extent is numbered from one, as the window shows it.
    int extent; // what the texture window shows; 0: the click picks nothing
};

// Gives each case its name in gtest's messages.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class StripClickTest : public TextureAnimViewTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(StripClickTest, ClickShowsTheFrameUnderThePointerInTheTextureWindow) {
    const ClickCase& c = GetParam();
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    ChooseRange(window, c.range);
    // No texture window exists before the click, so the click must create it and show it.
    ASSERT_EQ(TextureWindow(), nullptr);
    Click(window->Picture3, Qt::LeftButton, c.at);
    ExpectNoMessages();
    Texturewin* texture = TextureWindow();
    if (c.extent == 0) {
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(Registry().Place(RegistryEntry::Texture).OpenFlag, 0);
        return;
    }
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsShown());
    EXPECT_EQ(Registry().Place(RegistryEntry::Texture).OpenFlag, -1);
    EXPECT_EQ(texture->ShownExtent, c.extent);
    EXPECT_EQ(texture->CurrentExtent, c.extent);
    // The texture window's scroll bar counts from zero, one below the extent shown.
    EXPECT_EQ(texture->VScroll1->Value(), c.extent - 1);
    EXPECT_EQ(texture->Text1->Text(), QString::number(c.extent));
    const auto rect = kRects.find(c.extent);
    if (rect == kRects.end()) {
        // Extent 8 sits on a tile the level lacks, so it has no bounds to draw.
        EXPECT_FALSE(texture->ExtentBounds.Valid());
    } else {
        EXPECT_TRUE(ShowsRect(doc, texture->Picture1, 0, 0, rect->second));
    }
    // OpenTexturewin() turns the zoom entries on by itself, but it is not used here, so only the
    // click can have turned them on.
    EXPECT_TRUE(host.ZoomMenuEnabled) << "the texture window's zoom entries come with it";
    EXPECT_EQ(window->AnimNumber, c.range) << "the animation plays on";
}

INSTANTIATE_TEST_SUITE_P(Frames, StripClickTest,
                         ::testing::Values(ClickCase{"FirstColumnOfFourFrames", 1, {0, 5}, 1},
                                           ClickCase{"LastColumnOfTheFirstQuarter", 1, {63, 5}, 1},
                                           ClickCase{"SecondQuarter", 1, {64, 5}, 4},
                                           ClickCase{"LastQuarter", 1, {255, 30}, 12},
                                           ClickCase{"OnAFramesLabel", 1, {70, 40}, 4},
                                           ClickCase{"NarrowThenWideFrame", 2, {40, 5}, 1},
                                           ClickCase{"FrameAfterAWideOne", 2, {100, 5}, 3},
                                           ClickCase{"ExtentOnAMissingTile", 3, {10, 5}, 8},
                                           ClickCase{"ExtentTheLevelDoesNotHave", 3, {40, 5}, 0},
                                           ClickCase{"FrameAfterTwoEmptyCells", 3, {100, 100}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureAnimViewTest, ClickBesideTheStripPicksNothing) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    ChooseRange(window, 2);
    // Range two's strip is only 128 columns wide, so x 300 on Picture2 falls outside every frame.
    Click(window->Picture2, Qt::LeftButton, QPoint(300, 10));
    EXPECT_EQ(TextureWindow(), nullptr);
}

TEST_F(TextureAnimViewTest, ClickOnAFramesNumberPicksThatFrame) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    ChooseRange(window, 2);
    ASSERT_NE(window->Label5->At(2), nullptr);
    // Range two's second label sits under extent 1.
    Click(window->Label5->At(2), Qt::LeftButton, QPoint(3, 3));
    ASSERT_NE(TextureWindow(), nullptr);
    EXPECT_EQ(TextureWindow()->ShownExtent, 1);
}

TEST_F(TextureAnimViewTest, ClickLeavesAnOpenTextureWindowWhereTheUserMovedIt) {
    Texturewin* texture = OpenTexturewin();
    ASSERT_NE(texture, nullptr);
    texture->move(300, 200);
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    // x 200 falls in range one's fourth cell, 192 to 255, which holds extent 12.
    Click(window->Picture3, Qt::LeftButton, QPoint(200, 5));
    ASSERT_EQ(TextureWindow(), texture);
    EXPECT_EQ(texture->pos(), QPoint(300, 200));
    // The open window is reused and moved to extent 12; its scroll bar counts from zero, hence 11.
    EXPECT_EQ(texture->ShownExtent, 12);
    EXPECT_EQ(texture->VScroll1->Value(), 11);
    EXPECT_EQ(texture->Text1->Text(), "12");
    EXPECT_TRUE(ShowsRect(doc, texture->Picture1, 0, 0, kRects.at(12)));
}

TEST_F(TextureAnimViewTest, RefreshRestartsTheCurrentRangeAtFrameOneFromTheLevelAsItIsNow) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    ChooseRange(window, 2);
    window->Timer1->Fire();
    window->Timer1->Fire();
    // Each tick shows FrameNumber and then advances it: after choosing range two, two ticks show
    // frames 1 and 2 and leave 3.
    ASSERT_EQ(window->FrameNumber, 3);
    // Extent 3 becomes 16 columns wide: the strip follows.
    doc.Push(new ExtentCommand(doc, 3, RectExtent(1, 64, 32, 79, 63), "Edit Extent"));
    EXPECT_EQ(Anim(), window);
    EXPECT_EQ(window->AnimNumber, 2);
    // The refresh keeps range two selected on the zero-based range bar.
    EXPECT_EQ(window->HScroll1->Value(), 1);
    EXPECT_EQ(window->FrameNumber, 1);
    EXPECT_EQ(window->Label6->Caption(), "Animation number : 2");
    EXPECT_EQ(window->Label1->Caption(), "1");
    // Extent 3 is now 79 - 64 + 1 = 16 columns by 32 rows, so Picture1 grows to 18 x 34.
    EXPECT_EQ(window->Picture1->size(), QSize(18, 34));
    EXPECT_EQ(StripLabels(window),
              (std::vector<std::tuple<int, int, QString>>{{0, 16, "3"}, {16, 64, "1"}, {80, 16, "3"}}));
    EXPECT_TRUE(window->Timer1->Enabled());
    window->Timer1->Fire();
    // The first tick after the refresh shows frame one and moves FrameNumber on to 2.
    EXPECT_EQ(window->Label1->Caption(), "1");
    EXPECT_EQ(window->FrameNumber, 2);
}

TEST_F(TextureAnimViewTest, RangesWithoutFramesShowNothingAndHoldTheClock) {
    // The file format has no empty range; one can only arise in memory.
    doc.EditLevel().TextureAnims(1).ExtentIndices.clear();
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    // A range with no frames has last index -1, one below zero.
    EXPECT_EQ(window->AnimCount, -1);
    EXPECT_EQ(window->Label1->Caption(), "");
    EXPECT_EQ(window->Picture1->size(), QSize(2, 2));
    EXPECT_EQ(window->Label5->Count(), 0);
    EXPECT_EQ(window->Picture3->size(), QSize(0, 0));
    EXPECT_FALSE(window->Timer1->Enabled());
    // A stray tick and a click on the empty strip must change nothing and open no texture window.
    window->Timer1->Fire();
    Click(window->Picture2, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(window->Label1->Caption(), "");
    EXPECT_EQ(TextureWindow(), nullptr);

    ChooseRange(window, 2);
    EXPECT_TRUE(window->Timer1->Enabled()) << "a range with frames starts the clock";
    window->Timer1->Fire();
    EXPECT_EQ(window->Label1->Caption(), "1");
    ChooseRange(window, 1);
    // Going back to the empty range stops the clock again and clears the frame shown.
    EXPECT_FALSE(window->Timer1->Enabled());
    EXPECT_EQ(window->Picture1->size(), QSize(2, 2)) << "the other range's frame is gone";
    EXPECT_EQ(window->Label1->Caption(), "");
    ExpectNoMessages();
}

TEST_F(TextureAnimViewTest, ListShorterThanItsLastIndexPlaysOnlyTheFramesItHas) {
    // The list keeps only two entries while the range's LastIndex stays 3.
    doc.EditLevel().TextureAnims(1).ExtentIndices.resize(2); // LastIndex still says 3
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Label5->Count(), 2);
    std::vector<QString> shown;
    for (int tick = 0; tick < 4; ++tick) {
        window->Timer1->Fire();
        shown.push_back(window->Label1->Caption());
    }
    // Playback wraps after the two frames the list holds, never reaching the third or fourth.
    EXPECT_EQ(shown, (std::vector<QString>{"1", "2", "1", "2"}));
    ExpectNoMessages();
}

TEST_F(TextureAnimViewTest, StripEndsWhereItsScrollBarCanNoLongerReach) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    Array1<uint16_t>& list = doc.EditLevel().TextureAnims(1).ExtentIndices;
    // Entry 9 is extent 10, the whole 256-wide page, so 130 frames would need 33,280 columns.
    list.resize(130);
    for (uint16_t& entry : list)
        entry = 9; // the whole page, 256 wide
    // RefreshOpenWindows rebuilds the open window from the edited list.
    Registry().RefreshOpenWindows();
    EXPECT_EQ(window->Label5->Count(), 127) << "127 x 256 columns fit in 32,767, 128 do not";
    // 127 x 256 is 32,512 columns.
    EXPECT_EQ(window->Picture3->width(), 127 * 256);
    // 32,512 - 544 gives a maximum of 31,968.
    EXPECT_EQ(window->HScroll2->Max(), 127 * 256 - 544);
    // AnimCount is the last zero-based index of all 130 frames.
    EXPECT_EQ(window->AnimCount, 129) << "every frame still plays";
}

TEST_F(TextureAnimViewTest, ClosingStoresThePlaceAndTheMenuReopensThere) {
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    window->move(120, 90);
    window->Unload();
    // Unload deletes the window later, so the event loop must run before the registry can show it
    // gone.
    QApplication::processEvents();
    EXPECT_EQ(Anim(), nullptr);
    const WindowPlace& place = Registry().Place(RegistryEntry::TextureAnim);
    // The place is stored in twips, 15 to a pixel: 90 pixels give 1,350.
    EXPECT_EQ(place.Top, 90 * 15);
    EXPECT_EQ(place.Left, 120 * 15);
    EXPECT_EQ(place.OpenFlag, 0);
    window = OpenAnim();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(120, 90));
    EXPECT_EQ(window->AnimNumber, 1);
    EXPECT_EQ(Registry().Place(RegistryEntry::TextureAnim).OpenFlag, -1);
}

TEST_F(TextureAnimViewTest, RefreshRemakesAWindowFlaggedOpenAndPlaysRangeOne) {
    // Marking the window open without making it is how a refresh learns it must remake the window.
    Registry().Place(RegistryEntry::TextureAnim).OpenFlag = -1;
    Registry().RefreshOpenWindows();
    TextureAnimView* window = Anim();
    ASSERT_NE(window, nullptr);
    // The remade window exists and plays, but is not shown.
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->AnimNumber, 1);
    EXPECT_EQ(window->FrameNumber, 1);
    EXPECT_TRUE(window->Timer1->Enabled());
    ExpectFrameShows(window, 1);
}

} // namespace
} // namespace dov::test

namespace dov::test {
namespace {

// Frames one and three columns wide with three-digit numbers: each number is wholly readable, beside
// the next one, and the frames still stand in order.
TEST_F(TextureAnimViewTest, NumbersOfNarrowFramesNeitherOverlapNorAreCut) {
    LevelDesc level = AnimLevel();
    // AnimLevel() has 12 extents; padding to 100 makes the next two pushes extents 101 and 102.
    while (level.TextureExtents.Items.size() < 100)
        level.TextureExtents.Items.push_back(RectExtent(1, 0, 0, 63, 31));
    // Extent 101 is one column wide and 40 - 5 + 1 = 36 rows tall; extent 102 is 11 - 9 + 1 = 3
    // columns wide.
    level.TextureExtents.Items.push_back(RectExtent(1, 5, 5, 5, 40));  // extent 101: one column
    level.TextureExtents.Items.push_back(RectExtent(1, 9, 5, 11, 40)); // extent 102: three columns
    // The range plays extents 101, 102, 101, 102 and 1, so three-digit numbers alternate under
    // one- and three-column frames.
    level.AddAnimRange({100, 101, 100, 101, 0});
    LoadLevel(level);
    TextureAnimView* window = OpenAnim();
    ASSERT_NE(window, nullptr);
    // AnimLevel()'s four ranges come first, so the new range is the fifth.
    ChooseRange(window, 5);
    ASSERT_EQ(window->Label5->Count(), 5);
    int right = 0;
    for (int i = 1; i <= window->Label5->Count(); ++i) {
        const Label* label = window->Label5->At(i);
        SCOPED_TRACE(label->Caption().toStdString());
        const QRect text = label->fontMetrics().boundingRect(label->Caption());
        // The label must be at least as wide as its text's bounding box.
        EXPECT_GE(label->width(), text.width()) << "the number is not cut";
        EXPECT_GE(label->x(), right) << "the number does not reach into the one before";
        // QRect's right() is the last column covered, so the next label may start one column
        // later.
        right = label->geometry().right() + 1;
        // The label starts where its frame's cell starts.
        EXPECT_EQ(label->x(), window->Cells[static_cast<std::size_t>(i - 1)].Left) << "under its own frame";
    }
    EXPECT_EQ(window->Label5->At(2)->Caption(), "102");
    // The frames themselves are copied at their own widths, at the start of their cells.
    EXPECT_TRUE(ShowsRect(doc, window->Picture3, window->Cells[1].Left, 0, {2, 9, 5, 3, 36}));
}

} // namespace
} // namespace dov::test
