// Texturing walls in the real main window: the texture window's "Select Faces Using This Extent" selects
// the faces in the 3D view and takes it to their room, a click selects a wall, Ctrl+T gives it the shown
// extent and Ctrl+R turns it, the saved file differs in exactly those bytes, and undoing both saves the
// loaded bytes again.
#include "CommandButton.h"
#include "ExtentUsageStrip.h"
#include "JourneyFixture.h"
#include "Label.h"
#include "OpenGLPicture.h"
#include "RoomView.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "view3DRoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QTest>

namespace dov::test {
namespace {

// Two rooms, each a square facing the camera 1024 units ahead of its origin: room 1 on extent 1, room 2
// (far away) on extent 2.
LevelDesc TwoRoomsLevel() {
    LevelDesc level = MinimalLevel();
    level.Tiles.clear();
    level.AddTile(
        [](int x, int y) -> uint8_t { return x < 8 && y < 8 ? uint8_t(1 + (x / 4) + 2 * (y / 4)) : 6; });
    level.SetDistinctPalette();
    level.TextureExtents.Items = {RectExtent(0, 0, 0, 7, 7), RectExtent(0, 100, 100, 131, 131)};
    for (int r = 0; r < 2; ++r) {
        RoomDesc room;
        room.x = r * 20000;
        room.Vertices.Items = {
            {-512, -512, 1024, 0}, {512, -512, 1024, 0}, {512, 512, 1024, 0}, {-512, 512, 1024, 0}};
        room.Rectangles.Items = {Face4{0, 1, 2, 3, uint16_t(r)}};
        level.Rooms.Items.push_back(room);
    }
    return level;
}

class TexturingJourneyTest : public RoomViewJourneyFixture {};

TEST_F(TexturingJourneyTest, SelectApplyRotateSaveAndUndo) {
    SKIP_JOURNEY_WITHOUT_DISPLAY();
    const LevelDesc desc = TwoRoomsLevel();
    LoadLevel("walls.lvx", desc);
    const QString loaded = SaveLevelAs("loaded.lvx");
    view3DRoom* view = OpenRoomView();
    ASSERT_NE(view, nullptr);
    Choose(main->ViewTextures);
    auto* texture = Window<Texturewin>(RegistryEntry::Texture);
    ASSERT_NE(texture, nullptr);

    // Extent 2's wall is in room 2: the button selects it and the view goes there.
    TypeInto(texture->Text1, "2");
    ClickButton(texture->Command1);
    EXPECT_EQ(texture->UsageStrip->UsageLabel->text(), "used by 1 face in 1 room and 0 animation ranges");
    ClickButton(texture->UsageStrip->SelectButton);
    EXPECT_EQ(view->Selection().Faces(), (std::vector<FaceRef>{{2, true, 1}}));
    EXPECT_EQ(main->Room3D().State().CurrentRoom, 2);

    // Back in room 1, a click on its wall, then Ctrl+T with extent 2 shown and Ctrl+R.
    ClickButton(view->Command1);
    ASSERT_TRUE(WaitForFrame(*view));
    ClickAt(view->Picture1, Qt::LeftButton,
            QPoint(view->Picture1->width() / 2, view->Picture1->height() / 2));
    ASSERT_EQ(view->Selection().Faces(), (std::vector<FaceRef>{{1, true, 1}}));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(view->Picture1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(view->Picture1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Doc().History().count(), 2);
    EXPECT_EQ(texture->UsageStrip->UsageLabel->text(), "used by 2 faces in 2 rooms and 0 animation ranges");

    LevelDesc expected = desc;
    expected.Rooms.Items[0].Rectangles.Items[0] = Face4{1, 2, 3, 0, 1};
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(SaveLevelAs("textured.lvx")), Build(expected)));

    Choose(main->EditUndo);
    Choose(main->EditUndo);
    EXPECT_EQ(ReadFileBytes(SaveLevelAs("undone.lvx")), ReadFileBytes(loaded));
}

} // namespace
} // namespace dov::test
