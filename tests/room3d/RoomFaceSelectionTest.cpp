// Selecting faces in the 3D view and texturing them: a click selects the face drawn under the pointer in
// either mode and after the camera moved, Shift+click adds and removes, Escape clears; the selection is
// outlined, marked in the tree and counted in the status bar; Apply Texture Extent and Rotate Texture
// show in the next frame and undo back to the loaded bytes.
#include "ExtentUsageStrip.h"
#include "FaceUsage.h"
#include "FollowDocument.h"
#include "Label.h"
#include "LevelFile.h"
#include "RoomViewFixture.h"
#include "SelectionOutline.h"
#include "Texturewin.h"

#include <QTest>

namespace dov::test {
namespace {

// Room 1: the square ahead on extent 1. Room 2, at the same origin: a small square half as far, in the
// middle of the picture (columns 201..279), on extent 2.
LevelDesc TwoSquares() {
    LevelDesc desc = SquareLevel();
    RoomDesc nearer;
    nearer.Vertices.Items = SquareAhead(128, 512);
    nearer.Rectangles.Items = {FrontQuad(1)};
    desc.Rooms.Items.push_back(nearer);
    return desc;
}

constexpr FaceRef kBigSquare{1, true, 1};
constexpr FaceRef kSmallSquare{2, true, 1};
constexpr Spot kMiddle{240, 180};
// Inside the big square from where the view opens, outside it after one step back.
constexpr Spot kNearCorner{100, 50};

class RoomFaceSelection : public RoomViewFixture {
  protected:
    void SetUp() override {
        RoomViewFixture::SetUp();
        host->Registry().SetFactory(RegistryEntry::Texture, [this] { return new Texturewin(doc, *host); });
        // As in the main window: every finished change of the level refreshes the open windows.
        RefreshOnEveryChange(doc, host->Registry(), services.UserDialogs(), following);
    }
    // A click as the person makes it: on the picture's window, pressed and released at one point.
    void Click(view3DRoom& view, Spot at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.Picture1, Qt::LeftButton, modifiers, QPoint(at.x, at.y));
        QApplication::processEvents();
    }
    std::vector<FaceRef> Selected(view3DRoom& view) { return view.Selection().Faces(); }
    // The texture window open on extent k, as typing its number does.
    Texturewin* ShowExtent(int k) {
        auto* texture = dynamic_cast<Texturewin*>(host->Registry().Open(RegistryEntry::Texture));
        EXPECT_NE(texture, nullptr);
        if (texture) {
            texture->Text1->SetText(QString::number(k));
            texture->Command1->click();
        }
        return texture;
    }

    QObject following;
};

TEST_F(RoomFaceSelection, AClickSelectsTheFaceDrawnUnderThePointerInEitherModeAndAfterAMove) {
    SKIP_WITHOUT_DISPLAY();
    Load(TwoSquares());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Whole level: the nearer square in the middle, the far one at its corner.
    Click(*view, kMiddle);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kSmallSquare});
    EXPECT_EQ(host->PanelText(3), "1 face selected, extent 2");
    Click(*view, kNearCorner);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kBigSquare});
    // Shift adds the middle one, and takes it away again.
    Click(*view, kMiddle, Qt::ShiftModifier);
    EXPECT_EQ(Selected(*view), (std::vector<FaceRef>{kBigSquare, kSmallSquare}));
    EXPECT_EQ(host->PanelText(3), "2 faces selected, extents 1, 2");
    Click(*view, kMiddle, Qt::ShiftModifier);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kBigSquare});
    // Shift on empty space changes nothing; a plain click there clears.
    Click(*view, kBeside, Qt::ShiftModifier);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kBigSquare});
    Click(*view, kBeside);
    EXPECT_TRUE(Selected(*view).empty());
    EXPECT_EQ(host->PanelText(3), "");

    // One step back: the corner point now lies beside the big square.
    QTest::keyClick(view, '2');
    Click(*view, kNearCorner);
    EXPECT_TRUE(Selected(*view).empty());
    Click(*view, kMiddle);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kSmallSquare});

    // Room 1 alone: the small square is not drawn, the middle shows the big one.
    SetDrawLevel(false);
    Click(*view, kMiddle);
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kBigSquare});
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(Selected(*view).empty());
}

