/*
 * Counts how texture extents are used. Faces name an extent by its stored 0-based number in
 * Texture, animation ranges list stored numbers, and each extent names its tile page by a stored
 * 0-based Tile. CountExtentUsage and FacesUsingExtent take a 1-based k and convert it.
 * CountLevelUsage builds per-extent and per-page tallies in one pass, which UnusedExtents and
 * UnusedPages read to list 1-based numbers. Stored numbers past the extent list are counted apart
 * and never used as an index.
 */
#include "FaceUsage.h"

#include <algorithm>

namespace dov {

namespace {

// Calls visit(faceRef, texture) for every face of the level, rooms in order, triangles first.
template <typename Visit> void ForEachFace(const LevelData& level, Visit visit) {
    // Rooms are visited in order, and each room's triangles come before its rectangles;
    // CountLevelUsage's room lists depend on this order.
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        const Room& room = level.Rooms(r);
        for (int i = 1; i <= room.Triangles.size(); ++i)
            visit(FaceRef{int16_t(r), false, i}, room.Triangles(i).Texture);
        for (int i = 1; i <= room.Rectangles.size(); ++i)
            visit(FaceRef{int16_t(r), true, i}, room.Rectangles(i).Texture);
    }
}

bool RangeNames(const TextureAnim& range, uint16_t stored) {
    return std::find(range.ExtentIndices.begin(), range.ExtentIndices.end(), stored) !=
           range.ExtentIndices.end();
}

} // namespace

// Returns false and leaves texture unchanged when the room or the face index is out of range; Quad
// chooses the rectangle list.
bool FaceTextureNumber(const LevelData& level, const FaceRef& face, uint16_t& texture) {
    if (!level.Rooms.contains(face.Room))
        return false;
    const Room& room = level.Rooms(face.Room);
    if (face.Quad ? !room.Rectangles.contains(face.Index) : !room.Triangles.contains(face.Index))
        return false;
    texture = face.Quad ? room.Rectangles(face.Index).Texture : room.Triangles(face.Index).Texture;
    return true;
}

ExtentUsage CountExtentUsage(const LevelData& level, int k) {
    ExtentUsage usage;
    // Stored numbers are 16-bit, so only k in 1..65536 can match; k = 65536 looks for stored
    // 65535, and any other k gives all zeros.
    if (k < 1 || k > 65536)
        return usage;
    const auto stored = uint16_t(k - 1);
    for (const Room& room : level.Rooms) {
        int faces = 0;
        for (const Face3& face : room.Triangles)
            faces += face.Texture == stored ? 1 : 0;
        for (const Face4& face : room.Rectangles)
            faces += face.Texture == stored ? 1 : 0;
        usage.Faces += faces;
        // A room counts once when at least one of its faces uses the extent.
        usage.Rooms += faces > 0 ? 1 : 0;
    }
    for (const TextureAnim& range : level.TextureAnims)
        usage.AnimRanges += RangeNames(range, stored) ? 1 : 0;
    return usage;
}

std::vector<FaceRef> FacesUsingExtent(const LevelData& level, int k) {
    std::vector<FaceRef> faces;
    if (k < 1 || k > 65536)
        return faces;
    const auto stored = uint16_t(k - 1);
    ForEachFace(level, [&](const FaceRef& face, uint16_t texture) {
        if (texture == stored)
            faces.push_back(face);
    });
    return faces;
}

std::string UsageText(const ExtentUsage& usage) {
    const auto plural = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return "used by " + plural(usage.Faces, "face", "faces") + " in " + plural(usage.Rooms, "room", "rooms") +
           " and " + plural(usage.AnimRanges, "animation range", "animation ranges");
}

LevelUsage CountLevelUsage(const LevelData& level) {
    LevelUsage usage;
    // The tallies are indexed by stored number, one slot per extent in the list.
    const auto extents = std::size_t(level.TextureExtents.size());
    usage.Faces.assign(extents, 0);
    usage.AnimRanges.assign(extents, 0);
    usage.Rooms.assign(extents, {});
    ForEachFace(level, [&](const FaceRef& face, uint16_t texture) {
        // A face naming a stored number at or past the list end goes only into FacesPastEnd.
        if (texture >= extents) {
            ++usage.FacesPastEnd;
            return;
        }
        ++usage.Faces[texture];
        std::vector<int16_t>& rooms = usage.Rooms[texture];
        // Faces come room by room, so a room already listed is the last one.
        if (rooms.empty() || rooms.back() != face.Room)
            rooms.push_back(face.Room);
    });
    // Holds, for each stored number, the last 1-based range that counted it; 0 means none yet.
    // Ranges are visited in order, so one comparison is enough to spot a repeat within the same
    // range.
    std::vector<int> lastRange(extents, 0);
    for (int a = 1; a <= level.TextureAnims.size(); ++a)
        for (uint16_t stored : level.TextureAnims(a).ExtentIndices) {
            if (stored >= extents) {
                ++usage.AnimEntriesPastEnd;
                continue;
            }
            // A range naming an extent twice counts once.
            if (lastRange[stored] != a) {
                lastRange[stored] = a;
                ++usage.AnimRanges[stored];
            }
        }
    // One slot per whole page in Tiles; trailing bytes short of a page are dropped, and extents on
    // a page past the end are not counted.
    usage.ExtentsOnPage.assign(level.Tiles.size() / kTileBytes, 0);
    for (const TextureExtent& extent : level.TextureExtents)
        if (extent.Tile < usage.ExtentsOnPage.size())
            ++usage.ExtentsOnPage[extent.Tile];
    return usage;
}

std::vector<int> UnusedExtents(const LevelUsage& usage) {
    std::vector<int> unused;
    // An extent is unused when no face and no range names it; k + 1 gives its 1-based number.
    for (std::size_t k = 0; k < usage.Faces.size(); ++k)
        if (usage.Faces[k] == 0 && usage.AnimRanges[k] == 0)
            unused.push_back(int(k) + 1);
    return unused;
}

// A page is unused when no extent lies on it.
std::vector<int> UnusedPages(const LevelUsage& usage) {
    std::vector<int> unused;
    for (std::size_t t = 0; t < usage.ExtentsOnPage.size(); ++t)
        if (usage.ExtentsOnPage[t] == 0)
            unused.push_back(int(t) + 1);
    return unused;
}

// page is 1-based, so it is compared with Tile + 1; this scans the extents directly and needs no
// LevelUsage.
int ExtentsOnPage(const LevelData& level, int page) {
    return int(std::count_if(level.TextureExtents.begin(), level.TextureExtents.end(),
                             [&](const TextureExtent& extent) { return int(extent.Tile) + 1 == page; }));
}

// Gives the same count as LevelUsage::FacesPastEnd without building the tallies.
int FacesPastExtentList(const LevelData& level) {
    int past = 0;
    const int extents = level.TextureExtents.size();
    ForEachFace(level, [&](const FaceRef&, uint16_t texture) { past += int(texture) >= extents ? 1 : 0; });
    return past;
}

} // namespace dov
