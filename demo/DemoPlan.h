#pragma once
// The floor plan of the demo building: rooms as boxes on a grid of 1024-unit sectors, stacked in storeys
// of 2048 units, joined by doorways in the walls they share. The first rooms are always a hall, a
// corridor, a pool hall, an office and a stairwell up to a landing; further rooms grow from them.
#include <cstdint>
#include <vector>

namespace dov::demo {

enum class RoomKind : uint8_t { Hall, Corridor, Pool, Stairwell, Office, Library, Gallery, Workshop, Store };
// The walls of a box; south is the side of the lowest second horizontal coordinate.
enum class Side : uint8_t { South, East, North, West };

constexpr int kStoreys = 4;
constexpr int kSector = 1024;       // level units a sector
constexpr int kStoreyHeight = 2048; // level units a storey

// A rectangle of sectors: x0..x1 on the first horizontal axis, z0..z1 on the second, ends excluded.
struct Box {
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    int Width() const { return x1 - x0; }
    int Depth() const { return z1 - z0; }
};

struct PlannedRoom {
    RoomKind kind = RoomKind::Office;
    Box box;
    int storey = 0;  // the lowest storey the room stands on
    int storeys = 1; // storeys it is high
};

// A doorway one sector wide in the wall of room a on side, shared with room b, at the sector along that
// wall (a first-axis sector for south and north walls, a second-axis one for east and west) and on a
// storey of both rooms.
struct PlannedDoor {
    int a = 0, b = 0;
    Side side = Side::South;
    int along = 0;
    int storey = 0;
};

struct BuildingPlan {
    std::vector<PlannedRoom> rooms;
    std::vector<PlannedDoor> doors;
};

// A building of the given number of rooms (at least 1); the same seed gives the same plan.
BuildingPlan PlanBuilding(int rooms, uint32_t seed);

// The side of room b that a door on side of room a is in.
Side Opposite(Side side);

} // namespace dov::demo
