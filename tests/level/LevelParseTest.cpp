// A parsed level holds the values that were written: rooms and faces, meshes in their pointer slots,
// extents, animation ranges, palette, pages, and counts kept as read.
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// A list read by its count: the entries when the count is above 0, nothing otherwise.
template <typename T, typename CountT> std::vector<T> Expected(const Counted<T, CountT>& list) {
    // A list whose count is 0 or below reads as empty, so the expectation is empty too, whatever
    // Items the description holds.
    return list.count() > 0 ? list.Items : std::vector<T>{};
}

// Each list is checked by its count as read and by its items, so a right count with wrong items,
// or the reverse, shows.
void ExpectRoom(const Room& room, const RoomDesc& desc) {
    EXPECT_EQ(room.x, desc.x);
    EXPECT_EQ(room.y, desc.y);
    EXPECT_EQ(room.floor, desc.floor);
    EXPECT_EQ(room.ceiling, desc.ceiling);
    EXPECT_EQ(room.NumDataWords, desc.numDataWords());
    EXPECT_EQ(room.NumVertices, desc.Vertices.count());
    EXPECT_EQ(Items(room.Vertices), Expected(desc.Vertices));
    EXPECT_EQ(room.NumRectangles, desc.Rectangles.count());
    EXPECT_EQ(Items(room.Rectangles), Expected(desc.Rectangles));
    EXPECT_EQ(room.NumTriangles, desc.Triangles.count());
    EXPECT_EQ(Items(room.Triangles), Expected(desc.Triangles));
    EXPECT_EQ(room.NumSprites, desc.Sprites.count());
    EXPECT_EQ(Items(room.Sprites), Expected(desc.Sprites));
    EXPECT_EQ(room.NumPortals, desc.Portals.count());
    EXPECT_EQ(Items(room.Portals), Expected(desc.Portals));
    EXPECT_EQ(room.NumZSectors, desc.NumZSectors);
    EXPECT_EQ(room.NumXSectors, desc.NumXSectors);
    // Sectors are compared whole, not through Expected: their number comes from the grid sizes,
    // not from a count of their own.
    EXPECT_EQ(Items(room.Sectors), desc.Sectors);
    EXPECT_EQ(room.RoomValue1, desc.RoomValue1);
    EXPECT_EQ(room.NumRoomRecords1, desc.RoomRecords1.count());
    EXPECT_EQ(Items(room.RoomRecords1), Expected(desc.RoomRecords1));
    EXPECT_EQ(room.NumRoomRecords2, desc.RoomRecords2.count());
    EXPECT_EQ(Items(room.RoomRecords2), Expected(desc.RoomRecords2));
    EXPECT_EQ(room.AlternateRoom, desc.AlternateRoom);
    EXPECT_EQ(room.Flags, desc.Flags);
}

// The sign of the vector count picks the list: above 0 the mesh holds vectors, below 0 plain
// values, and at 0 neither.
void ExpectMesh(const Mesh& mesh, const MeshDesc& desc) {
    EXPECT_EQ(mesh.HeadTriple, desc.HeadTriple);
    EXPECT_EQ(mesh.HeadValue, desc.HeadValue);
    EXPECT_EQ(mesh.NumVertices, desc.Vertices.count());
    EXPECT_EQ(Items(mesh.Vertices), Expected(desc.Vertices));
    EXPECT_EQ(mesh.NumVectors, desc.numVectors());
    EXPECT_EQ(Items(mesh.Vectors), desc.numVectors() > 0 ? desc.Vectors : std::vector<dov::Vertex>{});
    EXPECT_EQ(Items(mesh.Values), desc.numVectors() < 0 ? desc.Values : std::vector<int16_t>{});
    EXPECT_EQ(mesh.NumRects1, desc.Rects1.count());
    EXPECT_EQ(Items(mesh.Rects1), Expected(desc.Rects1));
    EXPECT_EQ(mesh.NumTris1, desc.Tris1.count());
    EXPECT_EQ(Items(mesh.Tris1), Expected(desc.Tris1));
    EXPECT_EQ(mesh.NumRects2, desc.Rects2.count());
    EXPECT_EQ(Items(mesh.Rects2), Expected(desc.Rects2));
    EXPECT_EQ(mesh.NumTris2, desc.Tris2.count());
    EXPECT_EQ(Items(mesh.Tris2), Expected(desc.Tris2));
    // A mesh without a pad word must read PadWord as 0, whatever the description holds.
    EXPECT_EQ(mesh.PadWord, desc.HasPadWord() ? desc.PadWord : 0);
}

