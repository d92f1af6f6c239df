#pragma once
// Level files written in code for tests. A LevelDesc describes every field of a level file; Build encodes
// it byte by byte with its own little-endian writer, never with the program's level writer, so that the
// two cross-check each other. Every count can be set on its own, apart from the entries that follow it,
// to write the odd and the broken files that the reader has to cope with.
#include "LevelData.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class QTemporaryDir;

namespace dov::test {

// A list preceded by its count in the file. The count written is the number of Items unless Count is
// set; Items are always written, all of them, whatever the count says.
template <typename T, typename CountT> struct Counted {
    std::vector<T> Items;        // entries written after the count
    std::optional<CountT> Count; // count written in the file instead of the number of Items

    CountT count() const { return Count ? *Count : static_cast<CountT>(Items.size()); }
};

// One mesh of the mesh block.
struct MeshDesc {
    dov::Vertex HeadTriple;                 // 3 x i16, opaque
    int32_t HeadValue = 0;                  // i32, opaque
    Counted<dov::Vertex, int16_t> Vertices; // i16 count, 6-byte triples
    // i16 written before Vectors and Values; when not set, the number of Vectors, or minus the number
    // of Values when there are no Vectors.
    std::optional<int16_t> NumVectors;
    std::vector<dov::Vertex> Vectors; // written after NumVectors
    std::vector<int16_t> Values;      // written after Vectors
    Counted<Face4, int16_t> Rects1;   // textured rectangles
    Counted<Face3, int16_t> Tris1;    // textured triangles
    Counted<Face4, int16_t> Rects2;   // coloured rectangles
    Counted<Face3, int16_t> Tris2;    // coloured triangles
    uint16_t PadWord = 0;             // written only when the fields end 2 bytes past a 4-byte boundary

    int16_t numVectors() const;
    // Bytes of the fields without the pad word.
    std::size_t FieldBytes() const;
    bool HasPadWord() const { return FieldBytes() % 4 != 0; }
    // Bytes of the whole mesh in the block, pad word included.
    std::size_t Bytes() const { return FieldBytes() + (HasPadWord() ? 2 : 0); }
};

// One room.
struct RoomDesc {
    int32_t x = 0;       // i32 origin
    int32_t y = 0;       // i32 origin
    int32_t floor = 0;   // i32
    int32_t ceiling = 0; // i32
    // u32; when not set, the size in 16-bit words of the fields from NumVertices to the last sprite.
    std::optional<uint32_t> NumDataWords;
    Counted<RoomVertex, int16_t> Vertices;
    Counted<Face4, int16_t> Rectangles;
    Counted<Face3, int16_t> Triangles;
    Counted<RoomSprite, int16_t> Sprites;
    Counted<Portal, int16_t> Portals;
    int16_t NumZSectors = 0;        // i16
    int16_t NumXSectors = 0;        // i16
    std::vector<Opaque<8>> Sectors; // written after the two grid sizes, all of them
    int16_t RoomValue1 = 0;         // i16, opaque
    Counted<Record18B, int16_t> RoomRecords1;
    Counted<Record18C, int16_t> RoomRecords2;
    int16_t AlternateRoom = 0; // i16
    int16_t Flags = 0;         // i16

    uint32_t numDataWords() const;
    // Sets the grid sizes and, when their product is above 0, that many recognisable sectors.
    void SetSectorGrid(int16_t z, int16_t x, int seed = 0);
};

// One texture animation range.
struct AnimRange {
    std::optional<uint16_t> LastIndex; // u16; the number of ExtentIndices minus one when not set
    std::vector<uint16_t> ExtentIndices;

    uint16_t lastIndex() const;
};

// A whole level file, field by field in file order.
struct LevelDesc {
    uint32_t Version = 0;
    std::optional<uint32_t> NumTiles; // the number of whole pages in Tiles when not set
    std::vector<uint8_t> Tiles;       // pages of 65,536 bytes, one after another
    uint32_t TilesTrailer = 0;
    Counted<RoomDesc, int16_t> Rooms;
    Counted<uint16_t, uint32_t> WordList1;
    // u32; when not set, the words of the meshes and MeshBlockTail.
    std::optional<uint32_t> NumMeshDataWords;
    std::vector<MeshDesc> Meshes;       // the meshes of the block, in block order
    std::vector<uint8_t> MeshBlockTail; // bytes of the block after the last mesh
    Counted<uint32_t, uint32_t> MeshPointers;
    Counted<Opaque<32>, uint32_t> RecordList1;
    Counted<Opaque<6>, uint32_t> RecordList2;
    Counted<Opaque<8>, uint32_t> RecordList3;
    Counted<int16_t, uint32_t> WordList2;
    Counted<Opaque<4>, uint32_t> RecordList4;
    Counted<uint16_t, uint32_t> WordList3;
    Counted<Record18A, uint32_t> RecordList5;
    Counted<Opaque<32>, uint32_t> RecordList6;
    Counted<TextureExtent, uint32_t> TextureExtents;
    Counted<Opaque<16>, uint32_t> SpriteTextures;
    Counted<Opaque<8>, uint32_t> RecordList7;
    Counted<Opaque<16>, uint32_t> RecordList8;
    Counted<Opaque<16>, uint32_t> RecordList9;
    Counted<Opaque<20>, uint32_t> RecordList10;
    Counted<uint16_t, uint32_t> WordList4;
    std::vector<Opaque<12>> RecordList11; // written when the count of RecordList10 is above 0
    // u32; when not set, the words of the animated-texture block, or 0 (no block) when there are
    // neither ranges nor a NumTextureAnims.
    std::optional<uint32_t> NumAnimTextureWords;
    std::optional<int16_t> NumTextureAnims; // the number of TextureAnims when not set
    std::vector<AnimRange> TextureAnims;    // written only when the block is present
    Counted<Record22, uint32_t> RecordList12;
    std::vector<uint8_t> ByteBlock1 = std::vector<uint8_t>(8192); // written as it is, 8192 bytes normally
    std::array<PaletteEntry, 256> Palette{};
    Counted<Opaque<16>, int16_t> RecordList13;
    Counted<uint8_t, int16_t> ByteList1;
    std::array<int16_t, 256> WordBlock1{};
    Counted<Opaque<8>, uint32_t> RecordList14;
    Counted<uint8_t, uint32_t> ByteList2;
    Counted<uint32_t, uint32_t> LongList1;
    std::vector<uint8_t> Trailer; // bytes after LongList1

