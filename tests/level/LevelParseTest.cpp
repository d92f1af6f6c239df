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
    return list.count() > 0 ? list.Items : std::vector<T>{};
}

void ExpectRoom(const Room& room, const RoomSpec& spec) {
    EXPECT_EQ(room.x, spec.x);
    EXPECT_EQ(room.y, spec.y);
    EXPECT_EQ(room.floor, spec.floor);
    EXPECT_EQ(room.ceiling, spec.ceiling);
    EXPECT_EQ(room.NumDataWords, spec.numDataWords());
    EXPECT_EQ(room.NumVertices, spec.Vertices.count());
    EXPECT_EQ(Items(room.Vertices), Expected(spec.Vertices));
    EXPECT_EQ(room.NumRectangles, spec.Rectangles.count());
    EXPECT_EQ(Items(room.Rectangles), Expected(spec.Rectangles));
    EXPECT_EQ(room.NumTriangles, spec.Triangles.count());
    EXPECT_EQ(Items(room.Triangles), Expected(spec.Triangles));
    EXPECT_EQ(room.NumSprites, spec.Sprites.count());
    EXPECT_EQ(Items(room.Sprites), Expected(spec.Sprites));
    EXPECT_EQ(room.NumPortals, spec.Portals.count());
    EXPECT_EQ(Items(room.Portals), Expected(spec.Portals));
    EXPECT_EQ(room.NumZSectors, spec.NumZSectors);
    EXPECT_EQ(room.NumXSectors, spec.NumXSectors);
    EXPECT_EQ(Items(room.Sectors), spec.Sectors);
    EXPECT_EQ(room.RoomValue1, spec.RoomValue1);
    EXPECT_EQ(room.NumRoomRecords1, spec.RoomRecords1.count());
    EXPECT_EQ(Items(room.RoomRecords1), Expected(spec.RoomRecords1));
    EXPECT_EQ(room.NumRoomRecords2, spec.RoomRecords2.count());
    EXPECT_EQ(Items(room.RoomRecords2), Expected(spec.RoomRecords2));
    EXPECT_EQ(room.AlternateRoom, spec.AlternateRoom);
    EXPECT_EQ(room.Flags, spec.Flags);
}

void ExpectMesh(const Mesh& mesh, const MeshSpec& spec) {
    EXPECT_EQ(mesh.HeadTriple, spec.HeadTriple);
    EXPECT_EQ(mesh.HeadValue, spec.HeadValue);
    EXPECT_EQ(mesh.NumVertices, spec.Vertices.count());
    EXPECT_EQ(Items(mesh.Vertices), Expected(spec.Vertices));
    EXPECT_EQ(mesh.NumVectors, spec.numVectors());
    EXPECT_EQ(Items(mesh.Vectors), spec.numVectors() > 0 ? spec.Vectors : std::vector<dov::Vertex>{});
    EXPECT_EQ(Items(mesh.Values), spec.numVectors() < 0 ? spec.Values : std::vector<int16_t>{});
    EXPECT_EQ(mesh.NumRects1, spec.Rects1.count());
    EXPECT_EQ(Items(mesh.Rects1), Expected(spec.Rects1));
    EXPECT_EQ(mesh.NumTris1, spec.Tris1.count());
    EXPECT_EQ(Items(mesh.Tris1), Expected(spec.Tris1));
    EXPECT_EQ(mesh.NumRects2, spec.Rects2.count());
    EXPECT_EQ(Items(mesh.Rects2), Expected(spec.Rects2));
    EXPECT_EQ(mesh.NumTris2, spec.Tris2.count());
    EXPECT_EQ(Items(mesh.Tris2), Expected(spec.Tris2));
    EXPECT_EQ(mesh.PadWord, spec.HasPadWord() ? spec.PadWord : 0);
}

