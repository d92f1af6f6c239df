// What the 3D view draws, read back from its picture: textures, culling, faces the view must skip,
// single rooms and the whole level, and the vertex buffers kept while the view is open.
#include "LevelCommands.h"
#include "OGLheader.h"
#include "RoomViewFixture.h"
#include "Twips.h"
#include "view3DRoombas.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace dov::test {
namespace {

class RoomRenderTest : public RoomViewFixture {};

TEST_F(RoomRenderTest, AQuadFacingTheCameraShowsItsExtentWithTheFirstCornerTopRight) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    const QImage image = Picture(*view);
    // Palette colour (63, 0, 32) shows as (252, 0, 128).
    EXPECT_TRUE(PixelIs(image, kTopLeftSpot.x, kTopLeftSpot.y, QColor(252, 0, 128)));
    EXPECT_TRUE(PixelIs(image, kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    EXPECT_TRUE(PixelIs(image, kBottomLeftSpot.x, kBottomLeftSpot.y, Shown(kBottomLeft)));
    EXPECT_TRUE(PixelIs(image, kBottomRightSpot.x, kBottomRightSpot.y, Shown(kBottomRight)));
    EXPECT_TRUE(PixelIs(image, kBeside.x, kBeside.y, Qt::black));
}

TEST_F(RoomRenderTest, ATriangleMapsItsCornersTopLeftBottomLeftBottomRight) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc level = SquareLevel();
    // Corners 1, 2, 3 at the square's top left, bottom left and bottom right.
    level.Rooms.Items[0] = RoomWith({}, {Face3{1, 2, 3, 0}});
    Load(level);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    const QImage image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, 110, 80, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(image, kBottomLeftSpot.x, kBottomLeftSpot.y, Shown(kBottomLeft)));
    EXPECT_TRUE(PixelIs(image, 318, 300, Shown(kBottomRight)));
    EXPECT_TRUE(PixelIs(image, kTopRightSpot.x, kTopRightSpot.y, Qt::black));
}

struct FaceCase {
    const char* what;
    Face4 face;
    bool withExtents;
    QColor shown; // at the square's top right
};

const QColor kWhite(255, 255, 255);

const FaceCase kFaces[] = {
    {"texture 0 is extent 1", FrontQuad(0), true, Shown(kTopRight)},
    {"texture 1 is extent 2", FrontQuad(1), true, Shown(kGrey)},
    {"a texture past the extents draws white", FrontQuad(2), true, kWhite},
    {"texture 32767 draws white", FrontQuad(32767), true, kWhite},
    {"texture 65535 draws white", FrontQuad(65535), true, kWhite},
    {"a level without extents draws white", FrontQuad(0), false, kWhite},
    {"a clockwise face is culled", BackQuad(0), true, Qt::black},
    {"a vertex past the room's list skips the face", Face4{0, 1, 2, 4, 0}, true, Qt::black},
    {"vertex 65535 skips the face", Face4{65535, 1, 2, 3, 0}, true, Qt::black},
};

TEST_F(RoomRenderTest, FacesBindTheirExtentOrDrawWhiteOrAreLeftOut) {
    SKIP_WITHOUT_DISPLAY();
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(c.what);
        LevelDesc level = SquareLevel();
        if (!c.withExtents)
            level.TextureExtents.Items.clear();
        level.Rooms.Items[0] = RoomWith({c.face});
        Load(level);
        view3DRoom* view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, c.shown));
        view->Unload();
        ProcessDeletes();
    }
}

TEST_F(RoomRenderTest, EveryExtentIsUploadedOnceAtItsOwnSize) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc level = SquareLevel();
    level.TextureExtents.Items.push_back(RectExtent(0, 10, 10, 5, 5)); // no rectangle: no image
    Load(level);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    const std::vector<GLuint> textures = view->Picture1->Resources().Textures;
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[2], 0u);
    view->Picture1->makeCurrent();
    auto size = [](GLuint name) {
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        return std::pair{width, height};
    };
    EXPECT_EQ(size(textures[0]), std::pair(8, 8));
    EXPECT_EQ(size(textures[1]), std::pair(48, 32));
    view->Picture1->doneCurrent();
}

TEST_F(RoomRenderTest, BothSidesAndWireframeAreOffUntilTheirBoxesAreTicked) {
    SKIP_WITHOUT_DISPLAY();
    LevelDesc level = SquareLevel();
    level.Rooms.Items[0] = RoomWith({BackQuad(0)});
    Load(level);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BothSidesBox->Value(), 0);
    EXPECT_EQ(view->WireframeBox->Value(), 0);
    EXPECT_TRUE(PixelIs(Picture(*view), 240, 180, Qt::black));

    // The reversed corners carry the extent's corners reversed: its bottom right quarter shows at the top
    // left, its top right quarter stays at the top right.
    QTest::mouseClick(view->BothSidesBox, Qt::LeftButton);
    EXPECT_TRUE(RoomViewState().BothSides);
    const QImage bothSides = Picture(*view);
    EXPECT_TRUE(PixelIs(bothSides, kTopLeftSpot.x, kTopLeftSpot.y, Shown(kBottomRight)));
    EXPECT_TRUE(PixelIs(bothSides, kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));

    // Outlines only: the middle is empty, the left edge is drawn.
    QTest::mouseClick(view->WireframeBox, Qt::LeftButton);
    const QImage outline = Picture(*view);
    EXPECT_TRUE(PixelIs(outline, 240, 180, Qt::black));
    int drawn = 0;
    for (int x = 78; x <= 90; ++x)
        drawn += (outline.pixel(x, 180) & 0xffffff) != 0;
    EXPECT_GT(drawn, 0);

    // Both carry over to the next opening.
    view->Unload();
    ProcessDeletes();
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BothSidesBox->Value(), 1);
    EXPECT_EQ(view->WireframeBox->Value(), 1);
}

