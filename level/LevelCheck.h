#pragma once
// The level checker: every place where the parts of a loaded level contradict each other, before the
// game reads it. The checker only reads the level.
#include "LevelData.h"

#include <string>
#include <vector>

namespace dov {

// How bad a problem is: an error makes the game read something that is not there; a warning is legal
// but suspicious.
enum class Severity { Error, Warning };

enum class ProblemKind {
    FaceVertexPastList,    // a face names a vertex past its room's vertex list
    FaceExtentPastList,    // a face names a texture extent past the extent list
    FaceRepeatedVertex,    // a face names one vertex twice
    SpriteVertexPastList,  // a sprite names a vertex past its room's vertex list
    ExtentTilePastCount,   // an extent lies on a tile past the tile count
    ExtentNoRectangle,     // an extent's markers give no rectangle (a side missing, or sides crossed)
    ExtentCornersOffShape, // an extent's corners are not the rectangle or triangle its markers say
    AnimExtentPastList,    // an animation range names an extent past the extent list
    AnimRunsBackwards,     // an animation range steps back to a lower extent
    RoomDataWordsWrong,    // a room's stored geometry size differs from what its lists take
    TileCountMismatch,     // the tile count disagrees with the tile bytes
    MeshPointerPastBlock,  // a mesh pointer points past the end of the mesh block
};

// Where a problem is. Numbers are 1-based as the editor shows them; 0 means "not this kind of place".
struct ProblemPlace {
    int Room = 0;        // room number
    int Face = 0;        // face of the room in file order: its quads, then its triangles
    bool Quad = false;   // the face is a quad (else a triangle), when Face is set
    int FaceIndex = 0;   // number of the face among the room's quads or triangles
    int Sprite = 0;      // sprite of the room
    int Extent = 0;      // texture extent
    int Anim = 0;        // texture animation range
    int AnimFrame = 0;   // entry of the range
    int Tile = 0;        // tile (page)
    int MeshPointer = 0; // mesh pointer
    bool operator==(const ProblemPlace&) const = default;
};

struct Problem {
    ProblemKind Kind = ProblemKind::FaceVertexPastList;
    dov::Severity Severity = Severity::Error;
    ProblemPlace Place;
    std::string Message; // one sentence that names the place and what is wrong there
};

struct ProblemCount {
    int Errors = 0;
    int Warnings = 0;
    bool operator==(const ProblemCount&) const = default;
};

// Every problem of level, rooms first (in room order), then extents, animation ranges, tiles and meshes.
std::vector<Problem> CheckLevel(const LevelData& level);

ProblemCount CountProblems(const std::vector<Problem>& problems);

// A short fixed name of each kind for scripts ("face-vertex", "extent-tile", ...).
const char* KindName(ProblemKind kind);
// "error" or "warning".
const char* SeverityName(Severity severity);

} // namespace dov