    uint32_t numTiles() const;
    uint32_t numMeshDataWords() const;
    uint32_t numAnimTextureWords() const;
    int16_t numTextureAnims() const;
    bool HasAnimBlock() const { return static_cast<int32_t>(numAnimTextureWords()) >= 1; }

    // Appends a page whose pixel (x, y) is pixel(x, y); returns its 1-based page number.
    int AddTile(const std::function<uint8_t(int x, int y)>& pixel);
    // Appends a page of PatternPixel(seed, x, y); returns its 1-based page number.
    int AddPatternTile(int seed);
    int PageCount() const { return static_cast<int>(Tiles.size() / kTileBytes); }
    // Pixel (x, y), both 0..255, of 1-based page.
    uint8_t TilePixel(int page, int x, int y) const;
    void SetTilePixel(int page, int x, int y, uint8_t value);

    // Palette entry i, 1-based; components 0..63.
    void SetPaletteEntry(int i, uint8_t r, uint8_t g, uint8_t b);
    // Gives every palette entry a colour of its own.
    void SetDistinctPalette();

    // Appends a range of the given 0-based extent numbers.
    void AddAnimRange(std::vector<uint16_t> extentIndices);
    // Byte offset of each mesh from the start of the block, in block order.
    std::vector<uint32_t> MeshOffsets() const;
};

// A recognisable page: every row and every page differs.
uint8_t PatternPixel(int seed, int x, int y);

// A recognisable opaque record; different seeds give different records.
template <std::size_t N> Opaque<N> Pattern(int seed) {
    Opaque<N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<uint8_t>(seed * 31 + static_cast<int>(i) * 7 + 1);
    return bytes;
}

ExtentCorner Corner(uint8_t xMarker, uint8_t xPixel, uint8_t yMarker, uint8_t yPixel);
// A texture extent with the four given corners.
TextureExtent Extent(uint16_t tile, const std::array<ExtentCorner, 4>& corners, uint16_t attribute = 0);
// The extent of a rectangle of a page: corners top left, top right, bottom right, bottom left.
TextureExtent RectExtent(uint16_t tile, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom,
                         uint16_t attribute = 0);
// The extent of a triangle: three corners, the fourth unused (all 0).
TextureExtent TriExtent(uint16_t tile, const ExtentCorner& c1, const ExtentCorner& c2, const ExtentCorner& c3,
                        uint16_t attribute = 0);

// Where one field lies in a built file. Top-level fields carry the names of the file layout
// ("NumTiles", "Rooms", "MeshBlock", "AnimTextureBlock", ...); fields inside them are named
// "Room2.Vertices", "Mesh1.PadWord", "TextureAnim1.LastIndex", ...
struct Field {
    std::string Name;
    std::size_t Offset = 0;
    std::size_t Size = 0;
    bool TopLevel = false;
};

struct BuiltLevel {
    std::vector<uint8_t> Bytes;
    std::vector<Field> Fields;      // every field in file order
    std::size_t EndOfLongList1 = 0; // what follows is Trailer

    // The bytes up to the end of LongList1: what saving the level gives.
    std::vector<uint8_t> UpToLongList1() const;
    // The field named so; fails the calling test when there is none.
    const Field& field(const std::string& name) const;
    std::size_t Offset(const std::string& name) const { return field(name).Offset; }
    std::vector<Field> TopLevelFields() const;
    // Name of the innermost field that holds the byte at offset ("end" past the last field).
    std::string FieldAt(std::size_t offset) const;
};

BuiltLevel Build(const LevelDesc& desc);
std::vector<uint8_t> LevelBytes(const LevelDesc& desc);
// The level the program reads from the built file; fails the calling test when it cannot be read.
LevelData ParseDesc(const LevelDesc& desc);

// A level with a bit of everything: three recognisable pages, three rooms with geometry, sectors and
// records, four mesh slots (pointer values 0 and above, pad words present and absent), every opaque list
// filled, texture extents, two animation ranges and a palette of distinct colours.
LevelDesc RichLevel();
// One blank page and nothing else.
LevelDesc MinimalLevel();

// Writes bytes to a file named name in dir and returns its path; fails the calling test on error.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::vector<uint8_t>& bytes);
QString WriteLevelFile(const QTemporaryDir& dir, const QString& name, const LevelDesc& desc);
// The whole file at path; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const QString& path);

// Compares bytes to the whole expected file, the bytes after LongList1 included (a save keeps them), and
// names the first field that differs.
testing::AssertionResult SameBytesAsBuilt(const std::vector<uint8_t>& actual, const BuiltLevel& expected);

// The entries of a 1-based array, to compare with a description's list.
template <typename T> std::vector<T> Items(const Array1<T>& array) {
    return std::vector<T>(array.begin(), array.end());
}

// Reads the level file at path into level, all or nothing: on failure level is exactly as before.
bool LoadLevelInto(LevelData& level, const QString& path);

} // namespace dov::test
