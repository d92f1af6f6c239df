// Picking a face of the 3D view: the ray through a point of the picture, and a double click on the
// picture landing on the face's room, tree node and texture extent.
#include "RoomPick.h"

#include "EditTextExtents.h"
#include "RoomViewFixture.h"
#include "Texturewin.h"
#include "view3DRoombas.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace dov::test {
namespace {

// The picture size given to PickFace, which maps a point in it to a ray.
constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 360;

// One pick scenario. picked holds true for a quad or false for a triangle, with its 1-based
// number; nullopt means the point meets no face.
struct PickCase {
    const char* what;
    std::vector<Face4> quads;
    std::vector<Face3> triangles;
    int16_t angle;
    Spot at;
    std::optional<std::pair<bool, int>> picked; // quad or triangle, 1-based number
};

// In the last case the first quad has a missing vertex and is skipped, so the pick lands on the
// second quad, number 2. A culled face, and a square behind the camera at angle 180, give no pick.
const PickCase kPicks[] = {
    {"the square ahead", {FrontQuad(1)}, {}, 0, kTopRightSpot, std::pair(true, 1)},
    {"beside the square", {FrontQuad(1)}, {}, 0, kBeside, std::nullopt},
    {"a culled square", {BackQuad(1)}, {}, 0, kTopRightSpot, std::nullopt},
    {"turned away", {FrontQuad(1)}, {}, 180, kTopRightSpot, std::nullopt},
    {"the triangle's half", {}, {Face3{1, 2, 3, 1}}, 0, kBottomLeftSpot, std::pair(false, 1)},
    {"outside the triangle's half", {}, {Face3{1, 2, 3, 1}}, 0, kTopRightSpot, std::nullopt},
    {"a face with a missing vertex",
     {Face4{0, 1, 2, 9, 1}, FrontQuad(0)},
     {},
     0,
     kTopRightSpot,
     std::pair(true, 2)},
};

TEST(RoomPickTest, TheRayThroughAPointMeetsTheFaceDrawnThere) {
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(c.what);
        LevelDesc desc = SquareLevel();
        // Room 1 of the square level is replaced by the case's faces alone.
        desc.Rooms.Items[0] = RoomWith(c.quads, c.triangles);
        const LevelData level = ParseDesc(desc);
        ViewState camera;
        view3DRoombas::InitialiseView(camera, level);
        // InitialiseView sets the camera from the level; only the angle is then overridden.
        camera.ViewAngle = c.angle;
        // With a single room, limiting the pick to room 1 must give the same result as 0, which
        // searches every room.
        for (int16_t only : {int16_t(0), int16_t(1)}) {
            const std::optional<PickedFace> face =
                PickFace(level, camera, only, c.at.x, c.at.y, kPictureWidth, kPictureHeight);
            // ASSERT, so a missing face never reaches the dereferences below.
            ASSERT_EQ(face.has_value(), c.picked.has_value());
            if (!face)
                continue;
            EXPECT_EQ(face->Room, 1);
            EXPECT_EQ(face->Quad, c.picked->first);
            EXPECT_EQ(face->Index, c.picked->second);
        }
    }
}

TEST(RoomPickTest, TheNearestFaceWinsAndRoomsCanBeLeftOut) {
    // Room 2 holds a smaller square half as far, in front of room 1's.
    LevelDesc desc = SquareLevel();
    RoomDesc nearer;
    nearer.Vertices.Items = SquareAhead(128, 512);
    nearer.Rectangles.Items = {FrontQuad(1)};
    desc.Rooms.Items.push_back(nearer);
    const LevelData level = ParseDesc(desc);
    ViewState camera;
    view3DRoombas::InitialiseView(camera, level);
    auto pick = [&](int16_t only, double x, double y) {
        return PickFace(level, camera, only, x, y, kPictureWidth, kPictureHeight);
    };
    // (240, 180) is the centre of the 480 by 360 picture.
    ASSERT_TRUE(pick(0, 240, 180));
    EXPECT_EQ(pick(0, 240, 180)->Room, 2);
    EXPECT_EQ(pick(0, 240, 180)->Texture, 1);
    // Limited to room 1, the pick passes room 2's nearer square and meets room 1's behind it.
    EXPECT_EQ(pick(1, 240, 180)->Room, 1);
    // The top-right spot lies outside room 2's smaller square, so even with every room allowed it
    // falls through to room 1.
    EXPECT_EQ(pick(0, kTopRightSpot.x, kTopRightSpot.y)->Room, 1);
    // Limited to room 2, that spot meets nothing, because room 1's square is left out.
    EXPECT_FALSE(pick(2, kTopRightSpot.x, kTopRightSpot.y));
    // Looking up, the squares drop below the point.
    camera.ViewPitch = 60;
    EXPECT_FALSE(pick(0, 240, 180));
    // Pixel (1, 1) at the top-left corner still reaches room 1's square.
    EXPECT_EQ(pick(0, 1, 1)->Room, 1);
}

