// The camera's fixed steps: keys, drags and the room buttons, on the view state alone.
#include "view3DRoombas.h"

#include <gtest/gtest.h>
#include <optional>

namespace dov::test {
namespace {

using namespace view3DRoombas;

// Camera state under test: y is the height, which points down, so raising the camera lowers y; z
// is whole-numbered, so moves along it are rounded while x keeps fractions.
struct Camera {
    double x;
    double y;
    int32_t z;
    int16_t angle;
};

// Only the four camera fields are set; everything else stays as a default ViewState has it.
ViewState At(const Camera& camera) {
    ViewState state;
    state.ViewX = camera.x;
    state.ViewY = camera.y;
    state.ViewZ = camera.z;
    state.ViewAngle = camera.angle;
    return state;
}

// x and y are doubles that can carry fractions from turned moves, so they are compared within
// 1e-6; z and the angle are compared exactly.
void ExpectCamera(const ViewState& state, const Camera& expected, const std::string& what) {
    EXPECT_NEAR(state.ViewX, expected.x, 1e-6) << what;
    EXPECT_NEAR(state.ViewY, expected.y, 1e-6) << what;
    EXPECT_EQ(state.ViewZ, expected.z) << what;
    EXPECT_EQ(state.ViewAngle, expected.angle) << what;
}

struct KeyCase {
    const char* what;
    Camera before;
    char key;
    bool handled;
    Camera after;
};

// A key step is 512: '+' takes y from 100 to 100 - 512 = -412, and '4' at angle 0 takes x from 10
// to 522. At 45 degrees, 512 times the sine of 45 is about 362.0387, which x keeps and z rounds to
// 362. Turns are 15 degrees: 350 + 15 wraps to 5 and 0 - 15 wraps to 345, but 345 + 15 stays at
// 360.
const KeyCase kKeys[] = {
    {"+ raises the camera", {10, 100, 20, 0}, '+', true, {10, -412, 20, 0}},
    {"- lowers the camera", {10, 100, 20, 0}, '-', true, {10, 612, 20, 0}},
    {"8 at 0 goes along the second axis", {10, 0, 20, 0}, '8', true, {10, 0, 532, 0}},
    {"8 at 90 goes along the first axis", {10, 0, 20, 90}, '8', true, {522, 0, 20, 90}},
    {"2 at 0 goes back", {10, 0, 20, 0}, '2', true, {10, 0, -492, 0}},
    {"4 at 0 goes left", {10, 0, 20, 0}, '4', true, {522, 0, 20, 0}},
    {"6 at 0 goes right", {10, 0, 20, 0}, '6', true, {-502, 0, 20, 0}},
    {"8 at 45 rounds the second axis, keeps fractions on the first",
     {0, 0, 0, 45},
     '8',
     true,
     {362.038672, 0, 362, 45}},
    {"7 at 350 wraps to 5", {0, 0, 0, 350}, '7', true, {0, 0, 0, 5}},
    {"9 at 0 wraps to 345", {0, 0, 0, 0}, '9', true, {0, 0, 0, 345}},
    {"7 at 345 reaches 360 and stays there", {0, 0, 0, 345}, '7', true, {0, 0, 0, 360}},
    {"9 at 15 reaches 0", {0, 0, 0, 15}, '9', true, {0, 0, 0, 0}},
    {"a letter changes nothing", {10, 100, 20, 30}, 'a', false, {10, 100, 20, 30}},
    {"5 changes nothing", {10, 100, 20, 30}, '5', false, {10, 100, 20, 30}},
    {"a blank changes nothing", {10, 100, 20, 30}, ' ', false, {10, 100, 20, 30}},
};

TEST(RoomCameraTest, KeysMoveAndTurnByTheirTable) {
    for (const KeyCase& c : kKeys) {
        ViewState state = At(c.before);
        EXPECT_EQ(KeyPress(state, QChar(c.key)), c.handled) << c.what;
        ExpectCamera(state, c.after, c.what);
        // MoveStep must read 512 after every case, whether or not the key was handled.
        EXPECT_EQ(state.MoveStep, 512) << c.what;
    }
}

TEST(RoomCameraTest, TheSecondAxisStaysInsideItsRange) {
    // -2147483647 - 1 is written so because 2147483648 does not fit an int literal. A 512 step
    // from 100 below the top must stop at the top instead of overflowing.
    ViewState state = At({0, 0, 2147483647 - 100, 0});
    ASSERT_TRUE(KeyPress(state, '8'));
    EXPECT_EQ(state.ViewZ, 2147483647);
    state = At({0, 0, -2147483647 - 1, 0});
    ASSERT_TRUE(KeyPress(state, '2'));
    EXPECT_EQ(state.ViewZ, -2147483647 - 1);
}

// Button 1 is left, 2 right, 3 both and 4 middle; recordsPosition says whether LastMouseX and
// LastMouseY take the pointer's position.
struct DragCase {
    const char* what;
    Camera before;
    int button;
    float x, y; // pointer; the drag's last position is (100, 100)
    Camera after;
    bool recordsPosition;
};

// A drag moves a fixed 128 whatever the distance: 60 up and 1 down both give 128. Right drags
// change the height or turn by 15. Buttons 3 and 4 keep both the camera and the last position.
const DragCase kDrags[] = {
    {"left drag up goes forward one drag step", {0, 0, 0, 0}, 1, 100, 40, {0, 0, 128, 0}, true},
    {"left drag down goes back", {0, 0, 0, 0}, 1, 100, 101, {0, 0, -128, 0}, true},
    {"left drag left goes left", {0, 0, 0, 0}, 1, 20, 100, {128, 0, 0, 0}, true},
    {"left drag right goes right", {0, 0, 0, 0}, 1, 300, 100, {-128, 0, 0, 0}, true},
    {"left drag up and left does both", {0, 0, 0, 0}, 1, 90, 90, {128, 0, 128, 0}, true},
    {"right drag up lowers the height value", {0, 0, 0, 0}, 2, 100, 10, {0, 128, 0, 0}, true},
    {"right drag down raises it", {0, 0, 0, 0}, 2, 100, 110, {0, -128, 0, 0}, true},
    {"right drag left turns left", {0, 0, 0, 350}, 2, 10, 100, {0, 0, 0, 5}, true},
    {"right drag right turns right", {0, 0, 0, 0}, 2, 110, 100, {0, 0, 0, 345}, true},
    {"a pointer that stays put changes nothing", {5, 6, 7, 30}, 1, 100, 100, {5, 6, 7, 30}, true},
    {"both buttons move nothing", {5, 6, 7, 30}, 3, 10, 10, {5, 6, 7, 30}, false},
    {"the middle button moves nothing", {5, 6, 7, 30}, 4, 10, 10, {5, 6, 7, 30}, false},
};

TEST(RoomCameraTest, HeldDragsMoveOneStepPerEvent) {
    for (const DragCase& c : kDrags) {
        ViewState state = At(c.before);
        // The last position is set before MouseDown, and the cases expect it to be the one
        // compared against.
        state.LastMouseX = 100;
        state.LastMouseY = 100;
        MouseDown(state);
        // MouseMove reports true for every held drag, even those that change nothing.
        EXPECT_TRUE(MouseMove(state, c.button, c.x, c.y)) << c.what;
        ExpectCamera(state, c.after, c.what);
        EXPECT_EQ(state.MoveStep, 128) << c.what;
        EXPECT_FLOAT_EQ(state.LastMouseX, c.recordsPosition ? c.x : 100) << c.what;
        EXPECT_FLOAT_EQ(state.LastMouseY, c.recordsPosition ? c.y : 100) << c.what;
    }
}

TEST(RoomCameraTest, MovesWithoutAHeldButtonDoNothing) {
    ViewState state = At({5, 6, 7, 30});
    EXPECT_FALSE(MouseMove(state, 1, 0, 0));
    MouseDown(state);
    EXPECT_TRUE(state.MouseHeld);
    MouseUp(state);
    EXPECT_FALSE(MouseMove(state, 1, 0, 0));
    ExpectCamera(state, {5, 6, 7, 30}, "after button up");
    // A move without a held button records no position, so LastMouseX stays at the default 0.
    EXPECT_FLOAT_EQ(state.LastMouseX, 0);
}

TEST(RoomCameraTest, TheFirstMoveOfADragComparesWithWhereThePreviousDragEnded) {
    ViewState state = At({0, 0, 0, 0});
    MouseDown(state);
    // The first drag starts from the default last position (0, 0), so (50, 50) counts as down and
    // right: x and z each drop by 128.
    MouseMove(state, 1, 50, 50); // from (0, 0): down and right
    MouseUp(state);
    ExpectCamera(state, {-128, 0, -128, 0}, "first drag");
    MouseDown(state);
    // The second drag compares with (50, 50), where the first ended, so 10 up brings z back to 0
    // and leaves x.
    MouseMove(state, 1, 50, 40); // from (50, 50): up
    ExpectCamera(state, {-128, 0, 0, 0}, "second drag");
}

// Room r lies at x = r * 1000 and y = -r * 10, with floor r and ceiling -2048; rooms are numbered
// from 1.
LevelData ThreeRooms() {
    LevelData level;
    level.NumRooms = 3;
    level.Rooms.resize(3);
    for (int r = 1; r <= 3; ++r) {
        level.Rooms(r).x = r * 1000;
        level.Rooms(r).y = -r * 10;
        level.Rooms(r).floor = r;
        level.Rooms(r).ceiling = -2048;
    }
    return level;
}

TEST(RoomCameraTest, OpeningPutsTheCameraOverRoomOneAndKeepsTheTurn) {
    const LevelData level = ThreeRooms();
    ViewState state = At({7, 7, 7, 90});
    state.CurrentRoom = 3;
    state.LastMouseX = 12;
    InitialiseView(state, level);
    EXPECT_EQ(state.CurrentRoom, 1);
    // Room 1 gives x 1000 and z -10, its y; the height -1024.5 lies between its ceiling and floor.
    // The turn and the last pointer position survive.
    ExpectCamera(state, {1000, -1024.5, -10, 90}, "opened");
    EXPECT_FLOAT_EQ(state.LastMouseX, 12);

    state = At({7, 7, 7, 90});
    // With no rooms, the room number still goes back to 1 but the camera stays put.
    InitialiseView(state, LevelData{});
    EXPECT_EQ(state.CurrentRoom, 1);
    ExpectCamera(state, {7, 7, 7, 90}, "no rooms");
}

TEST(RoomCameraTest, RoomButtonsStepWithinTheRoomsAndMoveOnlyAcross) {
    const LevelData level = ThreeRooms();
    ViewState state = At({1, 2, 3, 45});
    EXPECT_FALSE(StepRoom(state, level, -1));
    ExpectCamera(state, {1, 2, 3, 45}, "< in room 1");
    EXPECT_TRUE(StepRoom(state, level, +1));
    EXPECT_EQ(state.CurrentRoom, 2);
    // Stepping sets x and z from room 2 and keeps the height 2 and the turn 45.
    ExpectCamera(state, {2000, 2, -20, 45}, "> to room 2");
    EXPECT_TRUE(StepRoom(state, level, +1));
    EXPECT_FALSE(StepRoom(state, level, +1));
    EXPECT_EQ(state.CurrentRoom, 3);
    EXPECT_TRUE(StepRoom(state, level, -1));
    ExpectCamera(state, {2000, 2, -20, 45}, "< to room 2");
    EXPECT_FALSE(StepRoom(state, LevelData{}, +1));
}

TEST(RoomCameraTest, StepsPastTheRoomsOfANewLevelLeaveTheCameraAlone) {
    // The view opened on a larger level; the level loaded since has one room.
    LevelData level = ThreeRooms();
    level.NumRooms = 1;
    level.Rooms.resize(1);
    ViewState state = At({1, 2, 3, 0});
    state.CurrentRoom = 3;
    // The step is counted although room 2 no longer exists, and the camera is not moved.
    EXPECT_TRUE(StepRoom(state, level, -1));
    EXPECT_EQ(state.CurrentRoom, 2);
    ExpectCamera(state, {1, 2, 3, 0}, "room 2 is gone");
    EXPECT_FALSE(StepRoom(state, level, +1));
}

TEST(RoomCameraTest, PositionsShowALeadingBlankWhenNotNegative) {
    // Zero and positive values get a leading blank, matching the width a minus sign takes.
    EXPECT_EQ(PositionText(30720), " 30720");
    EXPECT_EQ(PositionText(0), " 0");
    EXPECT_EQ(PositionText(-2048), "-2048");
}

} // namespace
} // namespace dov::test
