// The level checker: one fixture for each problem kind finds exactly that problem with its place and
// severity, the clean level and the demo building have none, and the extent shape rules take the
// rectangle rule of the extent displays (marker 0 as the low side, a fourth corner at (0, 0) for a
// triangle).
#include "LevelCheck.h"

#include "CheckFixtures.h"
#include "DemoLevel.h"
#include "LevelBuilder.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace dov::test {
namespace {

// Each parameter is one CheckFixture: a level description that is either marked Clean or yields
// exactly one given problem.
class LevelCheckTable : public testing::TestWithParam<CheckFixture> {};

TEST_P(LevelCheckTable, FindsExactlyTheProblemOfTheFixture) {
    const CheckFixture& fixture = GetParam();
    const LevelData level = ParseDesc(fixture.Level);
    const std::vector<Problem> problems = CheckLevel(level);
    if (fixture.Clean) {
        // gtest evaluates the streamed message only when the expectation fails, so front() is read
        // only when problems is not empty.
        EXPECT_TRUE(problems.empty()) << problems.front().Message;
        return;
    }
    // On an empty result the message is "no problem", because back() must not be called on an
    // empty vector.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem" : problems.back().Message);
    const Problem& problem = problems.front();
    EXPECT_EQ(problem.Kind, fixture.Kind) << KindName(problem.Kind);
    EXPECT_EQ(problem.Severity, fixture.Severity);
    EXPECT_EQ(problem.Place, fixture.Place);
    // Says need only appear somewhere inside the message.
    EXPECT_NE(problem.Message.find(fixture.Says), std::string::npos) << problem.Message;
    const ProblemCount count = CountProblems(problems);
    EXPECT_EQ(count.Errors + count.Warnings, 1);
    // The single problem counts as an error only when the fixture's severity is Error, otherwise
    // as a warning.
    EXPECT_EQ(count.Errors, fixture.Severity == Severity::Error ? 1 : 0);
}

// Instances are named after each fixture's Name, which must therefore be a valid gtest name and
// unique.
INSTANTIATE_TEST_SUITE_P(Fixtures, LevelCheckTable, testing::ValuesIn(CheckFixtures()),
                         [](const testing::TestParamInfo<CheckFixture>& info) { return info.param.Name; });

// Every kind the checker knows has a fixture.
TEST(LevelCheck, EveryKindHasAFixture) {
    std::set<ProblemKind> kinds;
    for (const CheckFixture& fixture : CheckFixtures())
        if (!fixture.Clean)
            kinds.insert(fixture.Kind);
    // The bound assumes the kinds run from 0 up to MeshPointerPastBlock. The set reaches that
    // count only when each kind has a fixture.
    EXPECT_EQ(kinds.size(), std::size_t(ProblemKind::MeshPointerPastBlock) + 1);
}

// One extent checked alone, with the shapes the displays accept and those they do not.
TEST(LevelCheck, ExtentShapesFollowTheRectangleRule) {
    const struct {
        const char* name;
        TextureExtent extent;
        std::optional<ProblemKind> kind;
    } cases[] = {
        {"rectangle", RectExtent(0, 4, 8, 60, 90), std::nullopt},
        {"rectangle of one pixel", RectExtent(0, 7, 7, 7, 7), std::nullopt},
        {"triangle", TriExtent(0, Corner(1, 10, 1, 20), Corner(255, 30, 255, 40), Corner(1, 10, 255, 40)),
         std::nullopt},
        {"marker 0 as the low side",
         TriExtent(0, Corner(0, 10, 0, 20), Corner(255, 30, 0, 20), Corner(255, 30, 255, 40)), std::nullopt},
        {"marker 0 beside marker 1",
         Extent(0, {Corner(1, 0, 1, 0), Corner(255, 9, 1, 0), Corner(255, 9, 255, 9), Corner(0, 5, 255, 9)}),
         ProblemKind::ExtentCornersOffShape},
        {"marker 0 on the fourth corner only",
         Extent(0,
                {Corner(255, 9, 1, 0), Corner(255, 9, 255, 9), Corner(255, 9, 255, 9), Corner(0, 3, 1, 9)}),
         ProblemKind::ExtentNoRectangle},
        {"marker 7",
         Extent(0, {Corner(1, 0, 1, 0), Corner(7, 9, 1, 0), Corner(255, 9, 255, 9), Corner(1, 0, 255, 9)}),
         ProblemKind::ExtentCornersOffShape},
        {"no bottom", TriExtent(0, Corner(1, 10, 1, 20), Corner(255, 30, 1, 20), Corner(1, 10, 1, 20)),
         ProblemKind::ExtentNoRectangle},
        {"all zero", TextureExtent{}, ProblemKind::ExtentNoRectangle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData level;
        level.NumTiles = 1;
        // One page of zero pixels and nothing else, so only the extent can draw a problem.
        level.Tiles.assign(kTileBytes, 0);
        level.NumTextureExtents = 1;
        level.TextureExtents.push_back(c.extent);
        const std::vector<Problem> problems = CheckLevel(level);
        if (!c.kind) {
            EXPECT_TRUE(problems.empty()) << problems.front().Message;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems.front().Kind, *c.kind) << problems.front().Message;
        // Extents are numbered from 1, so the only extent is 1.
        EXPECT_EQ(problems.front().Place.Extent, 1);
    }
}

// Problems come in room order, with every face of a room numbered quads first, then triangles.
TEST(LevelCheck, ListsEveryProblemInRoomOrderWithFacesNumberedQuadsFirst) {
    LevelDesc desc = CleanCheckLevel();
    desc.Rooms.Items.push_back(desc.Rooms.Items.at(0));
    // Room 1 has one quad before its triangles, so this first triangle is face 2.
    desc.Rooms.Items[0].Triangles.Items[0].Texture = 9;
    desc.Rooms.Items[1].Rectangles.Items[0].Vertex1 = 99;
    // The count is made to match the room before the triangle below is added, so that triangle
    // alone makes it wrong.
    desc.Rooms.Items[1].NumDataWords = desc.Rooms.Items[1].numDataWords();
    // Vertex 3 appears twice. As the room's second triangle, this face is face 3 and triangle 2.
    desc.Rooms.Items[1].Triangles.Items.push_back(Face3{3, 3, 1, 0});
    const std::vector<Problem> problems = CheckLevel(ParseDesc(desc));
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].Place.Room, 1);
    EXPECT_EQ(problems[0].Place.Face, 2);
    EXPECT_EQ(problems[1].Kind, ProblemKind::RoomDataWordsWrong); // the new triangle was not counted
    // A room's own problem is listed before the problems of its faces.
    EXPECT_EQ(problems[1].Place.Room, 2);
    EXPECT_EQ(problems[2].Place.Face, 1);
    EXPECT_EQ(problems[2].Kind, ProblemKind::FaceVertexPastList);
    EXPECT_EQ(problems[3].Kind, ProblemKind::FaceRepeatedVertex);
    EXPECT_EQ(problems[3].Place.Face, 3);
    EXPECT_EQ(problems[3].Place.FaceIndex, 2);
    // Three errors and one warning.
    EXPECT_EQ(CountProblems(problems), (ProblemCount{3, 1}));
}

TEST(LevelCheck, TheDemoBuildingIsClean) {
    for (const DemoOptions options : {DemoOptions{1, 12}, DemoOptions{7, 12}, DemoOptions{1, 1000}}) {
        SCOPED_TRACE(options.rooms);
        const std::vector<Problem> problems = CheckLevel(MakeDemoLevel(options));
        // As above, front() is read only when the expectation fails, so only when problems is not
        // empty.
        EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front().Message;
    }
}

} // namespace
} // namespace dov::test