TEST_F(RoomFaceSelection, TheSelectionIsOutlinedAndMarkedInTheTree) {
    SKIP_WITHOUT_DISPLAY();
    Load(TwoSquares());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    SetDrawLevel(false);
    const QColor outline(view3DRoombas::kOutlineRed, view3DRoombas::kOutlineGreen,
                         view3DRoombas::kOutlineBlue);
    // The square's left edge lies at column 84: no outline before, outline after the click.
    const auto edgeOutlined = [&] {
        const QImage image = Picture(*view);
        for (int x = 81; x <= 87; ++x)
            if (image.pixelColor(x, 180).rgb() == outline.rgb())
                return true;
        return false;
    };
    EXPECT_FALSE(edgeOutlined());
    Click(*view, kMiddle);
    EXPECT_TRUE(edgeOutlined());
    ASSERT_NE(view->TreeView1->Node("rectchild 1"), nullptr);
    EXPECT_TRUE(view->TreeView1->Node("rectchild 1")->font(0).bold());
    // The inside of the face keeps its texture.
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(edgeOutlined());
    EXPECT_FALSE(view->TreeView1->Node("rectchild 1")->font(0).bold());
}

TEST_F(RoomFaceSelection, ApplyShowsTheShownExtentInTheNextFrameAndUndoGivesTheBytesBack) {
    SKIP_WITHOUT_DISPLAY();
    const LevelDesc desc = TwoSquares();
    Load(desc);
    const std::vector<uint8_t> loaded = SerializeLevel(doc.Level());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    SetDrawLevel(false);
    Texturewin* texture = ShowExtent(2);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->UsageStrip->UsageLabel->text(), "used by 1 face in 1 room and 0 animation ranges");
    Click(*view, kTopRightSpot);
    ASSERT_EQ(Selected(*view), std::vector<FaceRef>{kBigSquare});

    view->ApplyTextureExtent();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kGrey)));
    LevelDesc expected = desc;
    expected.Rooms.Items[0].Rectangles.Items[0].Texture = 1;
    EXPECT_TRUE(SameBytesAsBuilt(SerializeLevel(doc.Level()), Build(expected)));
    EXPECT_EQ(doc.History().count(), 1);
    EXPECT_EQ(texture->UsageStrip->UsageLabel->text(), "used by 2 faces in 2 rooms and 0 animation ranges");
    EXPECT_EQ(host->PanelText(3), "1 face selected, extent 2");

    doc.History().undo();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    EXPECT_EQ(SerializeLevel(doc.Level()), loaded);
    EXPECT_EQ(host->PanelText(3), "1 face selected, extent 1");
}

TEST_F(RoomFaceSelection, RotateTurnsTheMappingInTheNextFrameAndUndoGivesTheBytesBack) {
    SKIP_WITHOUT_DISPLAY();
    Load(TwoSquares());
    const std::vector<uint8_t> loaded = SerializeLevel(doc.Level());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    SetDrawLevel(false);
    Click(*view, kTopLeftSpot);
    view->RotateTexture();
    // A quarter turn: the top left corner shows the texel that was at the top right, and so on round.
    const QImage turned = Picture(*view);
    EXPECT_TRUE(PixelIs(turned, kTopLeftSpot.x, kTopLeftSpot.y, Shown(kTopRight)));
    EXPECT_TRUE(PixelIs(turned, kBottomLeftSpot.x, kBottomLeftSpot.y, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(turned, kBottomRightSpot.x, kBottomRightSpot.y, Shown(kBottomLeft)));
    EXPECT_TRUE(PixelIs(turned, kTopRightSpot.x, kTopRightSpot.y, Shown(kBottomRight)));
    doc.History().undo();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopLeftSpot.x, kTopLeftSpot.y, Shown(kTopLeft)));
    EXPECT_EQ(SerializeLevel(doc.Level()), loaded);
}

TEST_F(RoomFaceSelection, WithoutASelectionOrAShownExtentNothingChanges) {
    SKIP_WITHOUT_DISPLAY();
    Load(TwoSquares());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->ApplyTextureExtent();
    view->RotateTexture();
    EXPECT_EQ(host->PanelText(3), "No faces selected: click a face in the 3D view first");
    Click(*view, kMiddle);
    view->ApplyTextureExtent();
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(doc.History().count(), 0);
}

TEST_F(RoomFaceSelection, SelectingTheFacesOfAnExtentGoesToTheFirstOnesRoom) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc desc = TwoSquares();
    desc.Rooms.Items[1].x = 4096;
    desc.Rooms.Items[1].y = -2048;
    Load(desc);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    SetDrawLevel(false);
    view->SelectFaces(FacesUsingExtent(doc.Level(), 2));
    EXPECT_EQ(Selected(*view), std::vector<FaceRef>{kSmallSquare});
    EXPECT_EQ(RoomViewState().CurrentRoom, 2);
    EXPECT_EQ(RoomViewState().ViewX, 4096);
    EXPECT_EQ(RoomViewState().ViewZ, -2048);
    EXPECT_EQ(view->TreeView1->NodeText("r"), "Room  2");
    EXPECT_TRUE(view->TreeView1->Node("rectchild 1")->font(0).bold());
}

} // namespace
} // namespace dov::test
