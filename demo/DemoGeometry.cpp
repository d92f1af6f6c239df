#include "DemoGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace dov::demo {

uint16_t RoomBuilder::Vertex(const Point& p) {
    const auto key = std::tuple{p.x, p.y, p.z};
    if (const auto found = numbers_.find(key); found != numbers_.end())
        return found->second;
    // Brighter towards the middle of the room, as under a ceiling light.
    const auto lighting = int16_t(std::clamp(7000 - (std::abs(p.x) + std::abs(p.z)) / 8, 1500, 8191));
    room_.Vertices.push_back({int16_t(p.x), int16_t(p.y), int16_t(p.z), lighting});
    const auto number = uint16_t(room_.Vertices.size() - 1);
    numbers_.emplace(key, number);
    return number;
}

void RoomBuilder::Quad(Point topRight, Point topLeft, Point bottomLeft, Point bottomRight, uint16_t extent) {
    room_.Rectangles.push_back(
        {Vertex(topRight), Vertex(topLeft), Vertex(bottomLeft), Vertex(bottomRight), extent});
}

void RoomBuilder::Triangle(Point topLeft, Point bottomLeft, Point bottomRight, uint16_t extent) {
    room_.Triangles.push_back({Vertex(topLeft), Vertex(bottomLeft), Vertex(bottomRight), extent});
}

void RoomBuilder::Wall(int leftX, int leftZ, int rightX, int rightZ, int top, int bottom, uint16_t extent) {
    Quad({rightX, top, rightZ}, {leftX, top, leftZ}, {leftX, bottom, leftZ}, {rightX, bottom, rightZ},
         extent);
}

// Seen from above with the second axis pointing up the screen, the first axis runs to the left.
void RoomBuilder::Floor(int x0, int z0, int x1, int z1, int y, uint16_t extent) {
    Quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, extent);
}

void RoomBuilder::FloorTriangles(int x0, int z0, int x1, int z1, int y, bool otherDiagonal, uint16_t first,
                                 uint16_t second) {
    const Point topRight{x0, y, z1}, topLeft{x1, y, z1}, bottomLeft{x1, y, z0}, bottomRight{x0, y, z0};
    // Every triangle keeps the counter-clockwise turn of top left, bottom left, bottom right; the halves
    // that are not the lower left one show their extent turned.
    if (otherDiagonal) {
        Triangle(topLeft, bottomLeft, topRight, first);
        Triangle(bottomLeft, bottomRight, topRight, second);
    } else {
        Triangle(topLeft, bottomLeft, bottomRight, first);
        Triangle(bottomRight, topRight, topLeft, second);
    }
}

// Seen from below with the second axis pointing up the screen, the first axis runs to the right.
void RoomBuilder::Ceiling(int x0, int z0, int x1, int z1, int y, uint16_t extent) {
    Quad({x1, y, z1}, {x0, y, z1}, {x0, y, z0}, {x1, y, z0}, extent);
}

void RoomBuilder::Sprite(Point at, int16_t texture) {
    room_.Sprites.push_back({int16_t(Vertex(at)), texture});
}

void RoomBuilder::Finish() {
    room_.NumVertices = int16_t(room_.Vertices.size());
    room_.NumRectangles = int16_t(room_.Rectangles.size());
    room_.NumTriangles = int16_t(room_.Triangles.size());
    room_.NumSprites = int16_t(room_.Sprites.size());
    // Words of the lists from the vertex count to the last sprite, each count being one word.
    room_.NumDataWords = uint32_t(4 + room_.Vertices.size() * 4 + room_.Rectangles.size() * 5 +
                                  room_.Triangles.size() * 4 + room_.Sprites.size() * 2);
}

} // namespace dov::demo
