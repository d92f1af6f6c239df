#pragma once
// The level held in memory: every global count and list of a level file under its own name.
// Counts are kept exactly as read (with their file width and signedness) and written back as they are.
#include "Array1.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace dov {

// Size of one texture page in bytes: 256 rows of 256 palette indices.
constexpr int kTileSize = 256;
constexpr int kTileBytes = kTileSize * kTileSize;

// A 32-bit count compared as a signed value: a count with its top bit set counts as negative.
inline int32_t asSigned(uint32_t count) {
    return static_cast<int32_t>(count);
}

template <std::size_t N> using Opaque = std::array<uint8_t, N>;

struct Vertex {
    int16_t x = 0; // first horizontal coordinate
    int16_t y = 0; // height
    int16_t z = 0; // second horizontal coordinate
    bool operator==(const Vertex&) const = default;
};

struct RoomVertex {
    int16_t x = 0;        // relative to the room origin
    int16_t y = 0;        // height
    int16_t z = 0;        // relative to the room origin
    int16_t Lighting = 0; // vertex light value
    bool operator==(const RoomVertex&) const = default;
};

struct Face4 {
    uint16_t Vertex1 = 0; // 0-based vertex number
    uint16_t Vertex2 = 0;
    uint16_t Vertex3 = 0;
    uint16_t Vertex4 = 0;
    uint16_t Texture = 0; // 0-based texture extent number
    bool operator==(const Face4&) const = default;
};

struct Face3 {
    uint16_t Vertex1 = 0; // 0-based vertex number
    uint16_t Vertex2 = 0;
    uint16_t Vertex3 = 0;
    uint16_t Texture = 0; // 0-based texture extent number
    bool operator==(const Face3&) const = default;
};

struct RoomSprite {
    int16_t Vertex = 0;  // 0-based number into the room's vertex list
    int16_t Texture = 0; // 0-based sprite texture number
    bool operator==(const RoomSprite&) const = default;
};

struct Portal {
    int16_t Value = 0;                    // opaque leading word
    std::array<dov::Vertex, 5> Triples{}; // opaque coordinate triples
    bool operator==(const Portal&) const = default;
};

struct Record18A {
    uint32_t Value1 = 0; // u32
    uint16_t Value2 = 0; // u16
    uint16_t Value3 = 0; // u16
    uint32_t Value4 = 0; // u32
    uint32_t Value5 = 0; // u32
    uint16_t Value6 = 0; // u16
    bool operator==(const Record18A&) const = default;
};

struct Record18B {
    int32_t Value1 = 0;  // i32
    int32_t Value2 = 0;  // i32
    int32_t Value3 = 0;  // i32
    uint16_t Value4 = 0; // u16
    uint32_t Value5 = 0; // u32
    bool operator==(const Record18B&) const = default;
};

struct Record18C {
    int32_t Value1 = 0;  // i32
    int32_t Value2 = 0;  // i32
    int32_t Value3 = 0;  // i32
    uint16_t Value4 = 0; // u16
    uint16_t Value5 = 0; // u16
    uint16_t Value6 = 0; // u16
    bool operator==(const Record18C&) const = default;
};

struct Record22 {
    int16_t Value1 = 0; // i16
    int16_t Value2 = 0; // i16
    int32_t Value3 = 0; // i32
    int32_t Value4 = 0; // i32
    int32_t Value5 = 0; // i32
    int16_t Value6 = 0; // i16
    int16_t Value7 = 0; // i16
    int16_t Value8 = 0; // i16
    bool operator==(const Record22&) const = default;
};

