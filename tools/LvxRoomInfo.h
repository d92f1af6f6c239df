#pragma once
// lvxtool info --rooms: what scripts need to find a room, per room.
#include "LevelData.h"

#include <QJsonObject>
#include <array>
#include <cstdint>
#include <optional>

namespace dov::tool {

// Where a room vertex lies in the level: the room origin plus the vertex's offset on the two horizontal
// axes, the vertex's own height (the 3D view draws the same point with every axis negated).
std::array<int64_t, 3> WorldPosition(const Room& room, const RoomVertex& vertex);

struct RoomBounds {
    std::array<int64_t, 3> Min{}; // x, y (height), z
    std::array<int64_t, 3> Max{};
};
// The smallest box around the room's vertices in level coordinates; nothing for a room without vertices.
std::optional<RoomBounds> VertexBounds(const Room& room);

// The room's origin, heights, every count its record holds and its vertex bounds ("bounds": null for a
// room without vertices). number is the 1-based room number.
QJsonObject RoomDetails(const Room& room, int number);

} // namespace dov::tool
