// The person's input runs through the one guard: a failure deep inside a handler of a control, a key or
// the picture (here the status bar or the face selection raising) is shown with its reason, never thrown
// out of the event loop, and the view goes on working once the cause is gone.
#include "CommandButton.h"
#include "ExtentUsageStrip.h"
#include "RoomViewFixture.h"

#include <QTest>
#include <memory>

namespace dov::test {
namespace {

struct GuardCase {
    const char* name;
    void (*run)(view3DRoom& view, TestShellHost& host, LevelDocument& doc);
};

const GuardCase kCases[] = {
    {"NextRoomButton", [](view3DRoom& view, TestShellHost&, LevelDocument&) { view.Command2->click(); }},
    {"WheelOnPicture",
     [](view3DRoom& view, TestShellHost&, LevelDocument&) { emit view.Picture1->Wheel(1, false); }},
    {"DragOnPicture",
     [](view3DRoom& view, TestShellHost&, LevelDocument&) {
         emit view.Picture1->MouseDown(1, 240, 300);
         emit view.Picture1->MouseMove(1, 240, 260);
         emit view.Picture1->MouseUp(1, 240, 260);
     }},
    {"KeyOnPicture",
     [](view3DRoom& view, TestShellHost&, LevelDocument&) { QTest::keyClick(view.Picture1, '8'); }},
    {"KeyInPositionBox",
     [](view3DRoom& view, TestShellHost&, LevelDocument&) { QTest::keyClick(view.Text1, '2'); }},
    {"SelectFacesButton",
     [](view3DRoom& view, TestShellHost& host, LevelDocument& doc) {
         ExtentUsageStrip strip(doc, host, &view, 0, 4000);
         strip.Show(1);
         strip.SelectButton->click();
     }},
};

class ControlGuard : public RoomViewFixture, public testing::WithParamInterface<GuardCase> {};

TEST_P(ControlGuard, AFailureInsideAHandlerIsShownWithItsReasonAndTheViewGoesOn) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc level = SquareLevel();
    level.Rooms.Items.push_back(level.Rooms.Items[0]);
    Load(level);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int messages = dialogs.Messages().size();

    host->FailWith = "the status bar went away";
    GetParam().run(*view, *host, doc);
    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_TRUE(dialogs.Messages().last().contains("the status bar went away"))
        << dialogs.Messages().last().toStdString();

    // The cause gone, the same input works and says nothing.
    host->FailWith.clear();
    GetParam().run(*view, *host, doc);
    EXPECT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_EQ(RoomViewWindow(), view);
    EXPECT_TRUE(WaitForFrame(*view));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ControlGuard, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dov::test