class RoomPickWindowTest : public RoomViewFixture {
  protected:
    // Factories are registered for the texture and extent-editor windows that a picked face is
    // expected to bring up.
    void SetUp() override {
        RoomViewFixture::SetUp();
        host->Registry().SetFactory(RegistryEntry::Texture, [this] { return new Texturewin(doc, *host); });
        host->Registry().SetFactory(RegistryEntry::ExtentEditor,
                                    [this] { return new EditTextExtents(doc, *host); });
    }
};

TEST_F(RoomPickWindowTest, ADoubleClickOnAFaceLandsOnItsRoomNodeAndExtent) {
    SKIP_WITHOUT_DISPLAY();
    // Room 1 has no faces; room 2, at the same origin, has the square ahead on extent 2.
    LevelDesc desc = SquareLevel();
    // Room 1 is emptied. In room 2 the first quad becomes a culled back face, so the visible face
    // is rectangle 2 on texture 1, which is extent 2.
    desc.Rooms.Items[0] = RoomDesc{};
    desc.Rooms.Items.push_back(RoomWith({FrontQuad(0), FrontQuad(1)}));
    desc.Rooms.Items[1].Rectangles.Items[0] = BackQuad(0);
    Load(desc);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);

    // Empty space: nothing changes, nothing opens.
    QTest::mouseDClick(view->Picture1, Qt::LeftButton, {}, QPoint(kBeside.x, kBeside.y));
    // A double click on empty space leaves the current room at 1 and opens no window.
    EXPECT_EQ(RoomViewState().CurrentRoom, 1);
    EXPECT_EQ(host->Registry().Window(RegistryEntry::Texture), nullptr);
    EXPECT_EQ(host->Registry().Window(RegistryEntry::ExtentEditor), nullptr);

    QTest::mouseDClick(view->Picture1, Qt::LeftButton, {}, QPoint(kTopRightSpot.x, kTopRightSpot.y));
    EXPECT_EQ(RoomViewState().CurrentRoom, 2);
    // After the pick the tree shows room 2 and selects its second rectangle node.
    EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  2");
    ASSERT_NE(view->TreeView1->currentItem(), nullptr);
    EXPECT_EQ(view->TreeView1->currentItem(), view->TreeView1->Node("rectchild 2"));
    auto* texture = dynamic_cast<Texturewin*>(host->Registry().Window(RegistryEntry::Texture));
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsShown());
    EXPECT_EQ(texture->ShownExtent, 2);
    auto* editor = dynamic_cast<EditTextExtents*>(host->Registry().Window(RegistryEntry::ExtentEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->EditExtent, 2);
}

TEST_F(RoomPickWindowTest, APickedFaceBringsOpenWindowsForwardWhereTheyAreAndClosedOnesBesideTheView) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc desc = SquareLevel();
    desc.Rooms.Items[0] = RoomWith({FrontQuad(1)});
    Load(desc);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The view is placed at the area's top left so that there is usually space to its right for
    // the windows that open.
    view->Frame()->move(0, 0);
    const auto pick = [&] {
        QTest::mouseDClick(view->Picture1, Qt::LeftButton, {}, QPoint(kTopRightSpot.x, kTopRightSpot.y));
        // Events are processed so that the windows' showing and placement are done before
        // positions are read.
        QApplication::processEvents();
    };
    pick();
    ChildWindow* texture = host->Registry().Window(RegistryEntry::Texture);
    ChildWindow* editor = host->Registry().Window(RegistryEntry::ExtentEditor);
    ASSERT_TRUE(texture && editor);
    // Closed before, they come up clear of the view's picture where the area has room: right of it.
    const QRect viewPlace = view->Frame()->geometry();
    const QSize area = view->Frame()->parentWidget()->size();
    for (ChildWindow* window : {texture, editor}) {
        const QRect place = window->Frame()->geometry();
        // The right-of-view rule is checked only when the window fits beside the view; every
        // window's top-left corner must lie inside the area.
        if (viewPlace.right() + 1 + place.width() <= area.width())
            EXPECT_GT(place.left(), viewPlace.right()) << window->objectName().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(place.topLeft()));
    }
    // Put somewhere by the person, they stay there at the next pick.
    texture->Frame()->move(37, 41);
    editor->Frame()->move(53, 59);
    pick();
    EXPECT_EQ(texture->Frame()->pos(), QPoint(37, 41));
    EXPECT_EQ(editor->Frame()->pos(), QPoint(53, 59));
    EXPECT_TRUE(texture->IsShown() && editor->IsShown());
}

} // namespace
} // namespace dov::test
