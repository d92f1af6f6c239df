// The texture windows' edits in the level's history: a paint stroke is one step that keeps only the
// bytes of the rectangle it touched, typing into one box of the extent editor is one step, "Undo Change"
// can itself be undone, and looking at extents changes nothing.
#include "CommandButton.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureFixture.h"

namespace dov::test {
namespace {

constexpr int kPage = 2; // the page kPaintRect lies on
constexpr int kLeft = 64;
constexpr int kTop = 32;

class TextureUndoTest : public PaintingFixture {
  protected:
    void SetUp() override {
        PaintingFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        doc.SetLeftColour(8); // palette index 7
        ASSERT_EQ(doc.History().count(), 0);
    }
};

TEST_F(TextureUndoTest, AStrokeIsOneStepThatKeepsOnlyItsRectanglesBytes) {
    const std::vector<uint8_t> before = PageBytes(kPage);
    ZoomTexturewin(4);
    SetBrush(2);
    // Extent pixels (2, 1), (7, 5) and (4, 9): the brush squares reach (8, 10) at most.
    Press(window->Picture3, Qt::LeftButton, QPoint(9, 6));
    Drag(window->Picture3, Qt::LeftButton, QPoint(30, 21));
    Drag(window->Picture3, Qt::LeftButton, QPoint(17, 37));
    Release(window->Picture3, Qt::LeftButton, QPoint(17, 37));
    const std::vector<uint8_t> after = PageBytes(kPage);
    ASSERT_NE(before, after);

    EXPECT_EQ(doc.History().count(), 1);
    EXPECT_EQ(doc.History().undoText(), "Paint Stroke");
    // The touched rectangle is columns 2..8 and rows 1..10 of the extent: its bytes before and after.
    EXPECT_LE(doc.History().StoredBytes(), std::size_t{2 * 7 * 10});
    EXPECT_GT(doc.History().StoredBytes(), std::size_t{0});

    doc.History().undo();
    EXPECT_EQ(PageBytes(kPage), before);
    EXPECT_TRUE(BitmapEqualsBytes(kPage));
    EXPECT_EQ(PixelColour(window->Picture1, 2, 1), PageColour(kPage, kLeft + 2, kTop + 1))
        << "the window shows the undone page";
    doc.History().redo();
    EXPECT_EQ(PageBytes(kPage), after);
    EXPECT_TRUE(BitmapEqualsBytes(kPage));
    EXPECT_EQ(PixelColour(window->Picture1, 2, 1), PaletteColour(7));
}

TEST_F(TextureUndoTest, AStrokeThatChangesNoByteIsNoStep) {
    // Paint the pixel with the colour it has already.
    doc.SetLeftColour(doc.Level().TilePage(kPage)[kTop * kTileSize + kLeft] + 1);
    Press(window->Picture3, Qt::LeftButton, QPoint(1, 1));
    Release(window->Picture3, Qt::LeftButton, QPoint(1, 1));
    EXPECT_EQ(doc.History().count(), 0);
}

using ExtentEditorUndoTest = WindowsFixture<kOpenEditor>;

TEST_F(ExtentEditorUndoTest, ShowingExtentsPushesNothing) {
    for (int n = 1; n <= kFixtureExtents; ++n)
        ShowInEditor(n);
    editor->Command3->click();
    editor->Command1->click();
    OpenTexturewin();
    for (int n = 1; n <= kFixtureExtents; ++n)
        ShowInTexturewin(n);
    EXPECT_EQ(doc.History().count(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ExtentEditorUndoTest, TypingIntoOneBoxIsOneStepAndAnotherBoxIsAnother) {
    ShowInEditor(kRect64x32);
    const TextureExtent original = doc.Level().TextureExtents(kRect64x32);
    Type(editor->Text4, "40"); // corner 2 XPixel, typed as "4" then "40"
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Corner(2).XPixel, 40);
    EXPECT_EQ(doc.History().count(), 1);
    Type(editor->Text10, "7"); // Attribute
    EXPECT_EQ(doc.History().count(), 2);

    doc.History().undo();
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Attribute, 0);
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Corner(2).XPixel, 40);
    EXPECT_EQ(editor->Text10->Text(), "0") << "the editor follows the undo";
    doc.History().undo();
    EXPECT_TRUE(doc.Level().TextureExtents(kRect64x32) == original);
    EXPECT_EQ(editor->Text4->Text(), "63");
    EXPECT_FALSE(doc.IsModified());
    doc.History().redo();
    doc.History().redo();
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Corner(2).XPixel, 40);
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Attribute, 7);
}

TEST_F(ExtentEditorUndoTest, TheSameBoxOnAnotherExtentIsAnotherStep) {
    ShowInEditor(kRect64x32);
    Type(editor->Text10, "5");
    ShowInEditor(kPaintRect);
    Type(editor->Text10, "6");
    EXPECT_EQ(doc.History().count(), 2);
    doc.History().undo();
    EXPECT_EQ(doc.Level().TextureExtents(kPaintRect).Attribute, 0);
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Attribute, 5);
}

TEST_F(ExtentEditorUndoTest, UndoChangeIsItselfAStepThatCanBeUndone) {
    ShowInEditor(kRect64x32);
    Type(editor->Text10, "9");
    editor->Command7->click(); // "Undo Change"
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Attribute, 0);
    EXPECT_EQ(doc.History().count(), 2);
    EXPECT_EQ(doc.History().undoText(), "Undo Change");
    doc.History().undo();
    EXPECT_EQ(doc.Level().TextureExtents(kRect64x32).Attribute, 9);
    EXPECT_EQ(editor->Text10->Text(), "9");
}

} // namespace
} // namespace dov::test