TEST(LevelParse, RichLevelHoldsWhatWasWritten) {
    const LevelSpec spec = RichLevel();
    const LevelData level = ParseSpec(spec);

    EXPECT_EQ(level.Version, spec.Version);
    ASSERT_EQ(level.NumTiles, 3u);
    EXPECT_EQ(level.Tiles, spec.Tiles);
    // Page t starts at byte (t - 1) x 65,536, one row of 256 bytes after another.
    for (int t = 1; t <= 3; ++t)
        for (int y : {0, 1, 128, 255})
            for (int x : {0, 1, 200, 255})
                EXPECT_EQ(level.Tiles[(t - 1) * kTileBytes + y * kTileSize + x], PatternPixel(t, x, y))
                    << "page " << t << " x " << x << " y " << y;
    EXPECT_EQ(level.TilesTrailer, spec.TilesTrailer);

    ASSERT_EQ(level.NumRooms, 3);
    ASSERT_EQ(level.Rooms.size(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("room " + std::to_string(i));
        ExpectRoom(level.Rooms(i), spec.Rooms.Items[i - 1]);
    }
    EXPECT_EQ(level.NumWordList1, 3u);
    EXPECT_EQ(Items(level.WordList1), spec.WordList1.Items);

    // Pointers 0, 64, 0, 116: meshes in slots 1, 2 and 4, slot 3 left empty.
    EXPECT_EQ(level.NumMeshDataWords, spec.numMeshDataWords());
    EXPECT_EQ(level.NumMeshPointers, 4u);
    EXPECT_EQ(Items(level.MeshPointers), spec.MeshPointers.Items);
    ASSERT_EQ(level.Meshes.size(), 4);
    ExpectMesh(level.Meshes(1), spec.Meshes[0]);
    ExpectMesh(level.Meshes(2), spec.Meshes[1]);
    EXPECT_TRUE(level.Meshes(3) == Mesh{});
    ExpectMesh(level.Meshes(4), spec.Meshes[2]);

    EXPECT_EQ(Items(level.RecordList1), spec.RecordList1.Items);
    EXPECT_EQ(Items(level.RecordList2), spec.RecordList2.Items);
    EXPECT_EQ(Items(level.RecordList3), spec.RecordList3.Items);
    EXPECT_EQ(Items(level.WordList2), spec.WordList2.Items);
    EXPECT_EQ(Items(level.RecordList4), spec.RecordList4.Items);
    EXPECT_EQ(Items(level.WordList3), spec.WordList3.Items);
    EXPECT_EQ(Items(level.RecordList5), spec.RecordList5.Items);
    EXPECT_EQ(Items(level.RecordList6), spec.RecordList6.Items);
    EXPECT_EQ(level.NumTextureExtents, 5u);
    EXPECT_EQ(Items(level.TextureExtents), spec.TextureExtents.Items);
    EXPECT_EQ(level.NumSpriteTextures, 2u);
    EXPECT_EQ(Items(level.SpriteTextures), spec.SpriteTextures.Items);
    EXPECT_EQ(Items(level.RecordList7), spec.RecordList7.Items);
    EXPECT_EQ(Items(level.RecordList8), spec.RecordList8.Items);
    EXPECT_EQ(Items(level.RecordList9), spec.RecordList9.Items);
    EXPECT_EQ(level.NumRecordList10, 2u);
    EXPECT_EQ(Items(level.RecordList10), spec.RecordList10.Items);
    EXPECT_EQ(Items(level.WordList4), spec.WordList4.Items);
    EXPECT_EQ(Items(level.RecordList11), spec.RecordList11);

    EXPECT_EQ(level.NumAnimTextureWords, spec.numAnimTextureWords());
    ASSERT_EQ(level.NumTextureAnims, 2);
    ASSERT_EQ(level.TextureAnims.size(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(level.TextureAnims(i).LastIndex, spec.TextureAnims[i - 1].lastIndex());
        EXPECT_EQ(Items(level.TextureAnims(i).ExtentIndices), spec.TextureAnims[i - 1].ExtentIndices);
    }

    EXPECT_EQ(Items(level.RecordList12), spec.RecordList12.Items);
    EXPECT_EQ(level.ByteBlock1, spec.ByteBlock1);
    EXPECT_EQ(level.Palette, spec.Palette);
    EXPECT_EQ(level.PaletteColour(1), spec.Palette[0]);
    EXPECT_EQ(level.PaletteColour(256), spec.Palette[255]);
    EXPECT_EQ(level.NumRecordList13, 2);
    EXPECT_EQ(Items(level.RecordList13), spec.RecordList13.Items);
    EXPECT_EQ(level.NumByteList1, 5);
    EXPECT_EQ(level.ByteList1, spec.ByteList1.Items);
    EXPECT_EQ(level.WordBlock1, spec.WordBlock1);
    EXPECT_EQ(Items(level.RecordList14), spec.RecordList14.Items);
    EXPECT_EQ(level.NumByteList2, 7u);
    EXPECT_EQ(level.ByteList2, spec.ByteList2.Items);
    EXPECT_EQ(level.NumLongList1, 3u);
    EXPECT_EQ(Items(level.LongList1), spec.LongList1.Items);
}

// Counts of 0 or below leave their lists empty and are kept exactly as read.
TEST(LevelParse, CountsOfZeroOrBelowAreKeptWithEmptyLists) {
    LevelSpec spec = RichLevel();
    spec.Tiles.clear();
    spec.Rooms = {{}, -2};
    spec.WordList1 = {{}, 0x80000000};
    spec.TextureExtents = {{}, 0};
    spec.RecordList10 = {{}, 0xFFFFFFFF};
    spec.RecordList11.clear();
    spec.RecordList13 = {{}, -1};
    spec.ByteList1 = {{}, -7};
    spec.LongList1 = {{}, 0xFFFFFFF0};
    const LevelData level = ParseSpec(spec);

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
    EXPECT_EQ(level.Palette, spec.Palette);
    EXPECT_EQ(Items(level.RecordList14), spec.RecordList14.Items);
}

// Sector grids: the product of the two sizes, formed in 16 bits, counts the sectors.
TEST(LevelParse, SectorGridsHoldTheProductOfTheirSizes) {
    const std::pair<int16_t, int16_t> grids[] = {{2, 3}, {0, 5}, {-2, 3}, {-2, -3}, {1, 32767}};
    for (const auto& [z, x] : grids) {
        SCOPED_TRACE(std::to_string(z) + " x " + std::to_string(x));
        LevelSpec spec = RichLevel();
        spec.Rooms.Items[1].SetSectorGrid(z, x, 3);
        const LevelData level = ParseSpec(spec);
        ASSERT_EQ(level.Rooms.size(), 3);
        ExpectRoom(level.Rooms(2), spec.Rooms.Items[1]);
        ExpectRoom(level.Rooms(3), spec.Rooms.Items[2]);
    }
}

MeshSpec Sentinel() {
    MeshSpec mesh;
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
    LevelSpec spec = MinimalLevel();
    MeshSpec first = Sentinel();
    first.HeadValue = 1;
    MeshSpec second = Sentinel();
    second.HeadValue = 2;
    second.Values = {7, 8, 9};
    MeshSpec third = Sentinel();
    third.HeadValue = 3;
    third.Vectors = {dov::Vertex{1, 2, 3}};
    const MeshSpec all[] = {first, second, third};
    for (int m : c.slotMesh)
        if (m >= 0)
            spec.Meshes.push_back(all[m]);
    spec.MeshPointers.Items = c.pointers;

    const BuiltLevel built = Build(spec);
    const LevelData level = ParseSpec(spec);
    ASSERT_EQ(level.Meshes.size(), static_cast<int>(c.pointers.size()));
    for (std::size_t slot = 0; slot < c.slotMesh.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot + 1));
        const Mesh& mesh = level.Meshes(static_cast<int>(slot) + 1);
        if (c.slotMesh[slot] < 0)
            EXPECT_TRUE(mesh == Mesh{});
        else
            ExpectMesh(mesh, all[c.slotMesh[slot]]);
    }
    EXPECT_TRUE(SameBytesUpToLongList1(SerializeLevel(level), built));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelMeshSlots, testing::ValuesIn(kMeshSlotCases),
                         [](const testing::TestParamInfo<MeshSlotCase>& info) { return info.param.name; });

