// The demo level: it reads back from its own file and saves byte-identical, every count matches its
// list, every stored number names something that exists, the building hangs together, and one seed
// always gives the same bytes.
#include "DemoLevel.h"

#include "LevelFile.h"

#include <gtest/gtest.h>
#include <map>
#include <queue>
#include <set>

namespace dov {
namespace {

struct DemoCase {
    const char* name;
    DemoOptions options;
};

void PrintTo(const DemoCase& c, std::ostream* out) {
    *out << c.name;
}

const DemoCase kCases[] = {
    {"default", {}}, {"seed 7", {7, 12}}, {"one room", {3, 1}}, {"150 rooms", {2, 150}}};

class DemoLevelTest : public testing::TestWithParam<DemoCase> {
  protected:
    const LevelData& Level() {
        if (!made_) {
            level_ = MakeDemoLevel(GetParam().options);
            made_ = true;
        }
        return level_;
    }

  private:
    LevelData level_;
    bool made_ = false;
};

LevelData Parsed(const std::vector<uint8_t>& bytes) {
    LevelData parsed;
    const std::optional<LevelError> error = ParseLevel(bytes.data(), bytes.size(), parsed);
    EXPECT_FALSE(error) << "at byte " << error->offset << ": " << error->message;
    return parsed;
}

TEST_P(DemoLevelTest, ReadsBackAndSavesByteIdentical) {
    const LevelData& level = Level();
    const std::vector<uint8_t> bytes = SerializeLevel(level);
    const LevelData parsed = Parsed(bytes);
    EXPECT_EQ(SerializeLevel(parsed), bytes);
    // Everything made in memory is what the file gives back; the mesh block's bytes exist only in the file.
    EXPECT_EQ(parsed.MeshBlock.size(), 2u * level.NumMeshDataWords);
    LevelData withBlock = level;
    withBlock.MeshBlock = parsed.MeshBlock;
    EXPECT_TRUE(parsed == withBlock);
}

TEST_P(DemoLevelTest, EveryCountMatchesItsList) {
    const LevelData& l = Level();
    EXPECT_EQ(l.Tiles.size(), std::size_t(l.NumTiles) * kTileBytes);
    EXPECT_EQ(l.NumRooms, l.Rooms.size());
    EXPECT_EQ(int(l.NumTextureExtents), l.TextureExtents.size());
    EXPECT_EQ(int(l.NumSpriteTextures), l.SpriteTextures.size());
    EXPECT_EQ(l.NumTextureAnims, l.TextureAnims.size());
    uint32_t animWords = 1;
    for (const TextureAnim& anim : l.TextureAnims) {
        EXPECT_EQ(anim.LastIndex + 1, anim.ExtentIndices.size());
        animWords += 1 + uint32_t(anim.ExtentIndices.size());
    }
    EXPECT_EQ(l.NumAnimTextureWords, animWords);
    EXPECT_EQ(int(l.NumMeshPointers), l.MeshPointers.size());
    EXPECT_EQ(l.Meshes.size(), l.MeshPointers.size());
    for (const auto& [slot, m] : l.Meshes) {
        EXPECT_EQ(m.NumVertices, m.Vertices.size());
        EXPECT_EQ(m.NumVectors > 0 ? m.NumVectors : 0, m.Vectors.size());
        EXPECT_EQ(m.NumVectors < 0 ? -m.NumVectors : 0, m.Values.size());
        EXPECT_EQ(m.NumRects1, m.Rects1.size());
        EXPECT_EQ(m.NumTris1, m.Tris1.size());
        EXPECT_EQ(m.NumRects2, m.Rects2.size());
        EXPECT_EQ(m.NumTris2, m.Tris2.size());
    }
    for (const Room& r : l.Rooms) {
        EXPECT_EQ(r.NumVertices, r.Vertices.size());
        EXPECT_EQ(r.NumRectangles, r.Rectangles.size());
        EXPECT_EQ(r.NumTriangles, r.Triangles.size());
        EXPECT_EQ(r.NumSprites, r.Sprites.size());
        EXPECT_EQ(r.NumPortals, r.Portals.size());
        EXPECT_EQ(r.NumXSectors * r.NumZSectors, r.Sectors.size());
        EXPECT_EQ(r.NumRoomRecords1, r.RoomRecords1.size());
        EXPECT_EQ(r.NumRoomRecords2, r.RoomRecords2.size());
        // The stored geometry size: the four counts and the records from the vertices to the sprites.
        EXPECT_EQ(r.NumDataWords,
                  4u + 4u * r.NumVertices + 5u * r.NumRectangles + 4u * r.NumTriangles + 2u * r.NumSprites);
    }
    // Every list the building does not use is empty and counted so.
    EXPECT_EQ(l.NumWordList1 + l.NumRecordList1 + l.NumRecordList10 + l.NumRecordList14 + l.NumLongList1, 0u);
    EXPECT_TRUE(l.WordList1.empty() && l.RecordList1.empty() && l.RecordList10.empty() &&
                l.RecordList11.empty());
}

// The byte offset of every mesh from the start of the block, parsed one after the other as the reader
// lays them out: the pointers must name exactly these.
TEST_P(DemoLevelTest, MeshPointersAreTheMeshesOffsetsInTheBlock) {
    const LevelData& l = Level();
    const LevelData parsed = Parsed(SerializeLevel(l));
    ASSERT_GE(l.MeshPointers.size(), 2);
    EXPECT_EQ(l.MeshPointers(1), 0u);
    for (int i = 2; i <= l.MeshPointers.size(); ++i) {
        EXPECT_GT(l.MeshPointers(i), l.MeshPointers(i - 1));
        EXPECT_EQ(l.MeshPointers(i) % 4, 0u);
        EXPECT_LT(l.MeshPointers(i), parsed.MeshBlock.size());
    }
    // The first mesh takes exactly the bytes up to the second pointer: cut the block there and the second
    // mesh must still parse the same from its pointer on.
    LevelData cut = parsed;
    cut.MeshBlock.erase(cut.MeshBlock.begin(), cut.MeshBlock.begin() + l.MeshPointers(2));
    cut.Meshes.erase(1);
    cut.MeshPointers.erase(1);
    cut.MeshPointers(1) = 0;
    cut.NumMeshPointers = uint32_t(cut.MeshPointers.size());
    cut.NumMeshDataWords = uint32_t(cut.MeshBlock.size() / 2);
    const LevelData reparsed = Parsed(SerializeLevel(cut));
    EXPECT_TRUE(reparsed.Meshes.at(1) == l.Meshes.at(2));
}

TEST_P(DemoLevelTest, StoredNumbersNameWhatExists) {
    const LevelData& l = Level();
    const int extents = int(l.NumTextureExtents);
    for (const TextureExtent& e : l.TextureExtents) {
        EXPECT_LT(e.Tile, l.NumTiles);
        // Every extent has a low and a high corner on both axes, the high one not before the low one.
        int lowX = -1, highX = -1, lowY = -1, highY = -1;
        for (const ExtentCorner& c : e.Corners) {
            if (c.XMarker == 1)
                lowX = c.XPixel;
            if (c.XMarker == 255)
                highX = c.XPixel;
            if (c.YMarker == 1)
                lowY = c.YPixel;
            if (c.YMarker == 255)
                highY = c.YPixel;
        }
        EXPECT_TRUE(lowX >= 0 && highX >= lowX && lowY >= 0 && highY >= lowY);
    }
    for (const TextureAnim& anim : l.TextureAnims)
        for (uint16_t e : anim.ExtentIndices)
            EXPECT_LT(e, extents);
    for (const auto& [slot, m] : l.Meshes) {
        for (const Face4& f : m.Rects1) {
            EXPECT_LT(std::max({f.Vertex1, f.Vertex2, f.Vertex3, f.Vertex4}), m.NumVertices);
            EXPECT_LT(f.Texture, extents);
        }
        for (const Face3& f : m.Tris1) {
            EXPECT_LT(std::max({f.Vertex1, f.Vertex2, f.Vertex3}), m.NumVertices);
            EXPECT_LT(f.Texture, extents);
        }
    }
    for (int r = 1; r <= l.Rooms.size(); ++r) {
        const Room& room = l.Rooms(r);
        SCOPED_TRACE("room " + std::to_string(r));
        for (const Face4& f : room.Rectangles) {
            EXPECT_LT(std::max({f.Vertex1, f.Vertex2, f.Vertex3, f.Vertex4}), room.NumVertices);
            EXPECT_LT(f.Texture, extents);
        }
        for (const Face3& f : room.Triangles) {
            EXPECT_LT(std::max({f.Vertex1, f.Vertex2, f.Vertex3}), room.NumVertices);
            EXPECT_LT(f.Texture, extents);
        }
        for (const RoomSprite& s : room.Sprites) {
            EXPECT_TRUE(s.Vertex >= 0 && s.Vertex < room.NumVertices);
            EXPECT_TRUE(s.Texture >= 0 && s.Texture < int(l.NumSpriteTextures));
        }
        for (const Record18C& object : room.RoomRecords2)
            EXPECT_LT(object.Value6, l.NumMeshPointers) << "mesh of a room object";
        for (const Portal& p : room.Portals)
            EXPECT_TRUE(p.Value >= 0 && p.Value < l.NumRooms && p.Value != r - 1);
    }
}

// Doorways come in pairs, one record in each room, and every room can be walked to from the first.
TEST_P(DemoLevelTest, EveryRoomIsReachableFromTheFirstThroughPairedDoorways) {
    const LevelData& l = Level();
    std::multiset<std::pair<int, int>> doorways;
    for (int r = 0; r < l.Rooms.size(); ++r)
        for (const Portal& p : l.Rooms(r + 1).Portals)
            doorways.insert({r, p.Value});
    for (const auto& [from, to] : doorways)
        EXPECT_EQ(doorways.count({to, from}), doorways.count({from, to})) << from << " - " << to;
    std::vector<bool> seen(std::size_t(l.NumRooms), false);
    std::queue<int> next;
    next.push(0);
    seen[0] = true;
    while (!next.empty()) {
        const int r = next.front();
        next.pop();
        for (const Portal& p : l.Rooms(r + 1).Portals)
            if (!seen[std::size_t(p.Value)]) {
                seen[std::size_t(p.Value)] = true;
                next.push(p.Value);
            }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), l.NumRooms);
}

TEST_P(DemoLevelTest, EveryFaceHasArea) {
    const LevelData& l = Level();
    auto area2 = [](const RoomVertex& a, const RoomVertex& b, const RoomVertex& c) {
        const int64_t ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const int64_t vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const int64_t nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        return nx * nx + ny * ny + nz * nz;
    };
    for (const Room& room : l.Rooms) {
        auto v = [&](uint16_t n) { return room.Vertices(n + 1); };
        for (const Face4& f : room.Rectangles) {
            EXPECT_GT(area2(v(f.Vertex1), v(f.Vertex2), v(f.Vertex3)), 0);
            EXPECT_GT(area2(v(f.Vertex1), v(f.Vertex3), v(f.Vertex4)), 0);
        }
        for (const Face3& f : room.Triangles)
            EXPECT_GT(area2(v(f.Vertex1), v(f.Vertex2), v(f.Vertex3)), 0);
    }
}

// The water's animation range holds several frames that differ, and the pool's room is marked water
// filled: exactly the rooms whose faces show water carry the flag.
TEST_P(DemoLevelTest, TheWaterRoomIsFlaggedAndItsFramesAnimate) {
    const LevelData& l = Level();
    ASSERT_GE(l.NumTextureAnims, 1);
    const TextureAnim& water = l.TextureAnims(1);
    ASSERT_GE(water.ExtentIndices.size(), 3);
    auto pixels = [&](uint16_t e) {
        const TextureExtent& extent = l.TextureExtents(e + 1);
        const uint8_t left = extent.Corner(2).XPixel, top = extent.Corner(2).YPixel;
        const uint8_t* page = l.TilePage(extent.Tile + 1);
        return std::vector<uint8_t>(page + top * 256 + left, page + top * 256 + left + 64);
    };
    for (int i = 2; i <= water.ExtentIndices.size(); ++i)
        EXPECT_NE(pixels(water.ExtentIndices(i)), pixels(water.ExtentIndices(1))) << "frame " << i;

    const bool expectPool = GetParam().options.rooms >= 3;
    int flagged = 0;
    for (const Room& room : l.Rooms) {
        const bool showsWater =
            std::any_of(room.Rectangles.begin(), room.Rectangles.end(),
                        [&](const Face4& f) { return f.Texture == water.ExtentIndices(1); });
        EXPECT_EQ(room.Flags == 1, showsWater);
        flagged += room.Flags == 1 ? 1 : 0;
    }
    EXPECT_EQ(flagged > 0, expectPool);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLevelTest, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(DemoLevel, OneSeedGivesTheSameBytesAndAnotherSeedOthers) {
    const std::vector<uint8_t> first = SerializeLevel(MakeDemoLevel({5, 12}));
    EXPECT_EQ(SerializeLevel(MakeDemoLevel({5, 12})), first);
    EXPECT_NE(SerializeLevel(MakeDemoLevel({6, 12})), first);
    EXPECT_NE(SerializeLevel(MakeDemoLevel({5, 13})), first);
}

// The default building: about a dozen rooms on two storeys with a hall first, a stair that
// climbs in steps, several materials and plates, and pages that use much of the palette.
TEST(DemoLevel, TheDefaultBuildingHasItsParts) {
    const LevelData l = MakeDemoLevel();
    EXPECT_EQ(l.NumRooms, 12);
    const Room& hall = l.Rooms(1);
    EXPECT_EQ(hall.floor, 0);
    EXPECT_EQ(hall.ceiling, -2048);
    std::set<int32_t> floors;
    std::set<int> stepHeights;
    for (const Room& room : l.Rooms) {
        floors.insert(room.floor);
        std::set<int> flat;
        for (const Face4& f : room.Rectangles) {
            const RoomVertex &a = room.Vertices(f.Vertex1 + 1), &c = room.Vertices(f.Vertex3 + 1);
            if (a.y == c.y && a.y > room.ceiling)
                flat.insert(a.y);
        }
        stepHeights.insert(int(flat.size()));
    }
    EXPECT_GE(floors.size(), 2u) << "two storeys";
    EXPECT_GE(*stepHeights.rbegin(), 8) << "a room whose floor rises in steps";

    std::set<uint16_t> used;
    for (const Room& room : l.Rooms)
        for (const Face4& f : room.Rectangles)
            used.insert(f.Texture);
    EXPECT_GE(used.size(), 30u) << "extents shown on faces";
    EXPECT_GT(l.Rooms(1).NumTriangles, 0);

    std::set<uint8_t> colours(l.Tiles.begin(), l.Tiles.end());
    EXPECT_GE(colours.size(), 120u);
    for (const PaletteEntry& p : l.Palette)
        EXPECT_TRUE(p.r <= 63 && p.g <= 63 && p.b <= 63);
}

TEST(DemoLevel, RoomsBeyondTheRangeAreClamped) {
    EXPECT_EQ(MakeDemoLevel({1, 0}).NumRooms, kDemoMinRooms);
    EXPECT_EQ(MakeDemoLevel({1, -5}).NumRooms, kDemoMinRooms);
    EXPECT_EQ(MakeDemoLevel({1, kDemoMaxRooms + 1}).NumRooms, kDemoMaxRooms);
}

TEST(DemoLevel, ALargeBuildingHasAboutTheRequestedSize) {
    const LevelData l = MakeDemoLevel({1, 150});
    EXPECT_EQ(l.NumRooms, 150);
    int faces = 0;
    for (const Room& room : l.Rooms)
        faces += room.NumRectangles + room.NumTriangles;
    EXPECT_GT(faces, 30000);
    EXPECT_LT(faces, 50000);
}

} // namespace
} // namespace dov
