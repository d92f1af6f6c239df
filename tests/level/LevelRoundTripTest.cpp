// Reading a level and writing it back gives the bytes that were read, up to the end of LongList1, for the
// rich level and for every empty, negative and odd section the format allows.
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

struct RoundTripCase {
    const char* name;
    std::function<void(LevelDesc&)> change; // applied to the rich level
};

// Cases show by their names in test listings.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

const RoundTripCase kRoundTripCases[] = {
    {"RichLevel", [](LevelDesc&) {}},
    {"MinimalLevel", [](LevelDesc& l) { l = MinimalLevel(); }},
    {"NoTiles", [](LevelDesc& l) { l.Tiles.clear(); }},
    {"NoRooms", [](LevelDesc& l) { l.Rooms = {}; }},
    {"NegativeRoomCount",
     [](LevelDesc& l) {
         l.Rooms = {{}, -3};
     }},
    {"EmptyOpaqueLists",
     [](LevelDesc& l) {
         l.WordList1 = {};
         l.RecordList1 = {};
         l.RecordList2 = {};
         l.RecordList3 = {};
         l.WordList2 = {};
         l.RecordList4 = {};
         l.WordList3 = {};
         l.RecordList5 = {};
         l.RecordList6 = {};
         l.SpriteTextures = {};
         l.RecordList7 = {};
         l.RecordList8 = {};
         l.RecordList9 = {};
         l.RecordList10 = {};
         l.WordList4 = {};
         l.RecordList11.clear();
         l.RecordList12 = {};
         l.RecordList13 = {};
         l.ByteList1 = {};
         l.RecordList14 = {};
         l.ByteList2 = {};
         l.LongList1 = {};
     }},
    {"NoTextureExtents", [](LevelDesc& l) { l.TextureExtents = {}; }},
    {"NegativeListCounts",
     [](LevelDesc& l) {
         l.WordList1 = {{}, 0x80000000};
         l.RecordList1 = {{}, 0xFFFFFFFF};
         l.TextureExtents = {{}, 0xFFFFFFFE};
         l.RecordList10 = {{}, 0xFFFFFFFF};
         l.RecordList11.clear();
         l.RecordList13 = {{}, -1};
         l.ByteList1 = {{}, -7};
         l.ByteList2 = {{}, 0xFFFFFF00};
         l.LongList1 = {{}, 0xFFFFFFF0};
     }},
    {"NegativeRoomListCounts",
     [](LevelDesc& l) {
         RoomDesc& room = l.Rooms.Items[0];
         room.Vertices = {{}, -1};
         room.Rectangles = {{}, -2};
         room.Triangles = {{}, -3};
         room.Sprites = {{}, -4};
         room.Portals = {{}, -5};
         room.RoomRecords1 = {{}, -6};
         room.RoomRecords2 = {{}, -32768};
     }},
    {"NegativeSectorGrid", [](LevelDesc& l) { l.Rooms.Items[2].SetSectorGrid(-2, 3); }},
    {"EmptySectorGrid", [](LevelDesc& l) { l.Rooms.Items[2].SetSectorGrid(0, 5); }},
    {"BothSectorSizesNegative", [](LevelDesc& l) { l.Rooms.Items[2].SetSectorGrid(-2, -3); }},
    {"LargestSectorGrid", [](LevelDesc& l) { l.Rooms.Items[2].SetSectorGrid(1, 32767); }},
    {"NoAnimTextureBlock",
     [](LevelDesc& l) {
         l.TextureAnims.clear();
         l.NumAnimTextureWords = 0;
     }},
    {"AnimTextureBlockWithoutRanges",
     [](LevelDesc& l) {
         l.TextureAnims.clear();
         l.NumAnimTextureWords = 1;
     }},
    {"NegativeTextureAnimCount",
     [](LevelDesc& l) {
         l.TextureAnims.clear();
         l.NumAnimTextureWords = 3;
         l.NumTextureAnims = -4;
     }},
    {"LongestAnimRange", [](LevelDesc& l) { l.AddAnimRange(std::vector<uint16_t>(32767, 4)); }},
    {"StoredSizesNotRecomputed",
     [](LevelDesc& l) {
         l.NumAnimTextureWords = 500;
         l.Rooms.Items[0].NumDataWords = 12345;
         l.Rooms.Items[1].NumDataWords = 0;
     }},
    {"NoMeshDataWithPointers",
     [](LevelDesc& l) {
         l.Meshes.clear();
         l.MeshPointers.Items = {0, 64, 0, 116};
     }},
    {"NoMeshDataNoPointers",
     [](LevelDesc& l) {
         l.Meshes.clear();
         l.MeshPointers = {};
     }},
    {"MeshBlockLongerThanItsMeshes",
     [](LevelDesc& l) {
         l.MeshBlockTail = {1, 2, 3, 4};
     }},
    {"MeshPointersZeroZeroTwelve",
     [](LevelDesc& l) {
         l.Meshes.pop_back();
         l.MeshPointers.Items = {0, 0, 12};
     }},
    {"TrailingBytesAfterLongList1", [](LevelDesc& l) { l.Trailer = std::vector<uint8_t>(100, 0x5A); }},
    {"OneTrailingByte", [](LevelDesc& l) { l.Trailer = {0}; }},
    // A page count of zero or below means no pages, and is written back as it was read.
    {"TileCountMinusOne",
     [](LevelDesc& l) {
         l.Tiles.clear();
         l.NumTiles = 0xFFFFFFFF;
         l.TextureExtents = {};
     }},
    {"TileCountMostNegative",
     [](LevelDesc& l) {
         l.Tiles.clear();
         l.NumTiles = 0x80000000;
         l.TextureExtents = {};
     }},
};

class LevelRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LevelRoundTrip, WritesBackTheBytesItRead) {
    LevelDesc desc = RichLevel();
    GetParam().change(desc);
    const BuiltLevel built = Build(desc);

    LevelData level;
    const std::optional<LevelError> error = ParseLevel(built.Bytes.data(), built.Bytes.size(), level);
    ASSERT_FALSE(error) << "offset " << error->offset << " (field " << built.FieldAt(error->offset)
                        << "): " << error->message;
    const std::vector<uint8_t> saved = SerializeLevel(level);
    EXPECT_TRUE(SameBytesAsBuilt(saved, built));

    // What was written reads back as the same level.
    LevelData again;
    ASSERT_EQ(ParseLevel(saved.data(), saved.size(), again), std::nullopt);
    EXPECT_TRUE(again == level);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRoundTrip, testing::ValuesIn(kRoundTripCases),
                         [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// The same through the files: load, save under a new name, and the new file is the loaded file byte for
// byte, the bytes that followed LongList1 included.
TEST(LevelFileRoundTrip, SavedFileEqualsLoadedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LevelDesc desc = RichLevel();
    desc.Trailer = {9, 8, 7, 6, 5};
    const BuiltLevel built = Build(desc);
    const QString in = WriteFile(dir, "in.lvx", built.Bytes);
    const QString out = dir.filePath("out.lvx");

    LevelData current;
    ASSERT_TRUE(LoadLevelInto(current, in));
    const LevelData loaded = current;
    ASSERT_TRUE(WriteLevelFile(out, current));

    EXPECT_EQ(ReadFileBytes(out), built.Bytes);
    EXPECT_TRUE(current == loaded) << "saving changed the level in memory";
    EXPECT_EQ(ReadFileBytes(in), built.Bytes) << "saving under a new name touched the loaded file";
}

// The writer takes the values as they stand in memory: edited pages, palette, extents and room flags,
// and a page count that grew with the pages, are what the saved file holds.
TEST(LevelFileRoundTrip, SavesEditedValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LevelDesc desc = RichLevel();
    LevelData current;
    ASSERT_TRUE(LoadLevelInto(current, WriteLevelFile(dir, "in.lvx", desc)));

    LevelData& level = current;
    level.TilePage(2)[5 * kTileSize + 7] = 0xEE;
    desc.SetTilePixel(2, 7, 5, 0xEE);
    level.Tiles.resize(level.Tiles.size() + kTileBytes, 0x33);
    level.NumTiles += 1;
    desc.AddTile([](int, int) { return uint8_t{0x33}; });
    level.PaletteColour(17) = PaletteEntry{63, 0, 31};
    desc.SetPaletteEntry(17, 63, 0, 31);
    level.TextureExtents(2).Attribute = 0x7777;
    level.TextureExtents(2).Corner(3).YPixel = 42;
    desc.TextureExtents.Items[1].Attribute = 0x7777;
    desc.TextureExtents.Items[1].Corners[2].YPixel = 42;
    level.Rooms(2).Flags = 1;
    desc.Rooms.Items[1].Flags = 1;

    const QString out = dir.filePath("out.lvx");
    ASSERT_TRUE(WriteLevelFile(out, current));
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(out), Build(desc)));
}

} // namespace
} // namespace dov::test