struct MeshLayoutCase {
    const char* name;
    std::function<void(MeshSpec&)> shape; // applied to a mesh with every count 0 (22 bytes)
    bool padWord;                         // whether the shaped mesh is followed by a pad word
};

// Cases show by their names in test listings.
void PrintTo(const MeshLayoutCase& c, std::ostream* os) {
    *os << c.name;
}

const MeshLayoutCase kMeshLayoutCases[] = {
    {"EndsPastBoundaryHasPadWord", [](MeshSpec&) {}, true},
    {"EndsOnBoundaryHasNoPadWord",
     [](MeshSpec& m) {
         m.Vertices.Items = {dov::Vertex{1, 2, 3}};
     },
     false},
    {"NumVectorsMinusFiveHasFiveValues",
     [](MeshSpec& m) {
         m.Values = {-1, 2, -3, 4, -5};
     },
     false},
    {"NumVectorsMinusOne", [](MeshSpec& m) { m.Values = {300}; }, false},
    {"NumVectorsZeroHasNeither", [](MeshSpec& m) { m.NumVectors = 0; }, true},
    {"NumVectorsTwoHasTwoVectors",
     [](MeshSpec& m) {
         m.Vectors = {dov::Vertex{1, 0, 0}, dov::Vertex{0, 1, 0}};
     },
     true},
    {"EveryFaceList",
     [](MeshSpec& m) {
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
    MeshSpec shaped;
    shaped.HeadTriple = dov::Vertex{11, 22, 33};
    shaped.HeadValue = -123456;
    shaped.PadWord = 0x1234;
    c.shape(shaped);
    ASSERT_EQ(shaped.HasPadWord(), c.padWord) << "the case's mesh does not have the layout it is named after";

    LevelSpec spec = MinimalLevel();
    spec.Meshes = {shaped, Sentinel()};
    spec.MeshPointers.Items = {0, static_cast<uint32_t>(shaped.Bytes())};
    const BuiltLevel built = Build(spec);
    const LevelData level = ParseSpec(spec);
    ASSERT_EQ(level.Meshes.size(), 2);
    ExpectMesh(level.Meshes(1), shaped);
    ExpectMesh(level.Meshes(2), Sentinel());
    EXPECT_TRUE(SameBytesUpToLongList1(SerializeLevel(level), built));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelMeshLayout, testing::ValuesIn(kMeshLayoutCases),
                         [](const testing::TestParamInfo<MeshLayoutCase>& info) { return info.param.name; });

// A block with bytes after its last mesh: the meshes are read, and the block still comes back whole.
TEST(LevelParse, MeshBlockLongerThanItsMeshes) {
    LevelSpec spec = RichLevel();
    spec.MeshBlockTail = {0xDE, 0xAD, 0xBE, 0xEF};
    const BuiltLevel built = Build(spec);
    const LevelData level = ParseSpec(spec);
    ASSERT_EQ(level.Meshes.size(), 4);
    ExpectMesh(level.Meshes(4), spec.Meshes[2]);
    EXPECT_EQ(Items(level.LongList1), spec.LongList1.Items);
    EXPECT_TRUE(SameBytesUpToLongList1(SerializeLevel(level), built));
}

// NumMeshDataWords of 0: no mesh is read, the pointers are.
TEST(LevelParse, NoMeshDataStillReadsThePointers) {
    LevelSpec spec = RichLevel();
    spec.Meshes.clear();
    spec.MeshPointers.Items = {0, 24, 0, 48};
    const LevelData level = ParseSpec(spec);
    EXPECT_EQ(level.NumMeshDataWords, 0u);
    EXPECT_EQ(Items(level.MeshPointers), spec.MeshPointers.Items);
    for (const Mesh& mesh : level.Meshes)
        EXPECT_TRUE(mesh == Mesh{});
    EXPECT_EQ(Items(level.RecordList1), spec.RecordList1.Items);
}

struct SecondLoadCase {
    const char* name;
    std::function<void(LevelSpec&)> change; // applied to the minimal level
};

// Cases show by their names in test listings.
void PrintTo(const SecondLoadCase& c, std::ostream* os) {
    *os << c.name;
}

const SecondLoadCase kSecondLoadCases[] = {
    {"NoAnimTextureBlock", [](LevelSpec&) {}},
    {"AnimTextureBlockWithoutRanges", [](LevelSpec& l) { l.NumAnimTextureWords = 1; }},
    {"NonZeroWordsWithoutRanges",
     [](LevelSpec& l) {
         l.NumAnimTextureWords = 40;
         l.NumTextureAnims = 0;
     }},
};

class LevelSecondLoad : public testing::TestWithParam<SecondLoadCase> {};

// A level read after a level with animation ranges (and rooms, meshes, extents) keeps nothing of it.
TEST_P(LevelSecondLoad, NewLevelReplacesTheOldOneWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LevelSpec second = MinimalLevel();
    GetParam().change(second);

    ResetCurrentLevel();
    ASSERT_TRUE(LoadLevel(WriteLevelFile(dir, "first.lvx", RichLevel())));
    ASSERT_EQ(CurrentLevel().NumTextureAnims, 2);
    ASSERT_TRUE(LoadLevel(WriteLevelFile(dir, "second.lvx", second)));

    const LevelData& level = CurrentLevel();
    EXPECT_EQ(level.NumTextureAnims, 0);
    EXPECT_TRUE(level.TextureAnims.empty());
    EXPECT_EQ(level.NumAnimTextureWords, second.numAnimTextureWords());
    EXPECT_TRUE(level.Rooms.empty());
    EXPECT_TRUE(level.Meshes.empty());
    EXPECT_TRUE(level.TextureExtents.empty());
    EXPECT_TRUE(level == ParseSpec(second)) << "the second load differs from the same file read afresh";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSecondLoad, testing::ValuesIn(kSecondLoadCases),
                         [](const testing::TestParamInfo<SecondLoadCase>& info) { return info.param.name; });

} // namespace
} // namespace dov::test
