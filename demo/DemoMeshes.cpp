#include "DemoMeshes.h"

#include "DemoRooms.h"

namespace dov::demo {

namespace {

// Bytes of a mesh in the block, with the alignment word when its fields end off a 4-byte boundary.
std::size_t MeshBytes(const Mesh& m) {
    const std::size_t vectors =
        m.NumVectors > 0 ? 6u * std::size_t(m.NumVectors) : 2u * std::size_t(-m.NumVectors);
    const std::size_t fields = 6 + 4 + 2 + 6 * std::size_t(m.NumVertices) + 2 + vectors + 2 +
                               10 * std::size_t(m.NumRects1) + 2 + 8 * std::size_t(m.NumTris1) + 2 +
                               10 * std::size_t(m.NumRects2) + 2 + 8 * std::size_t(m.NumTris2);
    return fields % 4 == 0 ? fields : fields + 2;
}

void Count(Mesh& m) {
    m.NumVertices = int16_t(m.Vertices.size());
    m.NumRects1 = int16_t(m.Rects1.size());
    m.NumTris1 = int16_t(m.Tris1.size());
    m.NumRects2 = int16_t(m.Rects2.size());
    m.NumTris2 = int16_t(m.Tris2.size());
}

// A crate 512 units on a side standing on its origin, with one normal a corner.
Mesh Crate(uint16_t side) {
    Mesh m;
    m.HeadTriple = {0, -256, 0};
    m.HeadValue = 444; // radius around the middle
    constexpr int16_t h = 256, top = -512;
    constexpr int16_t n = 9459; // 16384 / sqrt(3)
    for (int i = 0; i < 8; ++i) {
        const bool right = i & 1, back = i & 2, up = i & 4;
        m.Vertices.push_back({int16_t(right ? h : -h), int16_t(up ? top : 0), int16_t(back ? h : -h)});
        m.Vectors.push_back({int16_t(right ? n : -n), int16_t(up ? -n : n), int16_t(back ? n : -n)});
    }
    m.NumVectors = int16_t(m.Vectors.size());
    // Sides seen from outside, top right first.
    const uint16_t faces[6][4] = {{5, 4, 0, 1}, {7, 5, 1, 3}, {6, 7, 3, 2},
                                  {4, 6, 2, 0}, {7, 6, 4, 5}, {1, 0, 2, 3}};
    for (const auto& f : faces)
        m.Rects1.push_back({f[0], f[1], f[2], f[3], side});
    Count(m);
    return m;
}

// A pyramid on a square base 1024 units wide, 1024 high, with one shade a vertex.
Mesh Pyramid(uint16_t stone) {
    Mesh m;
    m.HeadTriple = {0, -512, 0};
    m.HeadValue = 724;
    m.Vertices = {};
    for (const auto& v : {Vertex{-512, 0, -512}, Vertex{512, 0, -512}, Vertex{512, 0, 512},
                          Vertex{-512, 0, 512}, Vertex{0, -1024, 0}})
        m.Vertices.push_back(v);
    for (int16_t shade : {4096, 4608, 5120, 4608, 8191})
        m.Values.push_back(shade);
    m.NumVectors = int16_t(-m.Values.size());
    m.Rects1.push_back({0, 1, 2, 3, stone});
    const uint16_t sides[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const auto& s : sides)
        m.Tris1.push_back({4, s[1], s[0], stone});
    Count(m);
    return m;
}

} // namespace

void AddMeshes(LevelData& level, const DemoArt& art) {
    level.Meshes.clear();
    level.MeshPointers.clear();
    level.MeshBlock.clear();
    std::size_t offset = 0;
    for (const Mesh& mesh : {Crate(art.crate), Pyramid(art.walls[std::size_t(WallMaterial::Stone)].full)}) {
        level.MeshPointers.push_back(uint32_t(offset));
        level.Meshes[level.MeshPointers.size()] = mesh; // keyed by its 1-based pointer slot
        offset += MeshBytes(mesh);
    }
    static_assert(kCrateMesh == 0 && kPyramidMesh == 1, "meshes are added in the order rooms refer to them");
    level.NumMeshPointers = uint32_t(level.MeshPointers.size());
    level.NumMeshDataWords = uint32_t(offset / 2);
}

} // namespace dov::demo
