// The level checker. Every rule follows the file's own: stored numbers are 0-based (stored number k is
// entry k + 1), a count of 0 or less means an empty list, and a room's stored geometry size counts the
// four counts and the entries of its vertices, quads, triangles and sprites in 16-bit words.
#include "LevelCheck.h"

#include "ExtentCheck.h"

#include <array>
#include <string>

namespace dov {

namespace {

using std::to_string;

// "but the room has 10 vertices (numbered 0 to 9)", or "but the room has no vertices".
std::string RoomVertices(int count) {
    // An empty room gets its own wording, so the message never reads "numbered 0 to -1".
    if (count == 0)
        return "but the room has no vertices";
    return "but the room has " + to_string(count) + (count == 1 ? " vertex" : " vertices") +
           " (numbered 0 to " + to_string(count - 1) + ")";
}

std::string Extents(int count) {
    return "but the level has " + to_string(count) + (count == 1 ? " texture extent" : " texture extents");
}

// The first vertex number a face names twice, or -1.
template <std::size_t N> int RepeatedVertex(const std::array<uint16_t, N>& vertices) {
    // Compares every pair in order and returns the first match. For a quad {3, 5, 3, 5}, the pair
    // (0, 2) is found before (1, 3), so 3 is reported. Equal vertices anywhere in the face count,
    // not only neighbours.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (vertices[i] == vertices[j])
                return vertices[i];
    return -1;
}

// The checks of one face: its vertex numbers and its texture extent.
template <std::size_t N>
void CheckFace(const std::array<uint16_t, N>& vertices, uint16_t texture, const ProblemPlace& place,
               int roomVertices, int extents, std::vector<Problem>& problems) {
    // Made only for a face with a problem: a level has many faces and few problems.
    const auto name = [&place] {
        // Quads are numbered first, so in a room with 3 quads, triangle 1 reads "triangle 1 (face
        // 4)".
        return std::string(place.Quad ? "quad " : "triangle ") + to_string(place.FaceIndex) + " (face " +
               to_string(place.Face) + ")";
    };
    // Only the first vertex past the list is reported for each face. In a room with no vertices,
    // every face reports its first vertex.
    for (uint16_t v : vertices)
        if (v >= roomVertices) {
            problems.push_back(
                {ProblemKind::FaceVertexPastList, Severity::Error, place,
                 name() + " names vertex " + to_string(v) + ", " + RoomVertices(roomVertices)});
            break;
        }
    // Checked whether or not a vertex was past the list, so one face can give both an error and
    // this warning.
    if (const int repeated = RepeatedVertex(vertices); repeated >= 0)
        problems.push_back({ProblemKind::FaceRepeatedVertex, Severity::Warning, place,
                            name() + " names vertex " + to_string(repeated) + " twice"});
    // Texture is stored 0-based. With 10 extents, stored 10 is past the list and reads "uses
    // texture extent 11 (stored 10), but the level has 10 texture extents".
    if (texture >= extents) {
        ProblemPlace at = place;
        // The copy adds the 1-based extent to the place without touching the place shared by the
        // other faces.
        at.Extent = texture + 1;
        problems.push_back({ProblemKind::FaceExtentPastList, Severity::Error, at,
                            name() + " uses texture extent " + to_string(texture + 1) + " (stored " +
                                to_string(texture) + "), " + Extents(extents)});
    }
}

// 16-bit words of the fields from the vertex count to the last sprite, as the lists stand.
std::int64_t GeometryWords(const Room& room) {
    // Four count words, then 4 words per vertex, 5 per quad, 4 per triangle and 2 per sprite.
    // Example: 10 vertices, 2 quads, 1 triangle and no sprites give 4 + 40 + 10 + 4 = 58.
    return 4 + 4LL * room.Vertices.size() + 5LL * room.Rectangles.size() + 4LL * room.Triangles.size() +
           2LL * room.Sprites.size();
}

void CheckRoom(const Room& room, int r, int extents, std::vector<Problem>& problems) {
    const int vertices = room.Vertices.size();
    ProblemPlace place;
    place.Room = r;
    const std::int64_t words = GeometryWords(room);
    // A wrong size is reported, and the faces and sprites are still checked from the lists as
    // loaded.
    if (room.NumDataWords != words)
        problems.push_back({ProblemKind::RoomDataWordsWrong, Severity::Error, place,
                            "the room's stored geometry size is " + to_string(room.NumDataWords) +
                                " words, but its vertices, quads, triangles and sprites take " +
                                to_string(words)});
    // One place is reused for every face. Room and Quad stay set, and Face and FaceIndex are
    // overwritten on each face.
    place.Quad = true;
    for (int i = 1; i <= room.Rectangles.size(); ++i) {
        const Face4& f = room.Rectangles(i);
        place.Face = i;
        place.FaceIndex = i;
        CheckFace<4>({f.Vertex1, f.Vertex2, f.Vertex3, f.Vertex4}, f.Texture, place, vertices, extents,
                     problems);
    }
    place.Quad = false;
    for (int i = 1; i <= room.Triangles.size(); ++i) {
        const Face3& f = room.Triangles(i);
        // Face continues the quads' numbering in file order, while FaceIndex restarts at 1 for
        // triangles.
        place.Face = room.Rectangles.size() + i;
        place.FaceIndex = i;
        CheckFace<3>({f.Vertex1, f.Vertex2, f.Vertex3}, f.Texture, place, vertices, extents, problems);
    }
    // Cleared so that sprite problems carry no leftover face fields.
    place = ProblemPlace{};
    place.Room = r;
    for (int i = 1; i <= room.Sprites.size(); ++i) {
        const int16_t v = room.Sprites(i).Vertex;
        // The vertex is signed, so a negative number is reported as well as one past the list.
        if (v >= 0 && v < vertices)
            continue;
        place.Sprite = i;
        problems.push_back(
            {ProblemKind::SpriteVertexPastList, Severity::Error, place,
             "sprite " + to_string(i) + " names vertex " + to_string(v) + ", " + RoomVertices(vertices)});
    }
}

// Every frame is checked against the extent list. A step back is reported only once per range, at
// the first lower frame: frames 4, 5, 3, 2 report frame 3 alone. A repeated extent is not a step
// back.
void CheckAnim(const TextureAnim& anim, int a, int extents, std::vector<Problem>& problems) {
    ProblemPlace place;
    place.Anim = a;
    const std::string name = "animation range " + to_string(a);
    bool backwards = false;
    for (int i = 1; i <= anim.ExtentIndices.size(); ++i) {
        const uint16_t e = anim.ExtentIndices(i);
        place.AnimFrame = i;
        if (e >= extents)
            problems.push_back({ProblemKind::AnimExtentPastList, Severity::Error, place,
                                name + ", frame " + to_string(i) + " names texture extent " +
                                    to_string(e + 1) + " (stored " + to_string(e) + "), " +
                                    Extents(extents)});
        if (i > 1 && !backwards && e < anim.ExtentIndices(i - 1)) {
            backwards = true;
            problems.push_back({ProblemKind::AnimRunsBackwards, Severity::Warning, place,
                                name + " runs backwards: frame " + to_string(i) + " (texture extent " +
                                    to_string(e + 1) + ") follows frame " + to_string(i - 1) +
                                    " (texture extent " + to_string(anim.ExtentIndices(i - 1) + 1) + ")"});
        }
    }
}

void CheckTiles(const LevelData& level, std::vector<Problem>& problems) {
    // Only whole pages count here. A trailing part page is left out of pages and shows up as whole
    // being false.
    const std::size_t pages = level.Tiles.size() / kTileBytes;
    const bool whole = level.Tiles.size() % kTileBytes == 0;
    const std::int64_t count = asSigned(level.NumTiles);
    // The check passes only when the bytes split evenly into pages and the stored count matches.
    // Example: three pages plus 100 bytes read "(3 whole pages ...)" whatever the count says.
    if (whole && count == static_cast<std::int64_t>(pages))
        return;
    problems.push_back({ProblemKind::TileCountMismatch,
                        Severity::Error,
                        {},
                        "the tile count says " + to_string(count) + ", but the level holds " +
                            to_string(level.Tiles.size()) + " bytes of tiles (" + to_string(pages) +
                            (whole ? "" : " whole") + " pages of 65536 bytes)"});
}

void CheckMeshPointers(const LevelData& level, std::vector<Problem>& problems) {
    // The block size in bytes is twice the stored word count. A count below 1 gives an empty
    // block, so every pointer is then reported. With 100 words, pointer 200 is past the end and
    // pointer 199 is not.
    const std::int64_t blockBytes =
        asSigned(level.NumMeshDataWords) >= 1 ? 2LL * level.NumMeshDataWords : std::int64_t{0};
    for (int i = 1; i <= level.MeshPointers.size(); ++i) {
        const uint32_t pointer = level.MeshPointers(i);
        if (pointer < blockBytes)
            continue;
        ProblemPlace place;
        place.MeshPointer = i;
        problems.push_back({ProblemKind::MeshPointerPastBlock, Severity::Error, place,
                            "mesh pointer " + to_string(i) + " points at byte " + to_string(pointer) +
                                ", past the end of the " + to_string(blockBytes) + "-byte mesh block"});
    }
}

} // namespace

std::vector<Problem> CheckLevel(const LevelData& level) {
    std::vector<Problem> problems;
    const int extents = level.TextureExtents.size();
    for (int r = 1; r <= level.Rooms.size(); ++r)
        CheckRoom(level.Rooms(r), r, extents, problems);
    // Extents are checked against the pages the tile bytes actually hold, not the stored tile
    // count. A disagreement between the two is reported separately by CheckTiles.
    const int tiles = static_cast<int>(level.Tiles.size() / kTileBytes);
    for (int k = 1; k <= extents; ++k)
        CheckExtent(level.TextureExtents(k), k, tiles, problems);
    for (int a = 1; a <= level.TextureAnims.size(); ++a)
        CheckAnim(level.TextureAnims(a), a, extents, problems);
    CheckTiles(level, problems);
    CheckMeshPointers(level, problems);
    return problems;
}

// Each problem adds to exactly one of the two counts.
ProblemCount CountProblems(const std::vector<Problem>& problems) {
    ProblemCount count;
    for (const Problem& p : problems)
        (p.Severity == Severity::Error ? count.Errors : count.Warnings) += 1;
    return count;
}

const char* KindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::FaceVertexPastList:
        return "face-vertex";
    case ProblemKind::FaceExtentPastList:
        return "face-extent";
    case ProblemKind::FaceRepeatedVertex:
        return "face-repeated-vertex";
    case ProblemKind::SpriteVertexPastList:
        return "sprite-vertex";
    case ProblemKind::ExtentTilePastCount:
        return "extent-tile";
    case ProblemKind::ExtentNoRectangle:
        return "extent-no-rectangle";
    case ProblemKind::ExtentCornersOffShape:
        return "extent-corners";
    case ProblemKind::AnimExtentPastList:
        return "anim-extent";
    case ProblemKind::AnimRunsBackwards:
        return "anim-backwards";
    case ProblemKind::RoomDataWordsWrong:
        return "room-data-words";
    case ProblemKind::TileCountMismatch:
        return "tile-count";
    case ProblemKind::MeshPointerPastBlock:
        return "mesh-pointer";
    }
    // Reached only for a value outside the listed kinds.
    return "unknown";
}

// Any severity other than Error is named "warning".
const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

} // namespace dov
