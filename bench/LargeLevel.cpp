#include "LargeLevel.h"

#include "Winding.h"

#include <array>

namespace dov::bench {

namespace {

constexpr int kRooms = 150;
constexpr int kColumns = 15;        // rooms per row of the grid
constexpr int kSpacing = 8192;      // between room origins
constexpr int kHalf = 3072;         // half the width of a room
constexpr int kHeight = 3072;       // floor to ceiling (heights point down: the ceiling is at -kHeight)
constexpr int kCells = 9;           // floor and ceiling cells per side
constexpr int kWallRows = 2;        // wall cells per column
constexpr int kSplitWallCells = 33; // wall cells drawn as two triangles; the others are quads

using P = RoomPoint;

// One room: a closed box with a grid of cells on the floor, the ceiling and the four walls.
class RoomMaker {
  public:
    explicit RoomMaker(int r) : r_(r) {}

    Room Make() {
        // Cell edges rounded one by one, so that the cells tile each side whole and the box is closed.
        const auto edge = [](int i) { return -kHalf + i * 2 * kHalf / kCells; };
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j) {
                const int x0 = edge(i), x1 = edge(i + 1), z0 = edge(j), z1 = edge(j + 1);
                Cell({{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}}, {0, 1, 0}, false);
                Cell({{{x0, -kHeight, z0}, {x1, -kHeight, z0}, {x1, -kHeight, z1}, {x0, -kHeight, z1}}},
                     {0, -1, 0}, false);
            }
        const int rise = kHeight / kWallRows;
        int wallCell = 0;
        for (int side = 0; side < 4; ++side)
            for (int i = 0; i < kCells; ++i)
                for (int j = 0; j < kWallRows; ++j) {
                    const int a0 = edge(i), a1 = edge(i + 1);
                    const int y0 = -j * rise, y1 = y0 - rise;
                    const int s = side % 2 == 0 ? kHalf : -kHalf;
                    std::array<P, 4> p;
                    P outward;
                    if (side < 2) {
                        p = {{{a0, y0, s}, {a1, y0, s}, {a1, y1, s}, {a0, y1, s}}};
                        outward = {0, 0, s};
                    } else {
                        p = {{{s, y0, a0}, {s, y0, a1}, {s, y1, a1}, {s, y1, a0}}};
                        outward = {s, 0, 0};
                    }
                    Cell(p, outward, wallCell++ < kSplitWallCells);
                }
        room_.x = (r_ - 1) % kColumns * kSpacing;
        room_.y = (r_ - 1) / kColumns * kSpacing;
        room_.floor = 0;
        room_.ceiling = -kHeight;
        room_.NumVertices = int16_t(room_.Vertices.size());
        room_.NumRectangles = int16_t(room_.Rectangles.size());
        room_.NumTriangles = int16_t(room_.Triangles.size());
        room_.NumZSectors = 8;
        room_.NumXSectors = 8;
        room_.Sectors.resize(64);
        room_.NumDataWords = 0;
        return room_;
    }

  private:
    void Cell(const std::array<P, 4>& p, const P& outward, bool split) {
        const std::array<int, 4> order = CornerOrderFacing(p, outward);
        std::array<uint16_t, 4> v{};
        for (int i = 0; i < 4; ++i) {
            const P& c = p[std::size_t(order[std::size_t(i)])];
            room_.Vertices.push_back({int16_t(c.x), int16_t(c.y), int16_t(c.z), 0});
            v[std::size_t(i)] = uint16_t(room_.Vertices.size() - 1);
        }
        if (split) {
            room_.Triangles.push_back({v[0], v[1], v[2], NextTexture()});
            room_.Triangles.push_back({v[0], v[2], v[3], NextTexture()});
        } else {
            room_.Rectangles.push_back({v[0], v[1], v[2], v[3], NextTexture()});
        }
    }

    // Every room uses a spread of the 2,000 extents.
    uint16_t NextTexture() { return uint16_t((r_ * 37 + faces_++ * 13) % 2000); }

    int r_;
    int faces_ = 0;
    Room room_;
};

} // namespace

LevelData LargeLevel() {
    LevelData level;
    level.Version = 0x20;
    level.NumTiles = 16;
    level.Tiles.resize(std::size_t(level.NumTiles) * kTileBytes);
    for (std::size_t i = 0; i < level.Tiles.size(); ++i)
        level.Tiles[i] = static_cast<uint8_t>(i * 7 + i / 256);

    // 150 rooms of 162 floor and ceiling quads, 39 wall quads and 66 wall triangles: 40,050 faces.
    level.NumRooms = kRooms;
    level.Rooms.resize(kRooms);
    for (int r = 1; r <= kRooms; ++r)
        level.Rooms(r) = RoomMaker(r).Make();

    level.NumTextureExtents = 2000;
    level.TextureExtents.resize(2000);
    for (int e = 1; e <= 2000; ++e) {
        TextureExtent& extent = level.TextureExtents(e);
        extent.Tile = uint16_t(e % 16);
        const auto x = uint8_t(e % 192), y = uint8_t(e * 3 % 192);
        extent.Corner(1) = {1, x, 1, y};
        extent.Corner(2) = {255, uint8_t(x + 63), 1, y};
        extent.Corner(3) = {255, uint8_t(x + 63), 255, uint8_t(y + 63)};
        extent.Corner(4) = {1, x, 255, uint8_t(y + 63)};
    }
    level.NumMeshPointers = 1;
    level.MeshPointers.resize(1);
    for (std::size_t i = 0; i < level.Palette.size(); ++i)
        level.Palette[i] = {uint8_t(i % 64), uint8_t(i / 4), uint8_t(63 - i % 64)};
    return level;
}

} // namespace dov::bench
