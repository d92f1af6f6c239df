#include "LargeLevel.h"

namespace dov::bench {

LevelData LargeLevel() {
    LevelData level;
    level.Version = 0x20;
    level.NumTiles = 16;
    level.Tiles.resize(std::size_t(level.NumTiles) * kTileBytes);
    for (std::size_t i = 0; i < level.Tiles.size(); ++i)
        level.Tiles[i] = static_cast<uint8_t>(i * 7 + i / 256);

    constexpr int rooms = 150, quadsPerRoom = 180, trisPerRoom = 87; // 150 x 267 = 40,050 faces
    level.NumRooms = rooms;
    level.Rooms.resize(rooms);
    for (int r = 1; r <= rooms; ++r) {
        Room& room = level.Rooms(r);
        room.x = r * 1024;
        room.y = r * 512;
        room.NumVertices = 200;
        room.Vertices.resize(room.NumVertices);
        for (int v = 1; v <= room.NumVertices; ++v)
            room.Vertices(v) = {int16_t(v * 16), int16_t(-v), int16_t(v * 8), int16_t(v)};
        room.NumRectangles = quadsPerRoom;
        room.Rectangles.resize(quadsPerRoom);
        for (int f = 1; f <= quadsPerRoom; ++f)
            room.Rectangles(f) = {uint16_t(f % 200), uint16_t((f + 1) % 200), uint16_t((f + 2) % 200),
                                  uint16_t((f + 3) % 200), uint16_t(f % 2000)};
        room.NumTriangles = trisPerRoom;
        room.Triangles.resize(trisPerRoom);
        for (int f = 1; f <= trisPerRoom; ++f)
            room.Triangles(f) = {uint16_t(f % 200), uint16_t((f + 5) % 200), uint16_t((f + 9) % 200),
                                 uint16_t(f * 3 % 2000)};
        room.NumZSectors = 8;
        room.NumXSectors = 8;
        room.Sectors.resize(64);
        room.NumDataWords = 0;
    }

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
