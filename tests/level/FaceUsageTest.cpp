// Where texture extents and pages are used: counts of faces, rooms and animation ranges per extent, the
// faces of one extent, and the unused extents and pages, against counts made here from the description
// of a level with shared, unused, animated and dangling extents.
#include "FaceUsage.h"

#include "LevelBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace dov::test {
namespace {

// The rich level plus: a fourth page no extent names, extent 6 that nothing names, extent 7 named only by
// a range that lists it twice, and a face naming extent 10 of a list of 7.
LevelDesc UsageLevel() {
    LevelDesc desc = RichLevel();
    desc.AddPatternTile(4);
    desc.TextureExtents.Items.push_back(RectExtent(0, 0, 0, 15, 15));
    desc.TextureExtents.Items.push_back(RectExtent(1, 0, 0, 15, 15));
    desc.AddAnimRange({6, 6, 0});
    desc.Rooms.Items[1].Triangles.Items.push_back(Face3{0, 1, 2, 9});
    desc.Rooms.Items[0].Rectangles.Items.push_back(Face4{0, 1, 2, 3, 2});
    return desc;
}

// The counts of extent stored number t, made from the description.
struct Expected {
    int faces = 0;
    std::set<int> rooms;
    int ranges = 0;
    std::vector<FaceRef> list;
};

Expected Count(const LevelDesc& desc, uint16_t t) {
    Expected e;
    for (std::size_t r = 0; r < desc.Rooms.Items.size(); ++r) {
        const RoomDesc& room = desc.Rooms.Items[r];
        for (std::size_t i = 0; i < room.Triangles.Items.size(); ++i)
            if (room.Triangles.Items[i].Texture == t) {
                ++e.faces;
                e.rooms.insert(int(r));
                e.list.push_back({int16_t(r + 1), false, int(i + 1)});
            }
        for (std::size_t i = 0; i < room.Rectangles.Items.size(); ++i)
            if (room.Rectangles.Items[i].Texture == t) {
                ++e.faces;
                e.rooms.insert(int(r));
                e.list.push_back({int16_t(r + 1), true, int(i + 1)});
            }
    }
    for (const AnimRange& range : desc.TextureAnims) {
        const std::set<uint16_t> named(range.ExtentIndices.begin(), range.ExtentIndices.end());
        e.ranges += named.count(t) ? 1 : 0;
    }
    return e;
}

TEST(FaceUsage, EveryExtentCountsItsFacesRoomsAndRanges) {
    const LevelDesc desc = UsageLevel();
    const LevelData level = ParseDesc(desc);
    const LevelUsage all = CountLevelUsage(level);
    ASSERT_EQ(all.Faces.size(), desc.TextureExtents.Items.size());
    for (int k = 1; k <= level.TextureExtents.size(); ++k) {
        SCOPED_TRACE(k);
        const Expected e = Count(desc, uint16_t(k - 1));
        const ExtentUsage one = CountExtentUsage(level, k);
        EXPECT_EQ(one, (ExtentUsage{e.faces, int(e.rooms.size()), e.ranges}));
        EXPECT_EQ(FacesUsingExtent(level, k), e.list);
        EXPECT_EQ(all.Faces[k - 1], e.faces);
        EXPECT_EQ(all.AnimRanges[k - 1], e.ranges);
        EXPECT_EQ(all.Rooms[k - 1].size(), e.rooms.size());
    }
    // The shared extent 3: two faces of room 1 (a triangle and the added quad) and one of room 2.
    EXPECT_EQ(CountExtentUsage(level, 3), (ExtentUsage{3, 2, 1}));
    EXPECT_EQ(all.Rooms[2], (std::vector<int16_t>{1, 2}));
    // The range that lists extent 7 twice counts once.
    EXPECT_EQ(CountExtentUsage(level, 7), (ExtentUsage{0, 0, 1}));
    EXPECT_EQ(all.FacesPastEnd, 1);
    EXPECT_EQ(FacesPastExtentList(level), 1);
    // An extent the list lacks is counted by the faces naming it all the same.
    EXPECT_EQ(CountExtentUsage(level, 10), (ExtentUsage{1, 1, 0}));
    EXPECT_EQ(CountExtentUsage(level, 0), ExtentUsage{});
}

TEST(FaceUsage, UnusedExtentsAndPages) {
    const LevelDesc desc = UsageLevel();
    const LevelData level = ParseDesc(desc);
    const LevelUsage usage = CountLevelUsage(level);
    std::vector<int> unusedExtents;
    for (std::size_t k = 1; k <= desc.TextureExtents.Items.size(); ++k) {
        const Expected e = Count(desc, uint16_t(k - 1));
        if (e.faces == 0 && e.ranges == 0)
            unusedExtents.push_back(int(k));
    }
    EXPECT_EQ(UnusedExtents(usage), unusedExtents);
    EXPECT_EQ(UnusedExtents(usage), std::vector<int>{6});
    std::map<int, int> onPage;
    for (const TextureExtent& extent : desc.TextureExtents.Items)
        ++onPage[extent.Tile + 1];
    std::vector<int> unusedPages;
    for (int t = 1; t <= desc.PageCount(); ++t) {
        EXPECT_EQ(ExtentsOnPage(level, t), onPage[t]) << t;
        EXPECT_EQ(usage.ExtentsOnPage[std::size_t(t - 1)], onPage[t]) << t;
        if (onPage[t] == 0)
            unusedPages.push_back(t);
    }
    EXPECT_EQ(UnusedPages(usage), unusedPages);
    EXPECT_EQ(UnusedPages(usage), std::vector<int>{4});
}

TEST(FaceUsage, TextNamesEachCountWithItsNoun) {
    EXPECT_EQ(UsageText({3, 2, 1}), "used by 3 faces in 2 rooms and 1 animation range");
    EXPECT_EQ(UsageText({1, 1, 0}), "used by 1 face in 1 room and 0 animation ranges");
}

} // namespace
} // namespace dov::test
