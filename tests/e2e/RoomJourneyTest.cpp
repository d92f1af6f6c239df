// The 3D view: opened with "Draw Room", switched to one room at a time with "Draw Level", rooms stepped
// with its buttons, the camera moved with keys and drags, a room marked water-filled, the level saved.
// The flag is in the file, nothing else changed, and the picture shows the room.
#include "CheckBox.h"
#include "CommandButton.h"
#include "JourneyFixture.h"
#include "OpenGLPicture.h"
#include "RoomView.h"
#include "StatusBar.h"
#include "TextBox.h"
#include "ViewState.h"
#include "view3DRoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace dov::test {
namespace {

// Three rooms at the level's origin, each a square facing the camera 1024 units ahead, textured with an
// 8 x 8 patch of four colours at the top left of page 1.
LevelDesc RoomsLevel() {
    LevelDesc level = MinimalLevel();
    level.Tiles.clear();
    level.AddTile(
        [](int x, int y) -> uint8_t { return x < 8 && y < 8 ? uint8_t(1 + (x / 4) + 2 * (y / 4)) : 0; });
    level.SetPaletteEntry(2, 63, 0, 32);
    level.SetPaletteEntry(3, 0, 63, 0);
    level.SetPaletteEntry(4, 0, 0, 63);
    level.SetPaletteEntry(5, 63, 63, 0);
    level.TextureExtents.Items = {RectExtent(0, 0, 0, 7, 7)};
    for (int r = 0; r < 3; ++r) {
        RoomDesc room;
        room.Vertices.Items = {
            {-512, -512, 1024, 0}, {512, -512, 1024, 0}, {512, 512, 1024, 0}, {-512, 512, 1024, 0}};
        room.Rectangles.Items = {Face4{0, 1, 2, 3, 0}};
        level.Rooms.Items.push_back(room);
    }
    return level;
}

class RoomJourneyTest : public RoomViewJourneyFixture {
  protected:
    // The camera position as the view's three boxes show it.
    static std::vector<QString> Position(const view3DRoom& view) {
        return {view.Text1->Text(), view.Text2->Text(), view.Text3->Text()};
    }
};

TEST_F(RoomJourneyTest, AWaterFilledRoomIsSavedAndTheSingleRoomPictureShowsTheRoom) {
    SKIP_JOURNEY_WITHOUT_DISPLAY();
    const LevelDesc desc = RoomsLevel();
    LoadLevel("rooms.lvx", desc);
    view3DRoom* view = OpenRoomView();
    ASSERT_NE(view, nullptr);
    const std::vector<QString> start = Position(*view);

    // One room at a time: the status bar describes the room shown.
    Choose(main->M_RoomDrawLevel);
    EXPECT_FALSE(main->M_RoomDrawLevel->isChecked());
    EXPECT_TRUE(main->StatusBar1->PanelText(1).startsWith("Room 1 "))
        << main->StatusBar1->PanelText(1).toStdString();

    // Keys move the camera forward and to the side, a drag with the left button moves it again.
    QTest::keyClick(view->Picture1, '8');
    const std::vector<QString> forward = Position(*view);
    EXPECT_NE(forward, start);
    QTest::keyClick(view->Picture1, '6');
    const std::vector<QString> aside = Position(*view);
    EXPECT_NE(aside, forward);
    PressAt(view->Picture1, Qt::LeftButton, {240, 300});
    for (int y : {260, 220, 180, 140})
        DragTo(view->Picture1, {240, y});
    ReleaseAt(view->Picture1, Qt::LeftButton, {240, 140});
    EXPECT_NE(Position(*view), aside);

    // Room 2 is marked water-filled; stepping on and back again shows each room's own flag.
    ClickButton(view->Command2);
    EXPECT_TRUE(main->StatusBar1->PanelText(1).startsWith("Room 2 "))
        << main->StatusBar1->PanelText(1).toStdString();
    EXPECT_EQ(view->Check1->Value(), 0);
    ClickButton(view->Check1);
    EXPECT_EQ(view->Check1->Value(), 1);
    ClickButton(view->Command2);
    EXPECT_EQ(view->Check1->Value(), 0);
    ClickButton(view->Command1);
    EXPECT_EQ(view->Check1->Value(), 1);
    ClickButton(view->Command1);
    EXPECT_TRUE(main->StatusBar1->PanelText(1).startsWith("Room 1 "))
        << main->StatusBar1->PanelText(1).toStdString();
    EXPECT_EQ(view->Check1->Value(), 0);
    // Stepping to a room stands the camera at its origin, where the square is ahead.
    EXPECT_EQ(Position(*view), start);

    ASSERT_TRUE(WaitForFrame(*view));
    const QImage picture = view->Picture1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += (picture.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0) << "the picture is black";
    EXPECT_NE(picture.pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF, 0u)
        << "the square ahead is not drawn";

    const QString saved = SaveLevelAs("water.lvx");
    LevelDesc expected = desc;
    expected.Rooms.Items[1].Flags = 1;
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(saved), Build(expected)));
}

} // namespace
} // namespace dov::test