LevelDesc TwoRoomLevel() {
    LevelDesc level = SquareLevel();
    RoomDesc empty;
    empty.x = 4096;
    level.Rooms.Items.push_back(empty);
    return level;
}

// The keys of the vertex buffers the view holds: room numbers, kLevelMesh for the whole level.
std::vector<int> MeshKeys(const view3DRoom& view) {
    std::vector<int> keys;
    for (const auto& [key, mesh] : view.Picture1->Resources().Meshes)
        keys.push_back(key);
    return keys;
}

TEST_F(RoomRenderTest, ARoomsBufferIsMadeAtItsFirstPaintAndMadeAgainWhenTheRoomChanges) {
    SKIP_WITHOUT_DISPLAY();
    Load(TwoRoomLevel());
    SetDrawLevel(false);
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    // A change the document does not announce is not seen: the buffer is kept.
    doc.EditLevel().Rooms(1).Rectangles(1).Texture = 1;
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    EXPECT_EQ(MeshKeys(*view), std::vector<int>{1});
    // An edit of the room through the document makes its buffer again.
    doc.Push(new RoomFlagsCommand(doc, 1, 1, "Water Filled"));
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kGrey)));

    // The empty room draws nothing: the frame turns black.
    view->Command2->click();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Qt::black));
    view->Command1->click();
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kGrey)));
    EXPECT_EQ(MeshKeys(*view), (std::vector<int>{1, 2}));
}

// Room 1's square on the left of the picture, room 2's to its right when seen from room 1.
LevelDesc SideBySideLevel() {
    LevelDesc level;
    AddTestPage(level);
    RoomDesc first;
    first.Vertices.Items = SquareAhead(256);
    first.Rectangles.Items = {FrontQuad()};
    RoomDesc second = first;
    second.x = -600;
    level.Rooms.Items = {first, second};
    return level;
}

constexpr Spot kFirstRoomSpot{200, 150};
constexpr Spot kSecondRoomSpot{400, 150};

TEST_F(RoomRenderTest, TheWholeLevelShowsEveryRoomAtItsPlace) {
    SKIP_WITHOUT_DISPLAY();
    Load(SideBySideLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(host->DrawLevel);
    QImage image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, kFirstRoomSpot.x, kFirstRoomSpot.y, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(image, kSecondRoomSpot.x, kSecondRoomSpot.y, Shown(kTopLeft)));
    EXPECT_EQ(MeshKeys(*view), std::vector<int>{kLevelMesh});

    SetDrawLevel(false);
    image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, kFirstRoomSpot.x, kFirstRoomSpot.y, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(image, kSecondRoomSpot.x, kSecondRoomSpot.y, Qt::black));

    // Room 2 alone, seen from its own origin.
    view->Command2->click();
    image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, kFirstRoomSpot.x, kFirstRoomSpot.y, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(image, kSecondRoomSpot.x, kSecondRoomSpot.y, Qt::black));

    // The whole level again, from room 2's origin: room 1 now stands to the left, its right half in the
    // picture.
    SetDrawLevel(true);
    image = Picture(*view);
    EXPECT_TRUE(PixelIs(image, kFirstRoomSpot.x, kFirstRoomSpot.y, Shown(kTopLeft)));
    EXPECT_TRUE(PixelIs(image, 100, 150, Shown(kTopRight)));
    EXPECT_TRUE(PixelIs(image, 100, 300, Qt::black));
    EXPECT_EQ(MeshKeys(*view), (std::vector<int>{kLevelMesh, 1, 2}));
}

// An open, shown view holds two contexts: the loading context made at opening and the drawing context.
constexpr int kViewContexts = 2;

TEST_F(RoomRenderTest, ReopeningStartsAFreshContextWithNewTexturesAndBuffers) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
    EXPECT_EQ(OGLheader::LiveRenderContexts(), kViewContexts);

    view->Unload();
    ProcessDeletes();
    EXPECT_EQ(RoomViewWindow(), nullptr);
    EXPECT_EQ(OGLheader::LiveRenderContexts(), 0);
    EXPECT_EQ(RoomViewState().RenderContext, nullptr);

    // Edited while closed: the reopened view makes its buffers anew and uploads the extents again.
    doc.EditLevel().Rooms(1).Rectangles(1).Texture = 1;
    doc.EditLevel().Palette[kGrey.index] = {0, 63, 63};
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, QColor(0, 252, 252)));
    EXPECT_EQ(OGLheader::LiveRenderContexts(), kViewContexts);
    EXPECT_EQ(RoomViewState().RenderContext, view->Picture1->context());
}