TEST(LevelParse, RichLevelHoldsWhatWasWritten) {
    const LevelDesc desc = RichLevel();
    const LevelData level = ParseDesc(desc);

    EXPECT_EQ(level.Version, desc.Version);
    ASSERT_EQ(level.NumTiles, 3u);
    // The whole buffer must match. The loop below also checks pixels by position: page 2, x 200, y
    // 128 sits at 65,536 + 128 × 256 + 200 = 98,504.
    EXPECT_EQ(level.Tiles, desc.Tiles);
    // Page t starts at byte (t - 1) x 65,536, one row of 256 bytes after another.
    for (int t = 1; t <= 3; ++t)
        for (int y : {0, 1, 128, 255})
            for (int x : {0, 1, 200, 255})
                EXPECT_EQ(level.Tiles[(t - 1) * kTileBytes + y * kTileSize + x], PatternPixel(t, x, y))
                    << "page " << t << " x " << x << " y " << y;
    EXPECT_EQ(level.TilesTrailer, desc.TilesTrailer);

    // Rooms are numbered from 1 in the level and from 0 in the description, hence Rooms(i) against
    // Items[i - 1].
    ASSERT_EQ(level.NumRooms, 3);
    ASSERT_EQ(level.Rooms.size(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("room " + std::to_string(i));
        ExpectRoom(level.Rooms(i), desc.Rooms.Items[i - 1]);
    }
    EXPECT_EQ(level.NumWordList1, 3u);
    EXPECT_EQ(Items(level.WordList1), desc.WordList1.Items);

    // Pointers 0, 64, 0, 116: meshes in slots 1, 2 and 4, slot 3 left empty.
    EXPECT_EQ(level.NumMeshDataWords, desc.numMeshDataWords());
    EXPECT_EQ(level.NumMeshPointers, 4u);
    EXPECT_EQ(Items(level.MeshPointers), desc.MeshPointers.Items);
    // Meshes is keyed by pointer slot from 1 and holds only the slots that got a mesh.
    ASSERT_EQ(level.Meshes.size(), 3u);
    ExpectMesh(level.Meshes.at(1), desc.Meshes[0]);
    ExpectMesh(level.Meshes.at(2), desc.Meshes[1]);
    EXPECT_FALSE(level.Meshes.contains(3));
    ExpectMesh(level.Meshes.at(4), desc.Meshes[2]);

    EXPECT_EQ(Items(level.RecordList1), desc.RecordList1.Items);
    EXPECT_EQ(Items(level.RecordList2), desc.RecordList2.Items);
    EXPECT_EQ(Items(level.RecordList3), desc.RecordList3.Items);
    EXPECT_EQ(Items(level.WordList2), desc.WordList2.Items);
    EXPECT_EQ(Items(level.RecordList4), desc.RecordList4.Items);
    EXPECT_EQ(Items(level.WordList3), desc.WordList3.Items);
    EXPECT_EQ(Items(level.RecordList5), desc.RecordList5.Items);
    EXPECT_EQ(Items(level.RecordList6), desc.RecordList6.Items);
    EXPECT_EQ(level.NumTextureExtents, 5u);
    EXPECT_EQ(Items(level.TextureExtents), desc.TextureExtents.Items);
    EXPECT_EQ(level.NumSpriteTextures, 2u);
    EXPECT_EQ(Items(level.SpriteTextures), desc.SpriteTextures.Items);
    EXPECT_EQ(Items(level.RecordList7), desc.RecordList7.Items);
    EXPECT_EQ(Items(level.RecordList8), desc.RecordList8.Items);
    EXPECT_EQ(Items(level.RecordList9), desc.RecordList9.Items);
    EXPECT_EQ(level.NumRecordList10, 2u);
    EXPECT_EQ(Items(level.RecordList10), desc.RecordList10.Items);
    EXPECT_EQ(Items(level.WordList4), desc.WordList4.Items);
    EXPECT_EQ(Items(level.RecordList11), desc.RecordList11);

    // The word count of the animation block is derived from the ranges, like the last indices
    // compared below.
    EXPECT_EQ(level.NumAnimTextureWords, desc.numAnimTextureWords());
    ASSERT_EQ(level.NumTextureAnims, 2);
    ASSERT_EQ(level.TextureAnims.size(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(level.TextureAnims(i).LastIndex, desc.TextureAnims[i - 1].lastIndex());
        EXPECT_EQ(Items(level.TextureAnims(i).ExtentIndices), desc.TextureAnims[i - 1].ExtentIndices);
    }

    EXPECT_EQ(Items(level.RecordList12), desc.RecordList12.Items);
    EXPECT_EQ(level.ByteBlock1, desc.ByteBlock1);
    EXPECT_EQ(level.Palette, desc.Palette);
    // Palette colours are numbered from 1: colour 1 is entry 0 and colour 256 is entry 255.
    EXPECT_EQ(level.PaletteColour(1), desc.Palette[0]);
    EXPECT_EQ(level.PaletteColour(256), desc.Palette[255]);
    EXPECT_EQ(level.NumRecordList13, 2);
    EXPECT_EQ(Items(level.RecordList13), desc.RecordList13.Items);
    EXPECT_EQ(level.NumByteList1, 5);
    EXPECT_EQ(level.ByteList1, desc.ByteList1.Items);
    EXPECT_EQ(level.WordBlock1, desc.WordBlock1);
    EXPECT_EQ(Items(level.RecordList14), desc.RecordList14.Items);
    EXPECT_EQ(level.NumByteList2, 7u);
    EXPECT_EQ(level.ByteList2, desc.ByteList2.Items);
    EXPECT_EQ(level.NumLongList1, 3u);
    EXPECT_EQ(Items(level.LongList1), desc.LongList1.Items);
}

// Counts of 0 or below leave their lists empty and are kept exactly as read.
TEST(LevelParse, CountsOfZeroOrBelowAreKeptWithEmptyLists) {
    // Clearing the pages gives a tile count of 0. The other counts below are set directly, with no
    // items behind them.
    LevelDesc desc = RichLevel();
    desc.Tiles.clear();
    desc.Rooms = {{}, -2};
    // Each unsigned count here has its top bit set, so as a signed 32-bit number it is below 0:
    // 0xFFFFFFFF is -1 and 0xFFFFFFF0 is -16.
    desc.WordList1 = {{}, 0x80000000};
    desc.TextureExtents = {{}, 0};
    desc.RecordList10 = {{}, 0xFFFFFFFF};
    desc.RecordList11.clear();
    desc.RecordList13 = {{}, -1};
    desc.ByteList1 = {{}, -7};
    desc.LongList1 = {{}, 0xFFFFFFF0};
    const LevelData level = ParseDesc(desc);

    EXPECT_EQ(level.NumTiles, 0u);
    EXPECT_TRUE(level.Tiles.empty());
    EXPECT_EQ(level.NumRooms, -2);
    EXPECT_TRUE(level.Rooms.empty());
    EXPECT_EQ(level.NumWordList1, 0x80000000u);
    EXPECT_TRUE(level.WordList1.empty());
    EXPECT_EQ(level.NumTextureExtents, 0u);
    EXPECT_TRUE(level.TextureExtents.empty());
    EXPECT_EQ(level.NumRecordList10, 0xFFFFFFFFu);
    EXPECT_TRUE(level.RecordList10.empty());
    EXPECT_TRUE(level.RecordList11.empty());
    EXPECT_EQ(level.NumRecordList13, -1);
    EXPECT_TRUE(level.RecordList13.empty());
    EXPECT_EQ(level.NumByteList1, -7);
    EXPECT_TRUE(level.ByteList1.empty());
    EXPECT_EQ(level.NumLongList1, 0xFFFFFFF0u);
    EXPECT_TRUE(level.LongList1.empty());
    // The fields after the empty lists are still read in their places.
    EXPECT_EQ(level.Palette, desc.Palette);
    EXPECT_EQ(Items(level.RecordList14), desc.RecordList14.Items);
}

// Sector grids: the product of the two sizes, formed in 16 bits, counts the sectors.
TEST(LevelParse, SectorGridsHoldTheProductOfTheirSizes) {
    // The products formed are 2 × 3 = 6, 0 × 5 = 0, -2 × 3 = -6, -2 × -3 = 6 and 1 × 32767 =
    // 32767, the largest that fits in 16 bits.
    const std::pair<int16_t, int16_t> grids[] = {{2, 3}, {0, 5}, {-2, 3}, {-2, -3}, {1, 32767}};
    for (const auto& [z, x] : grids) {
        SCOPED_TRACE(std::to_string(z) + " x " + std::to_string(x));
        LevelDesc desc = RichLevel();
        desc.Rooms.Items[1].SetSectorGrid(z, x, 3);
        const LevelData level = ParseDesc(desc);
        ASSERT_EQ(level.Rooms.size(), 3);
        // Room 3 follows the changed room, so it reads right only if exactly room 2's sector bytes
        // were consumed.
        ExpectRoom(level.Rooms(2), desc.Rooms.Items[1]);
        ExpectRoom(level.Rooms(3), desc.Rooms.Items[2]);
    }
}

// A small mesh with distinctive fields, placed after the mesh under test. If that mesh was read
// with the wrong length, this one comes out wrong.
MeshDesc Sentinel() {
    MeshDesc mesh;
    mesh.HeadTriple = dov::Vertex{-9, -9, -9};
    mesh.HeadValue = 0x5E5E5E5E;
    mesh.Vertices.Items = {dov::Vertex{4, 5, 6}};
    mesh.Tris2.Items = {Face3{0, 0, 0, 9}};
    return mesh;
}

struct MeshSlotCase {
    const char* name;
    std::vector<uint32_t> pointers;
    std::vector<int> slotMesh; // per slot, the 0-based mesh of the block read into it; -1 for none
};

// Cases show by their names in test listings.
void PrintTo(const MeshSlotCase& c, std::ostream* os) {
    *os << c.name;
}

// In ZeroZeroTwelve, slot 1 gets the first mesh, slot 2 none and slot 3 the second. In
// FirstPointerAboveZero, the 8 still gives slot 1 the first mesh.
const MeshSlotCase kMeshSlotCases[] = {
    {"ZeroZeroTwelve", {0, 0, 12}, {0, -1, 1}},
    {"FirstPointerAboveZero", {8, 0}, {0, -1}},
    {"AllAboveZero", {1, 2, 3}, {0, 1, 2}},
    {"OnlyFirst", {0}, {0}},
};

class LevelMeshSlots : public testing::TestWithParam<MeshSlotCase> {};

// Pointer 1 always has a mesh; a later pointer has the next mesh of the block when above 0 and none
// when 0.
TEST_P(LevelMeshSlots, MeshesGoToTheirPointerSlots) {
    const MeshSlotCase& c = GetParam();
    LevelDesc desc = MinimalLevel();
    MeshDesc first = Sentinel();
    // Head values 1, 2 and 3 tell the meshes apart. The second holds values and the third vectors,
    // so their sizes differ and a wrong step through the block shows.
    first.HeadValue = 1;
    MeshDesc second = Sentinel();
    second.HeadValue = 2;
    second.Values = {7, 8, 9};
    MeshDesc third = Sentinel();
    third.HeadValue = 3;
    third.Vectors = {dov::Vertex{1, 2, 3}};
    const MeshDesc all[] = {first, second, third};
    // Only meshes that some slot receives go into the block, in slot order.
    for (int m : c.slotMesh)
        if (m >= 0)
            desc.Meshes.push_back(all[m]);
    desc.MeshPointers.Items = c.pointers;

    const BuiltLevel built = Build(desc);
    const LevelData level = ParseDesc(desc);
    // The parser finds exactly the meshes in the block: none is lost, and none is made up for a 0
    // pointer.
    ASSERT_EQ(level.Meshes.size(), desc.Meshes.size());
    for (std::size_t slot = 0; slot < c.slotMesh.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot + 1));
        const int number = static_cast<int>(slot) + 1;
        if (c.slotMesh[slot] < 0)
            EXPECT_FALSE(level.Meshes.contains(number));
        else
            ExpectMesh(level.Meshes.at(number), all[c.slotMesh[slot]]);
    }
    // Saving the parsed level must give back the built bytes, so the slots keep enough to rewrite
    // the pointers and block as they were.
    EXPECT_TRUE(SameBytesAsBuilt(SerializeLevel(level), built));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelMeshSlots, testing::ValuesIn(kMeshSlotCases),
                         [](const testing::TestParamInfo<MeshSlotCase>& info) { return info.param.name; });