struct Room {
    int32_t x = 0;             // room origin, first horizontal coordinate
    int32_t y = 0;             // room origin, second horizontal coordinate
    int32_t floor = 0;         // floor height
    int32_t ceiling = 0;       // ceiling height
    uint32_t NumDataWords = 0; // stored size of the geometry in 16-bit words; never recomputed
    int16_t NumVertices = 0;   // count of Vertices
    Array1<RoomVertex> Vertices;
    int16_t NumRectangles = 0; // count of Rectangles
    Array1<Face4> Rectangles;
    int16_t NumTriangles = 0; // count of Triangles
    Array1<Face3> Triangles;
    int16_t NumSprites = 0; // count of Sprites
    Array1<RoomSprite> Sprites;
    int16_t NumPortals = 0; // count of Portals
    Array1<Portal> Portals;
    int16_t NumZSectors = 0;     // sector grid size along the second horizontal axis
    int16_t NumXSectors = 0;     // sector grid size along the first horizontal axis
    Array1<Opaque<8>> Sectors;   // NumZSectors x NumXSectors opaque 8-byte records
    int16_t RoomValue1 = 0;      // opaque
    int16_t NumRoomRecords1 = 0; // count of RoomRecords1
    Array1<Record18B> RoomRecords1;
    int16_t NumRoomRecords2 = 0; // count of RoomRecords2
    Array1<Record18C> RoomRecords2;
    int16_t AlternateRoom = 0; // alternate room number
    int16_t Flags = 0;         // room flags; 1 = water filled
    bool operator==(const Room&) const = default;
};

struct Mesh {
    dov::Vertex HeadTriple;  // opaque
    int32_t HeadValue = 0;   // opaque
    int16_t NumVertices = 0; // count of Vertices
    Array1<dov::Vertex> Vertices;
    int16_t NumVectors = 0; // > 0: triples in Vectors; < 0: minus the count of Values
    Array1<dov::Vertex> Vectors;
    Array1<int16_t> Values;
    int16_t NumRects1 = 0; // textured rectangles
    Array1<Face4> Rects1;
    int16_t NumTris1 = 0; // textured triangles
    Array1<Face3> Tris1;
    int16_t NumRects2 = 0; // coloured rectangles
    Array1<Face4> Rects2;
    int16_t NumTris2 = 0; // coloured triangles
    Array1<Face3> Tris2;
    uint16_t PadWord = 0; // alignment word after a mesh whose length is not a multiple of 4
    bool operator==(const Mesh&) const = default;
};

struct ExtentCorner {
    uint8_t XMarker = 0; // 1 = left side of the rectangle, 255 = right side, 0 = unused corner
    uint8_t XPixel = 0;  // column inside the page
    uint8_t YMarker = 0; // 1 = top side, 255 = bottom side, 0 = unused corner
    uint8_t YPixel = 0;  // row inside the page
    bool operator==(const ExtentCorner&) const = default;
};

struct TextureExtent {
    uint16_t Attribute = 0;                // attribute word
    uint16_t Tile = 0;                     // 0-based texture page number
    std::array<ExtentCorner, 4> Corners{}; // corners 1..4 in face corner order

    ExtentCorner& Corner(int i) { return Corners.at(static_cast<std::size_t>(i - 1)); }
    const ExtentCorner& Corner(int i) const { return Corners.at(static_cast<std::size_t>(i - 1)); }
    bool operator==(const TextureExtent&) const = default;
};

struct TextureAnim {
    uint16_t LastIndex = 0;         // number of ExtentIndices minus one
    Array1<uint16_t> ExtentIndices; // 0-based texture extent numbers in animation order
    bool operator==(const TextureAnim&) const = default;
};

struct PaletteEntry {
    uint8_t r = 0; // red, 0..63
    uint8_t g = 0; // green, 0..63
    uint8_t b = 0; // blue, 0..63
    bool operator==(const PaletteEntry&) const = default;
};

// A palette component 0..63 as a colour byte: x 4; components above 63, which only a damaged level can
// hold, saturate at 255 instead of wrapping around. The one rule from the level's palette to screen
// colours, bitmap colour tables and palette files.
inline uint8_t ComponentToByte(int component) {
    return static_cast<uint8_t>(component <= 0 ? 0 : component >= 64 ? 255 : component * 4);
}

