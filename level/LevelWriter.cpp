// Serialising a level in the file layout.
#include "LevelFile.h"
#include "LevelTransfer.h"

namespace dov {

namespace {

using layout::LayoutWriter;

// Fields 9..12. Meshes are never edited, so the block goes out as it was read; that keeps blocks whose
// meshes do not follow the pointer order, or hold bytes the parse did not cover, exactly as they were.
// A level made in memory without block bytes gets its block regenerated from the parsed meshes.
void WriteMeshes(LayoutWriter& io, const LevelData& level) {
    io(level.NumMeshDataWords);
    if (asSigned(level.NumMeshDataWords) >= 1) {
        if (!level.MeshBlock.empty()) {
            io.w.bytes(level.MeshBlock.data(), level.MeshBlock.size());
        } else {
            // A slot without a parsed mesh is written as an empty mesh.
            const Mesh empty;
            for (int i = 1; i <= level.MeshPointers.size(); ++i) {
                if (i != 1 && level.MeshPointers(i) == 0)
                    continue;
                const auto found = level.Meshes.find(i);
                layout::MeshWithPad(io, found != level.Meshes.end() ? found->second : empty, io.w.pos());
            }
        }
    }
    io(level.NumMeshPointers);
    layout::List(io, asSigned(level.NumMeshPointers), level.MeshPointers, 4, "mesh pointers");
}

} // namespace

std::vector<uint8_t> SerializeLevel(const LevelData& level) {
    std::vector<uint8_t> out;
    out.reserve(level.Tiles.size() + level.MeshBlock.size() + 64 * 1024);
    {
        ByteWriter writer(out);
        LayoutWriter io(writer);
        layout::PagesAndRooms(io, level);
        WriteMeshes(io, level);
        layout::MiddleLists(io, level);
        layout::Tail(io, level);
    }
    return out;
}

} // namespace dov
