// Apply Texture Extent and Rotate Texture on a loaded level: the saved file differs from the loaded one
// in exactly the faces' bytes (the expected file is built from the changed description, not by the
// program's writer), undo gives the loaded bytes back, and every room touched is announced.
#include "FaceCommands.h"

#include "Gdi.h"
#include "LevelBuilder.h"
#include "LevelDocument.h"
#include "LevelFile.h"
#include "PlatformServices.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

class FaceCommands : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        LevelData level = ParseDesc(desc);
        doc.ReplaceLevel(std::move(level), QString());
        loaded = SavedBytes();
    }

    std::vector<uint8_t> SavedBytes() {
        const QString path = scratch.filePath("saved.lvx");
        EXPECT_TRUE(WriteLevelFile(path, doc.Level()));
        return ReadFileBytes(path);
    }

    QTemporaryDir drive;
    QTemporaryDir scratch;
    PlatformServices services{drive.path()};
    Gdi& gdi = services.Graphics();
    LevelDocument doc;
    LevelDesc desc = RichLevel();
    std::vector<uint8_t> loaded;
};

// Faces of the rich level: room 1 has one quad and two triangles, room 2 two quads and one triangle.
const FaceRef kRoom1Quad{1, true, 1};
const FaceRef kRoom1Tri2{1, false, 2};
const FaceRef kRoom2Quad2{2, true, 2};
const FaceRef kRoom2Tri{2, false, 1};

TEST_F(FaceCommands, ApplyChangesOnlyTheTexturesOfTheFacesAndUndoGivesTheBytesBack) {
    std::vector<int> rooms;
    QObject::connect(&doc, &LevelDocument::RoomChanged, [&](int r) { rooms.push_back(r); });
    const std::vector<FaceRef> faces{kRoom1Quad, kRoom2Tri, kRoom1Tri2, kRoom2Quad2, kRoom1Quad};
    FacesCommand* command = MakeApplyExtentCommand(doc, faces, 5);
    ASSERT_NE(command, nullptr);
    // Room 2's triangle is on extent 5 already: the other three change, each once.
    EXPECT_EQ(command->FaceCount(), 3);
    doc.Push(command);

    LevelDesc expected = desc;
    expected.Rooms.Items[0].Rectangles.Items[0].Texture = 4;
    expected.Rooms.Items[0].Triangles.Items[1].Texture = 4;
    expected.Rooms.Items[1].Rectangles.Items[1].Texture = 4;
    expected.Rooms.Items[1].Triangles.Items[0].Texture = 4;
    EXPECT_TRUE(SameBytesAsBuilt(SavedBytes(), Build(expected)));
    EXPECT_EQ(rooms, (std::vector<int>{1, 2}));
    EXPECT_EQ(doc.History().count(), 1);

    doc.History().undo();
    EXPECT_EQ(SavedBytes(), loaded);
    doc.History().redo();
    EXPECT_TRUE(SameBytesAsBuilt(SavedBytes(), Build(expected)));
}

TEST_F(FaceCommands, ApplyLeavesOutFacesAlreadyOnTheExtentAndFacesTheLevelLacks) {
    // Room 2's first triangle is already on extent 5 (stored 4); room 3 has no faces; room 9 is none.
    EXPECT_EQ(MakeApplyExtentCommand(doc, {kRoom2Tri, {3, true, 1}, {9, false, 1}, {1, true, 2}}, 5),
              nullptr);
    EXPECT_EQ(MakeApplyExtentCommand(doc, {kRoom1Quad}, 0), nullptr);
    EXPECT_EQ(MakeApplyExtentCommand(doc, {kRoom1Quad}, 65537), nullptr);
    // Any extent number a face can hold is taken, also one past the list.
    std::unique_ptr<FacesCommand> far(MakeApplyExtentCommand(doc, {kRoom1Quad}, 65536));
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(doc.History().count(), 0);
}

struct RotateCase {
    const char* name;
    int turns;
};

class RotateTexture : public FaceCommands, public testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTexture, TurnsTheVertexOrderKeepingTheVerticesAndUndoGivesTheBytesBack) {
    const int turns = GetParam().turns;
    for (int i = 0; i < turns; ++i)
        doc.Push(MakeRotateTextureCommand(doc, {kRoom1Quad, kRoom2Tri}));
    // The expected order: each turn moves every vertex number one place towards the first.
    LevelDesc expected = desc;
    Face4& quad = expected.Rooms.Items[0].Rectangles.Items[0];
    std::array<uint16_t, 4> q{quad.Vertex1, quad.Vertex2, quad.Vertex3, quad.Vertex4};
    std::rotate(q.begin(), q.begin() + turns % 4, q.end());
    quad = Face4{q[0], q[1], q[2], q[3], quad.Texture};
    Face3& tri = expected.Rooms.Items[1].Triangles.Items[0];
    std::array<uint16_t, 3> t{tri.Vertex1, tri.Vertex2, tri.Vertex3};
    std::rotate(t.begin(), t.begin() + turns % 3, t.end());
    tri = Face3{t[0], t[1], t[2], tri.Texture};
    EXPECT_TRUE(SameBytesAsBuilt(SavedBytes(), Build(expected)));
    EXPECT_EQ(doc.History().count(), turns);
    for (int i = 0; i < turns; ++i)
        doc.History().undo();
    EXPECT_EQ(SavedBytes(), loaded);
}

INSTANTIATE_TEST_SUITE_P(Turns, RotateTexture,
                         testing::Values(RotateCase{"Quarter", 1}, RotateCase{"Half", 2},
                                         RotateCase{"ThreeQuarters", 3}, RotateCase{"Whole", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceCommands, RotateOfAFaceWithoutDistinctVerticesOrOfNoFaceIsNoStep) {
    // Room 2's second quad names vertices 2, 2, 1, 0: turning it changes the record all the same.
    EXPECT_NE(std::unique_ptr<FacesCommand>(MakeRotateTextureCommand(doc, {kRoom2Quad2})), nullptr);
    EXPECT_EQ(MakeRotateTextureCommand(doc, {}), nullptr);
    EXPECT_EQ(MakeRotateTextureCommand(doc, {{3, false, 1}}), nullptr);
}

} // namespace
} // namespace dov::test
