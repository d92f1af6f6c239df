#pragma once
// Smooth flight of the 3D view's camera: while a movement key is held the camera moves at a speed in
// units (or degrees) per second, from the moment of the press to the moment of the release, whatever
// the key repeat rate and however many frames are drawn in between. The step keys of the view (8, 2, 4,
// 6, 7, 9, +, -) keep their fixed steps; these keys come in addition.
//
// | key                  | while held                     |
// |----------------------|--------------------------------|
// | Up, W / Down, S      | forward / back                 |
// | A / D                | left / right (sideways)        |
// | Left, Q / Right, E   | turn left / turn right         |
// | Page Up / Page Down  | rise / sink                    |
// | Shift with any       | four times as fast             |
#include "ViewState.h"

#include <Qt>
#include <array>
#include <optional>

namespace dov {

enum class FlightMove { Forward, Back, Left, Right, TurnLeft, TurnRight, Rise, Sink };

// The move of a key (Qt key code); none for keys that are not flight keys.
std::optional<FlightMove> FlightKey(int key);

class Flight {
  public:
    static constexpr double kMoveSpeed = 2048; // units per second, forward, sideways, up and down
    static constexpr double kTurnSpeed = 90;   // degrees per second
    static constexpr double kFastFactor = 4;   // with Shift held

    // A key went down at now (seconds on a steady clock). A key already held (a repeat) changes nothing.
    // Returns true when the key starts a move.
    bool Press(ViewState& state, FlightMove move, double now);
    // The key came up at now: the camera moves up to now, then the key's move stops.
    void Release(ViewState& state, FlightMove move, double now);
    // Every key stops (the view lost the keyboard): the camera moves up to now first.
    void ReleaseAll(ViewState& state, double now);
    // Shift went down or up at now: the moves so far at the old speed, the next at the new.
    void SetFast(ViewState& state, bool fast, double now);
    // Moves the camera by what the held keys did since they were last applied, up to now. True while a
    // key is held (another frame is wanted).
    bool Advance(ViewState& state, double now);
    bool Moving() const;

  private:
    struct Held {
        bool Down = false;
        double Since = 0; // applied up to this time
    };
    Held& At(FlightMove move) { return held_[std::size_t(move)]; }

    std::array<Held, 8> held_{};
    bool fast_ = false;
    double turnRest_ = 0; // degrees turned and not yet a whole degree of ViewAngle
    double zRest_ = 0;    // units moved on the second axis not yet in the whole ViewZ
};

} // namespace dov
