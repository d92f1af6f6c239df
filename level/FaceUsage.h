#pragma once
// Which faces, rooms and animation ranges use each texture extent, and which extents each page carries:
// the counts behind "used by ...", the selection of the faces of one extent and the lists of unused
// extents and pages. Plain reading of the level, shared by the editor, lvxtool and checks of a level.
#include "LevelData.h"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace dov {

// One face of a room: a rectangle (Face4) or a triangle (Face3).
struct FaceRef {
    int16_t Room = 0;  // 1-based
    bool Quad = false; // a rectangle, or a triangle
    int Index = 0;     // 1-based within the room's rectangles or triangles
    auto operator<=>(const FaceRef&) const = default;
};

// The stored texture number of a face; false when the level has no such face.
bool FaceTextureNumber(const LevelData& level, const FaceRef& face, uint16_t& texture);

// How one extent is used.
struct ExtentUsage {
    int Faces = 0;      // faces whose Texture names it
    int Rooms = 0;      // rooms holding at least one of those faces
    int AnimRanges = 0; // animation ranges that list it at least once
    bool operator==(const ExtentUsage&) const = default;
};

// The use of extent k (1-based) in one walk over the level.
ExtentUsage CountExtentUsage(const LevelData& level, int k);
// The faces that name extent k (1-based), rooms in order, triangles before rectangles in each room.
std::vector<FaceRef> FacesUsingExtent(const LevelData& level, int k);
// "used by N faces in M rooms and K animation ranges".
std::string UsageText(const ExtentUsage& usage);

// The use of every extent and page at once.
struct LevelUsage {
    // Entry k - 1 for extent k of the level's list.
    std::vector<int> Faces;
    std::vector<int> AnimRanges;
    std::vector<std::vector<int16_t>> Rooms; // the rooms, ascending, of the faces of each extent
    // Entry t - 1 for page t: the extents whose Tile names it.
    std::vector<int> ExtentsOnPage;
    // Faces and animation entries naming an extent past the end of the list.
    int FacesPastEnd = 0;
    int AnimEntriesPastEnd = 0;
};

LevelUsage CountLevelUsage(const LevelData& level);
// The extents (1-based) that no face and no animation range names.
std::vector<int> UnusedExtents(const LevelUsage& usage);
// The pages (1-based) that no extent names.
std::vector<int> UnusedPages(const LevelUsage& usage);
// The extents (1-based) whose Tile is page (1-based).
int ExtentsOnPage(const LevelData& level, int page);
// Faces whose Texture names an extent the level does not have.
int FacesPastExtentList(const LevelData& level);

} // namespace dov
