// The open 3D view follows the document: another level, paint on a page, a palette edit, and the water
// flag of the room shown, with undo.
#include "LevelCommands.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "RoomViewFixture.h"

#include <QTest>

namespace dov::test {
namespace {

class RoomFollowTest : public RoomViewFixture {};

// The name of extent k's texture in the view's context.
GLuint TextureOf(view3DRoom& view, int k) {
    return view.Picture1->Resources().Textures.at(std::size_t(k) - 1);
}

TEST_F(RoomFollowTest, ALoadWhileTheViewIsOpenShowsTheNewLevelFromRoomOne) {
    SKIP_WITHOUT_DISPLAY();
    for (bool levelMode : {true, false}) {
        SCOPED_TRACE(levelMode ? "whole level" : "single room");
        SetDrawLevel(levelMode);
        Load(SquareLevel());
        view3DRoom* view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
        view->Form_KeyPress('2');
        view->Form_KeyPress('7');

        // The new level: the square on extent 2, a new palette colour, room 1 elsewhere.
        LevelDesc next = SquareLevel();
        next.SetPaletteEntry(kGrey.index + 1, 10, 20, 30);
        next.Rooms.Items[0] = RoomWith({FrontQuad(1)});
        next.Rooms.Items[0].x = 4096;
        Load(next);
        EXPECT_EQ(RoomViewState().ViewX, 4096);
        EXPECT_EQ(RoomViewState().ViewZ, 0);
        EXPECT_EQ(RoomViewState().ViewAngle, 15);
        // Seen from the new room 1's origin with the turn kept: turn back to look ahead.
        view->Form_KeyPress('9');
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, QColor(40, 80, 120)));
        EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  1");
        view->Unload();
        ProcessDeletes();
    }
}

TEST_F(RoomFollowTest, APaintStrokeChangesItsTextureInTheNextFrameAndUndoPutsItBack) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    const GLuint first = TextureOf(*view, 1);
    const GLuint second = TextureOf(*view, 2);

    // The top right quarter of extent 1 (columns 4..7, rows 0..3) painted grey.
    const QRect rect(4, 0, 4, 4);
    const std::vector<uint8_t> before = CopyPageRect(doc.Level().TilePage(1), rect);
    doc.Push(new PagePixelsCommand(doc, 1, rect, before, std::vector<uint8_t>(16, kGrey.index), "Paint"));
    QImage image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, kTopRightSpot.x, kTopRightSpot.y, Shown(kGrey)));
    EXPECT_TRUE(PixelIs(image, kTopLeftSpot.x, kTopLeftSpot.y, Shown(kTopLeft)));
    // Uploaded again into the same texture; extent 2, on the same page but away from the stroke, is left
    // alone.
    EXPECT_EQ(TextureOf(*view, 1), first);
    EXPECT_EQ(TextureOf(*view, 2), second);

    doc.History().undo();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
}

TEST_F(RoomFollowTest, AStrokeShowsWhileItIsPaintedAndIsOneStepAtItsEnd) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));

    // The button is still down: no step has finished, yet the wall shows the paint.
    PaintStroke stroke(doc, 1);
    stroke.Fill(QRect(4, 0, 4, 4), static_cast<uint8_t>(kGrey.index));
    EXPECT_EQ(doc.History().count(), 0);
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kGrey)));
    EXPECT_TRUE(PixelIs(Picture(*view), kTopLeftSpot.x, kTopLeftSpot.y, Shown(kTopLeft)));

    stroke.Finish();
    EXPECT_EQ(doc.History().count(), 1);
    doc.Undo();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
}

TEST_F(RoomFollowTest, APaletteEditReachesEveryTexture) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    doc.EditLevel().Palette[kTopRight.index] = {10, 20, 30};
    // Unannounced, the texture keeps its colours.
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    emit doc.PaletteChanged();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, QColor(40, 80, 120)));
}

TEST_F(RoomFollowTest, TheWaterBoxAfterALoadWritesIntoTheNewLevelAndUndoRestoresIt) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc first = SquareLevel();
    first.Rooms.Items[0].Flags = 1;
    Load(first);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Check1->Value(), 1);

    LevelDesc second = SquareLevel();
    second.Rooms.Items.push_back(second.Rooms.Items[0]);
    second.Rooms.Items[1].Flags = 2;
    Load(second);
    EXPECT_EQ(view->Check1->Value(), 0);
    view->Command2->click();
    EXPECT_EQ(view->Check1->Value(), 0);
    QTest::mouseClick(view->Check1, Qt::LeftButton);
    EXPECT_EQ(doc.Level().Rooms(2).Flags, 1);
    EXPECT_EQ(doc.Level().Rooms(1).Flags, 0);

    doc.History().undo();
    EXPECT_EQ(doc.Level().Rooms(2).Flags, 2);
    EXPECT_EQ(view->Check1->Value(), 0);
    doc.History().redo();
    EXPECT_EQ(view->Check1->Value(), 1);
}

} // namespace
} // namespace dov::test
