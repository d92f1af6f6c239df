#pragma once
// The whole level file in field order, for reading and writing alike (see LevelLayout.h).
#include "LevelLayout.h"

namespace dov::layout {

// Smallest number of bytes a room and an animation range take in the file; they bound how many
// records a count can ask for before anything is allocated.
constexpr std::size_t kMinRoomBytes = 44;
constexpr std::size_t kMinAnimBytes = 4; // LastIndex and at least one entry

template <class IO, RecordOf<Room> R> void Fields(IO& io, R& room) {
    io(room.x);
    io(room.y);
    io(room.floor);
    io(room.ceiling);
    io(room.NumDataWords);
    io(room.NumVertices);
    List(io, room.NumVertices, room.Vertices, 8, "room vertices");
    io(room.NumRectangles);
    List(io, room.NumRectangles, room.Rectangles, 10, "room rectangles");
    io(room.NumTriangles);
    List(io, room.NumTriangles, room.Triangles, 8, "room triangles");
    io(room.NumSprites);
    List(io, room.NumSprites, room.Sprites, 4, "room sprites");
    io(room.NumPortals);
    List(io, room.NumPortals, room.Portals, 32, "room portals");
    io(room.NumZSectors);
    io(room.NumXSectors);
    // The sector count is the grid's product formed in 16 signed bits; a grid that overflows it is
    // not a valid room.
    const int32_t sectors = int32_t(room.NumZSectors) * int32_t(room.NumXSectors);
    if constexpr (IO::reading) {
        if (sectors > INT16_MAX || sectors < INT16_MIN)
            io.r.fail("sector grid product overflows 16 bits");
    }
    List(io, sectors, room.Sectors, 8, "room sectors");
    io(room.RoomValue1);
    io(room.NumRoomRecords1);
    List(io, room.NumRoomRecords1, room.RoomRecords1, 18, "room records");
    io(room.NumRoomRecords2);
    List(io, room.NumRoomRecords2, room.RoomRecords2, 18, "room records");
    io(room.AlternateRoom);
    io(room.Flags);
}

template <class IO, RecordOf<Mesh> M> void Fields(IO& io, M& mesh) {
    Fields(io, mesh.HeadTriple);
    io(mesh.HeadValue);
    io(mesh.NumVertices);
    List(io, mesh.NumVertices, mesh.Vertices, 6, "mesh vertices");
    io(mesh.NumVectors);
    // The sign of NumVectors says which list follows: triples when positive, single values when negative.
    List(io, mesh.NumVectors, mesh.Vectors, 6, "mesh vectors");
    List(io, -int32_t(mesh.NumVectors), mesh.Values, 2, "mesh values");
    io(mesh.NumRects1);
    List(io, mesh.NumRects1, mesh.Rects1, 10, "mesh rectangles");
    io(mesh.NumTris1);
    List(io, mesh.NumTris1, mesh.Tris1, 8, "mesh triangles");
    io(mesh.NumRects2);
    List(io, mesh.NumRects2, mesh.Rects2, 10, "mesh rectangles");
    io(mesh.NumTris2);
    List(io, mesh.NumTris2, mesh.Tris2, 8, "mesh triangles");
}

template <class IO, RecordOf<TextureAnim> A> void Fields(IO& io, A& anim) {
    io(anim.LastIndex);
    // The entry count LastIndex + 1 is formed in 16 signed bits; a range it cannot size is invalid.
    const int32_t entries = int32_t(int16_t(anim.LastIndex)) + 1;
    if constexpr (IO::reading) {
        if (entries > INT16_MAX || entries < 1)
            io.r.fail("animation range size overflows 16 bits");
    }
    List(io, entries, anim.ExtentIndices, 2, "animation entries");
}

// Reads or writes one mesh slot with its alignment word, as the mesh block lays them out.
template <class IO, class M> void MeshWithPad(IO& io, M& mesh, std::size_t start) {
    Fields(io, mesh);
    std::size_t length;
    if constexpr (IO::reading)
        length = io.r.pos() - start;
    else
        length = io.w.pos() - start;
    if (length % 4 != 0)
        io(mesh.PadWord);
}

// Fields 1..6: version, pages and rooms.
template <class IO, class L> void PagesAndRooms(IO& io, L& level) {
    io(level.Version);
    io(level.NumTiles);
    if constexpr (IO::reading) {
        // The page rows NumTiles x 256 are formed in 32 signed bits. A count of zero or below means no
        // pages, and stays as read.
        if (std::int64_t(asSigned(level.NumTiles)) * kTileSize > INT32_MAX)
            io.r.fail("page count overflows");
        io.raw(std::int64_t(asSigned(level.NumTiles)) * kTileBytes, level.Tiles, "pages");
    } else {
        io.w.bytes(level.Tiles.data(), level.Tiles.size());
    }
    io(level.TilesTrailer);
    io(level.NumRooms);
    List(io, level.NumRooms, level.Rooms, kMinRoomBytes, "rooms");
    io(level.NumWordList1);
    List(io, asSigned(level.NumWordList1), level.WordList1, 2, "word list");
}

// Fields 13..43: the lists between the mesh pointers and the animated-texture block.
template <class IO, class L> void MiddleLists(IO& io, L& level) {
    io(level.NumRecordList1);
    List(io, asSigned(level.NumRecordList1), level.RecordList1, 32, "record list");
    io(level.NumRecordList2);
    List(io, asSigned(level.NumRecordList2), level.RecordList2, 6, "record list");
    io(level.NumRecordList3);
    List(io, asSigned(level.NumRecordList3), level.RecordList3, 8, "record list");
    io(level.NumWordList2);
    List(io, asSigned(level.NumWordList2), level.WordList2, 2, "word list");
    io(level.NumRecordList4);
    List(io, asSigned(level.NumRecordList4), level.RecordList4, 4, "record list");
    io(level.NumWordList3);
    List(io, asSigned(level.NumWordList3), level.WordList3, 2, "word list");
    io(level.NumRecordList5);
    List(io, asSigned(level.NumRecordList5), level.RecordList5, 18, "record list");
    io(level.NumRecordList6);
    List(io, asSigned(level.NumRecordList6), level.RecordList6, 32, "record list");
    io(level.NumTextureExtents);
    List(io, asSigned(level.NumTextureExtents), level.TextureExtents, 20, "texture extents");
    io(level.NumSpriteTextures);
    List(io, asSigned(level.NumSpriteTextures), level.SpriteTextures, 16, "sprite textures");
    io(level.NumRecordList7);
    List(io, asSigned(level.NumRecordList7), level.RecordList7, 8, "record list");
    io(level.NumRecordList8);
    List(io, asSigned(level.NumRecordList8), level.RecordList8, 16, "record list");
    io(level.NumRecordList9);
    List(io, asSigned(level.NumRecordList9), level.RecordList9, 16, "record list");
    io(level.NumRecordList10);
    List(io, asSigned(level.NumRecordList10), level.RecordList10, 20, "record list");
    io(level.NumWordList4);
    List(io, asSigned(level.NumWordList4), level.WordList4, 2, "word list");
    List(io, asSigned(level.NumRecordList10), level.RecordList11, 12, "record list");
}

// Fields 44..60: the animated-texture block, the palette and the lists that close the file.
template <class IO, class L> void Tail(IO& io, L& level) {
    io(level.NumAnimTextureWords);
    if (asSigned(level.NumAnimTextureWords) >= 1) {
        io(level.NumTextureAnims);
        List(io, level.NumTextureAnims, level.TextureAnims, kMinAnimBytes, "animation ranges");
    } else if constexpr (IO::reading) {
        level.NumTextureAnims = 0;
        level.TextureAnims.clear();
    }
    io(level.NumRecordList12);
    List(io, asSigned(level.NumRecordList12), level.RecordList12, 22, "record list");
    io.raw(8192, level.ByteBlock1, "byte block");
    for (auto& colour : level.Palette)
        Fields(io, colour);
    io(level.NumRecordList13);
    List(io, level.NumRecordList13, level.RecordList13, 16, "record list");
    io(level.NumByteList1);
    io.raw(level.NumByteList1, level.ByteList1, "byte list");
    io(level.WordBlock1);
    io(level.NumRecordList14);
    List(io, asSigned(level.NumRecordList14), level.RecordList14, 8, "record list");
    io(level.NumByteList2);
    io.raw(asSigned(level.NumByteList2), level.ByteList2, "byte list");
    io(level.NumLongList1);
    List(io, asSigned(level.NumLongList1), level.LongList1, 4, "long list");
    // Whatever follows the last list is kept as it is and written back after it.
    if constexpr (IO::reading)
        io.raw(std::int64_t(io.r.remaining()), level.TrailingBytes, "trailing bytes");
    else
        io.w.bytes(level.TrailingBytes.data(), level.TrailingBytes.size());
}

} // namespace dov::layout
