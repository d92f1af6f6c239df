// Parsing a level file from memory.
#include "LevelFile.h"
#include "LevelTransfer.h"

namespace dov {

namespace {

using layout::LayoutReader;

// Parses the meshes of the block in pointer order: one for pointer 1 and one for every later pointer
// above 0. The parse stays inside the block: a mesh that would run past its end ends the parse, and the
// slots from there on have no mesh. The block's bytes are kept as read either way, so nothing is lost,
// and whether a level loads never depends on the bytes that follow the block.
void ParseMeshBlock(LevelData& level) {
    ByteReader block(level.MeshBlock.data(), level.MeshBlock.size());
    LayoutReader io(block);
    for (int i = 1; i <= level.MeshPointers.size(); ++i) {
        if (i != 1 && level.MeshPointers(i) == 0)
            continue;
        // Every parsed mesh takes block bytes, so the entries stay within a fixed multiple of the block.
        Mesh mesh;
        try {
            layout::MeshWithPad(io, mesh, block.pos());
        } catch (const ReadError&) {
            return;
        }
        level.Meshes.emplace(i, std::move(mesh));
    }
}

// Fields 9..12: the mesh block and the mesh pointers. The pointers lie after the block, so they are
// read first; the meshes are then parsed from the block's start in pointer order, and reading goes on
// after the pointers whatever the mesh parse consumed.
void ReadMeshes(LayoutReader& io, LevelData& level) {
    ByteReader& r = io.r;
    io(level.NumMeshDataWords);
    const std::size_t blockStart = r.pos();
    const std::uint64_t blockBytes = 2ull * level.NumMeshDataWords;
    if (blockBytes > r.remaining())
        r.fail("mesh block runs past the end of the file");
    level.MeshBlock.clear();
    if (asSigned(level.NumMeshDataWords) >= 1)
        io.raw(static_cast<std::int64_t>(blockBytes), level.MeshBlock, "mesh block");
    r.seek(blockStart + blockBytes);

    io(level.NumMeshPointers);
    layout::List(io, asSigned(level.NumMeshPointers), level.MeshPointers, 4, "mesh pointers");
    const std::size_t afterPointers = r.pos();

    level.Meshes.clear();
    if (asSigned(level.NumMeshDataWords) >= 1) {
        // Without a pointer no mesh can be parsed, and the block could not be written back.
        if (level.MeshPointers.empty())
            r.fail("mesh block without mesh pointers");
        ParseMeshBlock(level);
    }
    r.seek(afterPointers);
}

} // namespace

std::optional<LevelError> ParseLevel(const uint8_t* data, std::size_t size, LevelData& out) {
    ByteReader reader(data, size);
    LayoutReader io(reader);
    try {
        layout::PagesAndRooms(io, out);
        ReadMeshes(io, out);
        layout::MiddleLists(io, out);
        layout::Tail(io, out);
        return std::nullopt;
    } catch (const ReadError& e) {
        return LevelError{e.offset, e.what()};
    } catch (const std::exception& e) {
        // Allocation failures and the like: report where reading stood.
        return LevelError{reader.pos(), e.what()};
    }
}

} // namespace dov
