#pragma once
// Filling one room's vertex, face and sprite lists. Faces are given by their corners as a person standing
// in the room sees them, top right first, which is both the order in which the 3D view maps an extent
// onto a quad (top right, top left, bottom left, bottom right) and a counter-clockwise turn on screen, so
// every face shows its front to the room and its extent upright.
//
// Coordinates are level units relative to the room origin; y is a level height, growing downwards.
#include "LevelData.h"

#include <map>
#include <tuple>

namespace dov::demo {

struct Point {
    int x = 0, y = 0, z = 0;
};

class RoomBuilder {
  public:
    explicit RoomBuilder(Room& room) : room_(room) {}

    void Quad(Point topRight, Point topLeft, Point bottomLeft, Point bottomRight, uint16_t extent);
    // A triangle showing the lower left half of its extent: corners top left, bottom left, bottom right.
    void Triangle(Point topLeft, Point bottomLeft, Point bottomRight, uint16_t extent);

    // A vertical panel seen from the side the wall faces: its left and right ends (x, z) as seen from
    // there, from height top down to height bottom.
    void Wall(int leftX, int leftZ, int rightX, int rightZ, int top, int bottom, uint16_t extent);
    // A horizontal rectangle x0..x1, z0..z1 at height y, seen from above.
    void Floor(int x0, int z0, int x1, int z1, int y, uint16_t extent);
    // The same rectangle as two triangles, seen from above. Split from top left to bottom right as seen,
    // first is the lower left half and second the upper right; split the other way, first is the upper
    // left half and second the lower right.
    void FloorTriangles(int x0, int z0, int x1, int z1, int y, bool otherDiagonal, uint16_t first,
                        uint16_t second);
    // A horizontal rectangle seen from below.
    void Ceiling(int x0, int z0, int x1, int z1, int y, uint16_t extent);

    // A sprite standing on a vertex of its own.
    void Sprite(Point at, int16_t texture);

    // Sets the counts and the stored geometry size from the lists.
    void Finish();

  private:
    uint16_t Vertex(const Point& p);

    Room& room_;
    std::map<std::tuple<int, int, int>, uint16_t> numbers_;
};

} // namespace dov::demo