struct MeshLayoutCase {
    const char* name;
    std::function<void(MeshDesc&)> shape; // applied to a mesh with every count 0 (22 bytes)
    bool padWord;                         // whether the shaped mesh is followed by a pad word
};

// Cases show by their names in test listings.
void PrintTo(const MeshLayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// The bare mesh is 22 bytes, 2 past a 4-byte boundary, so it takes a pad word. Five 16-bit values
// make it 32 bytes and one makes it 24; both end on a boundary, so neither takes one.
const MeshLayoutCase kMeshLayoutCases[] = {
    {"EndsPastBoundaryHasPadWord", [](MeshDesc&) {}, true},
    {"EndsOnBoundaryHasNoPadWord",
     [](MeshDesc& m) {
         m.Vertices.Items = {dov::Vertex{1, 2, 3}};
     },
     false},
    {"NumVectorsMinusFiveHasFiveValues",
     [](MeshDesc& m) {
         m.Values = {-1, 2, -3, 4, -5};
     },
     false},
    {"NumVectorsMinusOne", [](MeshDesc& m) { m.Values = {300}; }, false},
    {"NumVectorsZeroHasNeither", [](MeshDesc& m) { m.NumVectors = 0; }, true},
    {"NumVectorsTwoHasTwoVectors",
     [](MeshDesc& m) {
         m.Vectors = {dov::Vertex{1, 0, 0}, dov::Vertex{0, 1, 0}};
     },
     true},
    {"EveryFaceList",
     [](MeshDesc& m) {
         m.Rects1.Items = {Face4{1, 2, 3, 4, 5}};
         m.Tris1.Items = {Face3{6, 7, 8, 9}};
         m.Rects2.Items = {Face4{10, 11, 12, 13, 14}, Face4{15, 16, 17, 18, 19}};
         m.Tris2.Items = {Face3{20, 21, 22, 23}};
     },
     false},
};

class LevelMeshLayout : public testing::TestWithParam<MeshLayoutCase> {};

// The mesh is read field by field, its pad word only after fields that end 2 bytes past a 4-byte
// boundary; the mesh after it is then read from the right place.
TEST_P(LevelMeshLayout, ReadsTheMeshAndTheNextOne) {
    const MeshLayoutCase& c = GetParam();
    MeshDesc shaped;
    shaped.HeadTriple = dov::Vertex{11, 22, 33};
    shaped.HeadValue = -123456;
    shaped.PadWord = 0x1234;
    c.shape(shaped);
    // Guards the table itself: a case whose pad word does not match its name would test another
    // layout.
    ASSERT_EQ(shaped.HasPadWord(), c.padWord) << "the case's mesh does not have the layout it is named after";

    LevelDesc desc = MinimalLevel();
    desc.Meshes = {shaped, Sentinel()};
    // The second pointer is the first mesh's byte size, so the sentinel is expected right behind
    // the shaped mesh.
    desc.MeshPointers.Items = {0, static_cast<uint32_t>(shaped.Bytes())};
    const BuiltLevel built = Build(desc);
    const LevelData level = ParseDesc(desc);
    ASSERT_EQ(level.Meshes.size(), 2u);
    ExpectMesh(level.Meshes.at(1), shaped);
    ExpectMesh(level.Meshes.at(2), Sentinel());
    EXPECT_TRUE(SameBytesAsBuilt(SerializeLevel(level), built));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelMeshLayout, testing::ValuesIn(kMeshLayoutCases),
                         [](const testing::TestParamInfo<MeshLayoutCase>& info) { return info.param.name; });

// A block with bytes after its last mesh: the meshes are read, and the block still comes back whole.
TEST(LevelParse, MeshBlockLongerThanItsMeshes) {
    LevelDesc desc = RichLevel();
    // Four bytes after the last mesh but still inside the block.
    desc.MeshBlockTail = {0xDE, 0xAD, 0xBE, 0xEF};
    const BuiltLevel built = Build(desc);
    const LevelData level = ParseDesc(desc);
    ASSERT_EQ(level.Meshes.size(), 3u);
    ExpectMesh(level.Meshes.at(4), desc.Meshes[2]);
    // LongList1, the file's last list, still lands right, so the tail was stepped over with the
    // block.
    EXPECT_EQ(Items(level.LongList1), desc.LongList1.Items);
    EXPECT_TRUE(SameBytesAsBuilt(SerializeLevel(level), built));
}

// A mesh whose counts run past the end of the block ends the mesh parse; the level still loads, and
// what it saves loads again, whatever bytes followed the block in the first file.
TEST(LevelParse, MeshRunningPastTheBlockEndsTheMeshParse) {
    LevelDesc desc = RichLevel();
    // The 5,000-vertex count runs the second mesh past the block's end. The 40,000-byte trailer
    // gives it real bytes to run into, so the end of the file does not stop it first.
    desc.Meshes[1].Vertices.Count = 5000;
    desc.Trailer.assign(40000, 0x11);
    const BuiltLevel built = Build(desc);
    LevelData level;
    ASSERT_EQ(ParseLevel(built.Bytes.data(), built.Bytes.size(), level), std::nullopt);
    ExpectMesh(level.Meshes.at(1), desc.Meshes[0]);
    // The third mesh, behind the one that ran past the block, is not read either.
    EXPECT_EQ(level.Meshes.size(), 1u) << "no mesh from the one that ran past the block on";
    EXPECT_EQ(Items(level.LongList1), desc.LongList1.Items);
    const std::vector<uint8_t> saved = SerializeLevel(level);
    // The block is saved as read, so the bytes match the built file despite the mesh that could
    // not be read.
    EXPECT_TRUE(SameBytesAsBuilt(saved, built));
    LevelData again;
    EXPECT_EQ(ParseLevel(saved.data(), saved.size(), again), std::nullopt);
    // Reading the saved file again gives an equal level, so such a block survives a save and a
    // reload.
    EXPECT_TRUE(again == level);
}

// NumMeshDataWords of 0: no mesh is read, the pointers are.
TEST(LevelParse, NoMeshDataStillReadsThePointers) {
    LevelDesc desc = RichLevel();
    // With no meshes the block holds no data words. The pointers are still read, but no mesh is
    // made for any of them.
    desc.Meshes.clear();
    desc.MeshPointers.Items = {0, 24, 0, 48};
    const LevelData level = ParseDesc(desc);
    EXPECT_EQ(level.NumMeshDataWords, 0u);
    EXPECT_EQ(Items(level.MeshPointers), desc.MeshPointers.Items);
    EXPECT_TRUE(level.Meshes.empty());
    // RecordList1 follows the pointers, so it reads right only if all of them were consumed.
    EXPECT_EQ(Items(level.RecordList1), desc.RecordList1.Items);
}

struct SecondLoadCase {
    const char* name;
    std::function<void(LevelDesc&)> change; // applied to the minimal level
};

// Cases show by their names in test listings.
void PrintTo(const SecondLoadCase& c, std::ostream* os) {
    *os << c.name;
}

// The second level has no animation block, a one-word block with no ranges, or 40 words with a
// range count of 0.
const SecondLoadCase kSecondLoadCases[] = {
    {"NoAnimTextureBlock", [](LevelDesc&) {}},
    {"AnimTextureBlockWithoutRanges", [](LevelDesc& l) { l.NumAnimTextureWords = 1; }},
    {"NonZeroWordsWithoutRanges",
     [](LevelDesc& l) {
         l.NumAnimTextureWords = 40;
         l.NumTextureAnims = 0;
     }},
};

class LevelSecondLoad : public testing::TestWithParam<SecondLoadCase> {};

// A level read after a level with animation ranges (and rooms, meshes, extents) keeps nothing of it.
TEST_P(LevelSecondLoad, NewLevelReplacesTheOldOneWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LevelDesc second = MinimalLevel();
    GetParam().change(second);

    LevelData current;
    ASSERT_TRUE(LoadLevelInto(current, WriteLevelFile(dir, "first.lvx", RichLevel())));
    // The first load must really hold ranges, or their absence after the second load would prove
    // nothing.
    ASSERT_EQ(current.NumTextureAnims, 2);
    ASSERT_TRUE(LoadLevelInto(current, WriteLevelFile(dir, "second.lvx", second)));

    const LevelData& level = current;
    EXPECT_EQ(level.NumTextureAnims, 0);
    EXPECT_TRUE(level.TextureAnims.empty());
    EXPECT_EQ(level.NumAnimTextureWords, second.numAnimTextureWords());
    EXPECT_TRUE(level.Rooms.empty());
    EXPECT_TRUE(level.Meshes.empty());
    EXPECT_TRUE(level.TextureExtents.empty());
    // Equality with a fresh parse shows that no field of the first level survived, not only the
    // fields checked above.
    EXPECT_TRUE(level == ParseDesc(second)) << "the second load differs from the same file read afresh";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSecondLoad, testing::ValuesIn(kSecondLoadCases),
                         [](const testing::TestParamInfo<SecondLoadCase>& info) { return info.param.name; });

} // namespace
} // namespace dov::test
