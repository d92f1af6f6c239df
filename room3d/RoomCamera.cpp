// The camera of the 3D view: what opening resets, and the fixed steps of keys, drags and room buttons.
#include "NumberText.h"
#include "view3DRoombas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dov::view3DRoombas {

namespace {

constexpr double kPi = 3.141592654;
// A key moves or lifts the camera 512 units, a drag 128; keys and drags both turn 15 degrees.
constexpr int16_t kKeyStep = 512;
constexpr int16_t kDragStep = 128;
constexpr int16_t kTurnStep = 15;

// ViewZ after a move: the nearest whole number, halves to even, held inside its 32 bits.
int32_t RoundZ(double value) {
    // Example: 2.5 rounds to 2, 3.5 to 4. A result beyond the 32-bit range is held at its limit
    // instead of wrapping.
    const int64_t rounded = RoundHalfEven(value);
    return int32_t(std::clamp<int64_t>(rounded, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// A move of MoveStep along angle (radians): ahead when sign is +1, behind when -1. ViewZ first.
void MoveAlong(ViewState& state, double angle, int sign) {
    const double step = state.MoveStep;
    // Only ViewZ is rounded; ViewX keeps its fraction. Example: ViewAngle 90, step 512 forward:
    // ViewZ changes by a cosine near 0, which rounds away, and ViewX gains 512.
    if (sign > 0)
        state.ViewZ = RoundZ(step * std::cos(angle) + state.ViewZ);
    else
        state.ViewZ = RoundZ(state.ViewZ - step * std::cos(angle));
    state.ViewX = state.ViewX + sign * step * std::sin(angle);
}

void Forward(ViewState& state) {
    MoveAlong(state, state.ViewAngleRad, +1);
}
void Back(ViewState& state) {
    MoveAlong(state, state.ViewAngleRad, -1);
}
void Left(ViewState& state) {
    // A quarter turn gives a sideways step; Right takes the same direction behind.
    MoveAlong(state, state.ViewAngleRad + kPi / 2, +1);
}
void Right(ViewState& state) {
    MoveAlong(state, state.ViewAngleRad + kPi / 2, -1);
}

// Turns by degrees, keeping the angle within 0..360.
void Turn(ViewState& state, int degrees) {
    int angle = state.ViewAngle + degrees;
    // One wrap suffices while degrees is within ±360. Example: 350 + 15 = 365 becomes 5; 0 - 15
    // becomes 345; exactly 360 is kept.
    if (angle < 0)
        angle += 360;
    else if (angle > 360)
        angle -= 360;
    state.ViewAngle = int16_t(angle);
}

void PrepareMove(ViewState& state, int16_t step) {
    // The moves read ViewAngleRad and MoveStep, so this runs before any of them, as KeyPress and
    // MouseMove do.
    state.ViewAngleRad = kPi / 180 * state.ViewAngle;
    state.MoveStep = step;
}

void LeftDrag(ViewState& state, float x, float y) {
    // Each axis that changed gives one fixed step, however far the mouse went; a diagonal gives
    // two.
    if (y < state.LastMouseY)
        Forward(state);
    if (y > state.LastMouseY)
        Back(state);
    if (x < state.LastMouseX)
        Left(state);
    if (x > state.LastMouseX)
        Right(state);
}

void RightDrag(ViewState& state, float x, float y) {
    if (y < state.LastMouseY)
        state.ViewY = state.ViewY + kDragStep;
    if (y > state.LastMouseY)
        state.ViewY = state.ViewY - kDragStep;
    if (x < state.LastMouseX)
        Turn(state, kTurnStep);
    if (x > state.LastMouseX)
        Turn(state, -kTurnStep);
}

} // namespace

void InitialiseView(ViewState& state, const LevelData& level) {
    // CurrentRoom becomes 1 even when the level has no room 1; the camera then stays where it was.
    state.CurrentRoom = 1;
    if (!level.Rooms.contains(1))
        return;
    const Room& room = level.Rooms(1);
    state.ViewX = room.x;
    state.ViewZ = room.y;
    // Example: ceiling 0 and floor -2048 give 1024.
    state.ViewY = (double(room.ceiling) - double(room.floor)) / 2;
}

bool KeyPress(ViewState& state, QChar key) {
    // Unknown keys still refresh the move values and return false.
    PrepareMove(state, kKeyStep);
    switch (key.unicode()) {
    case '+':
        state.ViewY = state.ViewY - kKeyStep;
        return true;
    case '-':
        state.ViewY = state.ViewY + kKeyStep;
        return true;
    case '4':
        Left(state);
        return true;
    case '6':
        Right(state);
        return true;
    case '8':
        Forward(state);
        return true;
    case '2':
        Back(state);
        return true;
    case '7':
        Turn(state, kTurnStep);
        return true;
    case '9':
        Turn(state, -kTurnStep);
        return true;
    default:
        return false;
    }
}

std::optional<QChar> ShiftedKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!(modifiers & Qt::ShiftModifier))
        return std::nullopt;
    // A throwaway ViewState checks whether the text's first character is already a key KeyPress
    // handles; if so, none is returned, and the camera is untouched by the check.
    if (!text.isEmpty()) {
        ViewState probe;
        if (KeyPress(probe, text.at(0)))
            return std::nullopt;
    }
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_2:
    case Qt::Key_4:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
        // Qt's key values for the digits equal their character codes.
        return QChar(char(key));
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return keypad ? std::optional(QChar(char(key))) : std::nullopt;
    default:
        break;
    }
    // Keypad navigation keys map to the digits at the same place on the pad.
    if (!keypad)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Up:
        return QChar('8');
    case Qt::Key_Down:
        return QChar('2');
    case Qt::Key_Left:
        return QChar('4');
    case Qt::Key_Right:
        return QChar('6');
    case Qt::Key_Home:
        return QChar('7');
    case Qt::Key_PageUp:
        return QChar('9');
    default:
        return std::nullopt;
    }
}