TEST_F(RoomRenderTest, ClosingTheMainWindowEndsTheViewAndItsContext) {
    SKIP_WITHOUT_DISPLAY();
    Load(SquareLevel());
    ASSERT_NE(OpenView(), nullptr);
    host->CloseArea();
    ProcessDeletes();
    EXPECT_EQ(RoomViewWindow(), nullptr);
    EXPECT_EQ(OGLheader::LiveRenderContexts(), 0);
    EXPECT_EQ(RoomViewState().RenderContext, nullptr);
}

TEST_F(RoomRenderTest, OpeningUploadsTexturesAndTheFirstBufferBeforeAnyFrame) {
    SKIP_WITHOUT_DISPLAY();
    for (bool wholeLevel : {false, true}) {
        SCOPED_TRACE(wholeLevel ? "whole level" : "single room");
        Load(SquareLevel());
        SetDrawLevel(wholeLevel);
        // "Draw Level" opens the view without showing it: no drawing context, no frame.
        view3DRoom* view = rooms->Ensure();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(view->Picture1->context(), nullptr);
        EXPECT_EQ(view->Picture1->FramesPainted(), 0);
        EXPECT_EQ(OGLheader::LiveRenderContexts(), 1);
        EXPECT_EQ(MeshKeys(*view), (std::vector<int>{wholeLevel ? kLevelMesh : 1}));

        const std::vector<GLuint> textures = view->Picture1->Resources().Textures;
        ASSERT_EQ(textures.size(), 2u);
        ASSERT_TRUE(view->Picture1->MakeLoadingCurrent());
        for (GLuint name : textures) {
            EXPECT_TRUE(glIsTexture(name));
            GLint width = 0;
            glBindTexture(GL_TEXTURE_2D, name);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            EXPECT_GT(width, 0);
        }
        view->Picture1->DoneLoading();

        // The drawing context made at the first showing draws with them, making nothing again.
        rooms->DrawRoomCommand();
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
        EXPECT_EQ(view->Picture1->Resources().Textures, textures);
        EXPECT_EQ(OGLheader::LiveRenderContexts(), kViewContexts);
        view->Unload();
        ProcessDeletes();
        EXPECT_EQ(OGLheader::LiveRenderContexts(), 0);
    }
}

// Sets whether the program's contexts share their objects for the life of this object.
class ContextSharing {
  public:
    explicit ContextSharing(bool shared)
        : before_(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, shared);
    }
    ~ContextSharing() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, before_); }

  private:
    bool before_;
};

TEST_F(RoomRenderTest, ASurfaceMovedToAnotherWindowKeepsDrawingWithItsTextures) {
    SKIP_WITHOUT_DISPLAY();
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared contexts" : "contexts of their own");
        Load(SquareLevel());
        view3DRoom* view = OpenView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitForFrame(*view));
        const ContextSharing sharing(shared);
        const std::vector<GLuint> textures = view->Picture1->Resources().Textures;

        QWidget elsewhere;
        elsewhere.resize(600, 400);
        view->Picture1->setParent(&elsewhere);
        elsewhere.show();
        view->Picture1->show();
        ProcessDeletes();
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
        EXPECT_EQ(OGLheader::LiveRenderContexts(), kViewContexts);
        EXPECT_EQ(view->Picture1->Resources().Textures, textures);

        view->Picture1->setParent(view);
        view->Picture1->move(TwipsToPixels(4320), TwipsToPixels(120));
        view->Picture1->show();
        ProcessDeletes();
        EXPECT_TRUE(PixelIs(Picture(*view), kTopRightSpot.x, kTopRightSpot.y, Shown(kTopRight)));
        EXPECT_EQ(OGLheader::LiveRenderContexts(), kViewContexts);
        EXPECT_EQ(RoomViewState().RenderContext, view->Picture1->context());
        EXPECT_EQ(view->Picture1->Resources().Textures, textures);

        view->Unload();
        ProcessDeletes();
        EXPECT_EQ(OGLheader::LiveRenderContexts(), 0);
    }
}

TEST_F(RoomRenderTest, WithoutRoomsTheViewOpensEmptyAndBlack) {
    SKIP_WITHOUT_DISPLAY();
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "a level without rooms" : "no level loaded");
        if (loaded)
            Load(MinimalLevel());
        for (bool levelMode : {true, false}) {
            SetDrawLevel(levelMode);
            view3DRoom* view = OpenView();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(PixelIs(Picture(*view), 240, 180, Qt::black));
            EXPECT_EQ(view->TreeView1->Count(), 0);
            EXPECT_FALSE(view->Check1->isEnabled());
            view->Command2->click();
            view->Command1->click();
            EXPECT_EQ(RoomViewState().CurrentRoom, 1);
            view->Unload();
            ProcessDeletes();
        }
    }
}

} // namespace
} // namespace dov::test