struct LevelData {
    uint32_t Version = 0;       // format version word, not interpreted
    uint32_t NumTiles = 0;      // number of texture pages
    std::vector<uint8_t> Tiles; // NumTiles pages of 65,536 bytes, rows top to bottom
    uint32_t TilesTrailer = 0;  // opaque word after the pages
    int16_t NumRooms = 0;
    Array1<Room> Rooms;
    uint32_t NumWordList1 = 0;
    Array1<uint16_t> WordList1;
    uint32_t NumMeshDataWords = 0; // size of the mesh block in 16-bit words
    // The parsed meshes by mesh pointer slot (1-based). Slot 1 and every slot whose pointer is above 0
    // hold a mesh in the block; only the slots whose mesh was parsed have an entry, so that a long run
    // of pointers without meshes takes no memory beyond the pointers themselves.
    std::map<int, Mesh> Meshes;
    std::vector<uint8_t> MeshBlock; // the mesh block's bytes as read
    uint32_t NumMeshPointers = 0;
    Array1<uint32_t> MeshPointers;
    uint32_t NumRecordList1 = 0;
    Array1<Opaque<32>> RecordList1;
    uint32_t NumRecordList2 = 0;
    Array1<Opaque<6>> RecordList2;
    uint32_t NumRecordList3 = 0;
    Array1<Opaque<8>> RecordList3;
    uint32_t NumWordList2 = 0;
    Array1<int16_t> WordList2;
    uint32_t NumRecordList4 = 0;
    Array1<Opaque<4>> RecordList4;
    uint32_t NumWordList3 = 0;
    Array1<uint16_t> WordList3;
    uint32_t NumRecordList5 = 0;
    Array1<Record18A> RecordList5;
    uint32_t NumRecordList6 = 0;
    Array1<Opaque<32>> RecordList6;
    uint32_t NumTextureExtents = 0;
    Array1<TextureExtent> TextureExtents;
    uint32_t NumSpriteTextures = 0;
    Array1<Opaque<16>> SpriteTextures;
    uint32_t NumRecordList7 = 0;
    Array1<Opaque<8>> RecordList7;
    uint32_t NumRecordList8 = 0;
    Array1<Opaque<16>> RecordList8;
    uint32_t NumRecordList9 = 0;
    Array1<Opaque<16>> RecordList9;
    uint32_t NumRecordList10 = 0;
    Array1<Opaque<20>> RecordList10;
    uint32_t NumWordList4 = 0;
    Array1<uint16_t> WordList4;
    Array1<Opaque<12>> RecordList11;  // one per entry of RecordList10
    uint32_t NumAnimTextureWords = 0; // size of the animated-texture block in 16-bit words
    int16_t NumTextureAnims = 0;
    Array1<TextureAnim> TextureAnims;
    uint32_t NumRecordList12 = 0;
    Array1<Record22> RecordList12;
    std::vector<uint8_t> ByteBlock1 = std::vector<uint8_t>(8192); // opaque, always 8192 bytes
    std::array<PaletteEntry, 256> Palette{};                      // entry i at Palette[i - 1]
    int16_t NumRecordList13 = 0;
    Array1<Opaque<16>> RecordList13;
    int16_t NumByteList1 = 0;
    std::vector<uint8_t> ByteList1;
    std::array<int16_t, 256> WordBlock1{}; // opaque
    uint32_t NumRecordList14 = 0;
    Array1<Opaque<8>> RecordList14;
    uint32_t NumByteList2 = 0;
    std::vector<uint8_t> ByteList2;
    uint32_t NumLongList1 = 0;
    Array1<uint32_t> LongList1;
    std::vector<uint8_t> TrailingBytes; // the bytes after the last list, kept as read

    // Page t (1-based) of Tiles.
    uint8_t* TilePage(int t) { return Tiles.data() + static_cast<std::size_t>(t - 1) * kTileBytes; }
    const uint8_t* TilePage(int t) const {
        return Tiles.data() + static_cast<std::size_t>(t - 1) * kTileBytes;
    }
    // Palette entry i, 1-based.
    PaletteEntry& PaletteColour(int i) { return Palette.at(static_cast<std::size_t>(i - 1)); }
    const PaletteEntry& PaletteColour(int i) const { return Palette.at(static_cast<std::size_t>(i - 1)); }

    bool operator==(const LevelData&) const = default;
};

} // namespace dov
