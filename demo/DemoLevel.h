#pragma once
// A level made in code that looks like a place: a small building of textured rooms (a hall, corridors, a
// stairwell up to a second storey, a pool hall marked water-filled, offices, a library, a gallery, a
// workshop, a store) with its own pictures and palette. The same options give the same level, byte for
// byte; more rooms give a larger building of the same kind.
#include "LevelData.h"

#include <cstdint>

namespace dov {

struct DemoOptions {
    uint32_t seed = 1; // varies sizes, placement and the grain of the pictures
    int rooms = 12;    // kDemoMinRooms .. kDemoMaxRooms
};

constexpr int kDemoMinRooms = 1;
constexpr int kDemoMaxRooms = 1000;

// The demo level; rooms outside the allowed range are clamped into it. Every count matches its list, and
// the level reads back from its own file unchanged.
LevelData MakeDemoLevel(const DemoOptions& options = {});

} // namespace dov
