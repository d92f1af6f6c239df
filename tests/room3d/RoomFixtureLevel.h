#pragma once
// Levels for the 3D view's tests. The camera of a fresh view stands at room 1's origin at height 0,
// looking along the second horizontal axis; a square of 1024 x 1024 units put 1024 units ahead fills the
// middle of the 480 x 360 picture, columns 84..396 and rows 24..336.
#include "LevelBuilder.h"
#include "Winding.h"

#include <array>

namespace dov::test {

// Palette entries of the test page and the colours they show (components x 4).
struct TexelColour {
    uint8_t index;
    uint8_t r, g, b;
};
constexpr TexelColour kTopLeft{1, 63, 0, 32};
constexpr TexelColour kTopRight{2, 0, 63, 0};
constexpr TexelColour kBottomLeft{3, 0, 0, 63};
constexpr TexelColour kBottomRight{4, 63, 63, 0};
constexpr TexelColour kGrey{5, 32, 32, 32};

// Page 1 (stored tile 0): an 8 x 8 square at the top left in four colour quarters (extent 1), and a
// 48 x 32 grey rectangle at (100, 100) (extent 2).
inline void AddTestPage(LevelDesc& level) {
    level.AddTile([](int x, int y) -> uint8_t {
        if (x < 8 && y < 8)
            return y < 4 ? (x < 4 ? kTopLeft.index : kTopRight.index)
                         : (x < 4 ? kBottomLeft.index : kBottomRight.index);
        if (x >= 100 && x < 148 && y >= 100 && y < 132)
            return kGrey.index;
        return 0;
    });
    for (const TexelColour& c : {kTopLeft, kTopRight, kBottomLeft, kBottomRight, kGrey})
        level.SetPaletteEntry(c.index + 1, c.r, c.g, c.b);
    level.TextureExtents.Items = {RectExtent(0, 0, 0, 7, 7), RectExtent(0, 100, 100, 147, 131)};
}

// The four corners of the square ahead, as room vertices 0..3: top right, top left, bottom left, bottom
// right as the picture shows them (the first horizontal axis runs to the left of the picture).
inline std::vector<RoomVertex> SquareAhead(int16_t half = 512, int16_t distance = 1024) {
    return {{int16_t(-half), int16_t(-half), distance, 0},
            {half, int16_t(-half), distance, 0},
            {half, half, distance, 0},
            {int16_t(-half), half, distance, 0}};
}

// Corners in this order turn counter-clockwise on screen: the face is seen.
constexpr Face4 FrontQuad(uint16_t texture = 0) {
    return {0, 1, 2, 3, texture};
}
// The same square turning clockwise: culled.
constexpr Face4 BackQuad(uint16_t texture = 0) {
    return {0, 3, 2, 1, texture};
}

inline RoomDesc RoomWith(std::vector<Face4> quads, std::vector<Face3> triangles = {}) {
    RoomDesc room;
    room.Vertices.Items = SquareAhead();
    room.Rectangles.Items = std::move(quads);
    room.Triangles.Items = std::move(triangles);
    return room;
}

// One page, two extents, room 1 with the square ahead facing the camera on extent 1.
inline LevelDesc SquareLevel() {
    LevelDesc level;
    AddTestPage(level);
    level.Rooms.Items = {RoomWith({FrontQuad()})};
    return level;
}

using BoxPoint = RoomPoint;

// A box room of size x height x size at origin (ox, oz): each wall split in two halves, one a quad and
// one two triangles; textures cycle through both extents, numbers past the extents (white) and one face
// with a vertex the room does not have. With openAhead the wall on the far side along the second
// horizontal axis (+z) leaves out its quad: an opening of half the wall, from one side up to the middle.
inline RoomDesc BoxRoom(int32_t ox, int32_t oz, int16_t size, int16_t height, bool openAhead = false) {
    RoomDesc room;
    room.x = ox;
    room.y = oz;
    uint16_t texture = 0;
    auto nextTexture = [&] { return uint16_t(texture++ % 5); }; // 0, 1: extents; 2..4: white
    auto addWall = [&](std::array<BoxPoint, 4> corners, BoxPoint outward, bool open = false) {
        // The view shows the face from inside the box: its normal points out, away from a camera inside.
        const std::array<int, 4> order = CornerOrderFacing(corners, outward);
        const int16_t base = int16_t(room.Vertices.Items.size());
        for (int i : order)
            room.Vertices.Items.push_back(
                {int16_t(corners[i].x), int16_t(corners[i].y), int16_t(corners[i].z), 0});
        // The wall's first half (corners 0, 1 and the middles) as a quad, the second as two triangles.
        const auto mid = [&](int from, int to) {
            const RoomVertex& a = room.Vertices.Items[std::size_t(base + from)];
            const RoomVertex& b = room.Vertices.Items[std::size_t(base + to)];
            room.Vertices.Items.push_back(
                {int16_t((a.x + b.x) / 2), int16_t((a.y + b.y) / 2), int16_t((a.z + b.z) / 2), 0});
            return uint16_t(room.Vertices.Items.size() - 1);
        };
        const uint16_t v0 = uint16_t(base), v1 = uint16_t(base + 1), v2 = uint16_t(base + 2),
                       v3 = uint16_t(base + 3);
        const uint16_t m12 = mid(1, 2), m30 = mid(3, 0);
        const Face4 quad{v0, v1, m12, m30, nextTexture()};
        if (!open)
            room.Rectangles.Items.push_back(quad);
        room.Triangles.Items.push_back({m30, m12, v2, nextTexture()});
        room.Triangles.Items.push_back({m30, v2, v3, nextTexture()});
    };
    const int s = size / 2;
    const int h = -height;
    addWall({{{-s, 0, s}, {s, 0, s}, {s, h, s}, {-s, h, s}}}, {0, 0, 1}, openAhead);
    addWall({{{-s, 0, -s}, {s, 0, -s}, {s, h, -s}, {-s, h, -s}}}, {0, 0, -1});
    addWall({{{s, 0, -s}, {s, 0, s}, {s, h, s}, {s, h, -s}}}, {1, 0, 0});
    addWall({{{-s, 0, -s}, {-s, 0, s}, {-s, h, s}, {-s, h, -s}}}, {-1, 0, 0});
    addWall({{{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}}}, {0, 1, 0});
    addWall({{{-s, h, -s}, {s, h, -s}, {s, h, s}, {-s, h, s}}}, {0, -1, 0});
    // A face naming a vertex past the room's list: left out by both drawings.
    room.Rectangles.Items.push_back({0, 1, 2, uint16_t(room.Vertices.Items.size()), 0});
    return room;
}

} // namespace dov::test