void MouseDown(ViewState& state) {
    state.MouseHeld = true;
}
void MouseUp(ViewState& state) {
    state.MouseHeld = false;
}

bool MouseMove(ViewState& state, int button, float x, float y) {
    if (!state.MouseHeld)
        return false;
    PrepareMove(state, kDragStep);
    // Any other button value, such as 3 for left and right held, claims the move but neither moves
    // nor updates the last position.
    if (button != 1 && button != 2)
        return true;
    if (button == 1)
        LeftDrag(state, x, y);
    else
        RightDrag(state, x, y);
    // The next move is compared with this position.
    state.LastMouseY = y;
    state.LastMouseX = x;
    return true;
}

void StartLook(ViewState& state, float x, float y) {
    state.LookX = x;
    state.LookY = y;
}

void Look(ViewState& state, float x, float y) {
    constexpr double kPixelsPerDegree = 4;
    // Whole degrees at 4 pixels each: a 6-pixel move left gives 1.5, rounded to 2. LookX resets
    // only on a turn, so smaller moves add up.
    const int turn = int(std::lround((state.LookX - x) / kPixelsPerDegree));
    const double pitch = (state.LookY - y) / kPixelsPerDegree;
    if (turn != 0) {
        // The double modulo also wraps negatives: -3 becomes 357.
        state.ViewAngle = int16_t(((state.ViewAngle + turn) % 360 + 360) % 360);
        state.LookX = x;
    }
    state.ViewPitch = std::clamp(state.ViewPitch + pitch, -89.0, 89.0);
    state.LookY = y;
}

bool StepRoom(ViewState& state, const LevelData& level, int delta) {
    // Rooms run 1 to NumRooms. EnterRoom's result is not checked, so CurrentRoom advances to a
    // number with no room and the camera stays put.
    const bool canStep = delta < 0 ? state.CurrentRoom > 1 : state.CurrentRoom < level.NumRooms;
    if (!canStep)
        return false;
    state.CurrentRoom = int16_t(state.CurrentRoom + (delta < 0 ? -1 : 1));
    EnterRoom(state, level, state.CurrentRoom);
    return true;
}

bool EnterRoom(ViewState& state, const LevelData& level, int16_t room) {
    if (!level.Rooms.contains(room))
        return false;
    // Only position and room change; height, angle and pitch are kept.
    state.CurrentRoom = room;
    state.ViewX = level.Rooms(room).x;
    state.ViewZ = level.Rooms(room).y;
    return true;
}

} // namespace dov::view3DRoombas
