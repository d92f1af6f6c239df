/*
 * Maps Qt keys to flight moves and turns the time keys are held into camera motion. Each move
 * records the time up to which it has been applied. Press, Release, ReleaseAll and SetFast each
 * call Advance first, so that the time before a change is applied with the old keys and speed.
 * Advance sets opposite moves against each other and carries fractions of ViewZ and of degrees
 * between calls.
 */
#include "Flight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dov {

std::optional<FlightMove> FlightKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_W:
        return FlightMove::Forward;
    case Qt::Key_Down:
    case Qt::Key_S:
        return FlightMove::Back;
    case Qt::Key_A:
        return FlightMove::Left;
    case Qt::Key_D:
        return FlightMove::Right;
    case Qt::Key_Left:
    case Qt::Key_Q:
        return FlightMove::TurnLeft;
    case Qt::Key_Right:
    case Qt::Key_E:
        return FlightMove::TurnRight;
    case Qt::Key_PageUp:
        return FlightMove::Rise;
    case Qt::Key_PageDown:
        return FlightMove::Sink;
    default:
        return std::nullopt;
    }
}

bool Flight::Press(ViewState& state, FlightMove move, double now) {
    Held& held = At(move);
    // A key repeat: nothing changes, and false tells the caller that no new move began.
    if (held.Down)
        return false;
    // Applies the other keys up to now first; this key then counts from now.
    Advance(state, now);
    held = {true, now};
    return true;
}

void Flight::Release(ViewState& state, FlightMove move, double now) {
    if (!At(move).Down)
        return;
    Advance(state, now);
    At(move).Down = false;
}

void Flight::ReleaseAll(ViewState& state, double now) {
    Advance(state, now);
    for (Held& held : held_)
        held.Down = false;
}

void Flight::SetFast(ViewState& state, bool fast, double now) {
    Advance(state, now);
    fast_ = fast;
}

bool Flight::Moving() const {
    return std::any_of(held_.begin(), held_.end(), [](const Held& held) { return held.Down; });
}

bool Flight::Advance(ViewState& state, double now) {
    // Seconds each move was held since it was last applied.
    std::array<double, 8> seconds{};
    bool any = false;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!held_[i].Down)
            continue;
        // Never negative, even when now is earlier than the time already applied; Since never
        // moves back.
        seconds[i] = std::max(0.0, now - held_[i].Since);
        held_[i].Since = std::max(held_[i].Since, now);
        any = true;
    }
    if (!any)
        return false;
    const double factor = fast_ ? kFastFactor : 1;
    // Opposite keys cancel. For example, Forward held 1 s and Back 0.25 s give 0.75 s × 2048 =
    // 1536 units, and four times that with Shift.
    auto span = [&](FlightMove plus, FlightMove minus) {
        return (seconds[std::size_t(plus)] - seconds[std::size_t(minus)]) * factor;
    };
    const double ahead = span(FlightMove::Forward, FlightMove::Back) * kMoveSpeed;
    const double aside = span(FlightMove::Left, FlightMove::Right) * kMoveSpeed;
    const double rise = span(FlightMove::Rise, FlightMove::Sink) * kMoveSpeed;
    const double turn = span(FlightMove::TurnLeft, FlightMove::TurnRight) * kTurnSpeed;

    // The moves along the view direction as it was at the start of the span, as the step keys move.
    const double angle = (state.ViewAngle + turnRest_) * std::numbers::pi / 180;
    const double dz = ahead * std::cos(angle) + aside * std::cos(angle + std::numbers::pi / 2);
    const double dx = ahead * std::sin(angle) + aside * std::sin(angle + std::numbers::pi / 2);
    state.ViewX += dx;
    // ViewZ is whole, so the rest is kept in zRest_. For example, 100 + 0.7 rounds to 101 and
    // leaves -0.3 for the next call.
    const double z = double(state.ViewZ) + zRest_ + dz;
    const double whole = std::clamp(std::round(z), double(std::numeric_limits<int32_t>::min()),
                                    double(std::numeric_limits<int32_t>::max()));
    state.ViewZ = int32_t(whole);
    zRest_ = std::clamp(z - whole, -0.5, 0.5);
    state.ViewY -= rise;

    // For example, 359 + 1.6 = 360.6 rounds to 361, keeps -0.4, and gives angle 1.
    const double degrees = state.ViewAngle + turnRest_ + turn;
    const double wholeDegrees = std::round(degrees);
    turnRest_ = degrees - wholeDegrees;
    // Adding 360 after the remainder turns negative angles around, so -3 becomes 357.
    state.ViewAngle = int16_t((int64_t(wholeDegrees) % 360 + 360) % 360);
    return true;
}

} // namespace dov
