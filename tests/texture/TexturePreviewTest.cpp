// Seeing an extent whole: the texture window's actual-size picture makes room for itself up to a whole
// tile, and the extent editor's preview zooms and scrolls.
#include "Label.h"
#include "PictureBox.h"
#include "PreviewView.h"
#include "TextureFixture.h"

#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace dov::test {
namespace {

using TexturePreviewTest = TextureFixture;

TEST_F(TexturePreviewTest, TheActualSizePictureIsSeenWholeAndTheWindowShrinksBack) {
    Texturewin* window = OpenTexturewin();
    ASSERT_NE(window, nullptr);
    const QSize builtSize = window->size();
    const QPoint viewPlace = window->Picture2->pos();
    const QPoint brushPlace = window->Label1->pos();
    // 64 x 32 fits its place; 256 x 256 and 32 x 16 on the way; back to 64 x 32.
    for (int n : {kRect64x32, kWholeTile, kWideAttribute, kWholeTile, kRect64x32}) {
        SCOPED_TRACE(n);
        ShowInTexturewin(n);
        const QRect picture = window->Picture1->geometry();
        EXPECT_EQ(picture.size(), QSize(window->ExtentBounds.Width + 2, window->ExtentBounds.Height + 2));
        EXPECT_TRUE(window->rect().contains(picture));
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control == window->Picture1 || !control->isVisible())
                continue;
            EXPECT_FALSE(control->geometry().intersects(picture)) << control->objectName().toStdString();
        }
        // The order stays: the brush under the picture, the zoomed view to its right.
        EXPECT_GT(window->Label1->y(), picture.bottom());
        EXPECT_GT(window->Picture2->x(), picture.right());
        EXPECT_TRUE(window->rect().contains(window->Readout->geometry()));
    }
    EXPECT_EQ(window->size(), builtSize);
    EXPECT_EQ(window->Picture2->pos(), viewPlace);
    EXPECT_EQ(window->Label1->pos(), brushPlace);
}

class EditorPreviewTest : public WindowsFixture<kOpenEditor> {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(editor->Preview, nullptr);
    }
    QWidget* Shown() const { return editor->Preview->widget(); }
    void Choose(int choice) { editor->Preview->ZoomBox()->setCurrentIndex(choice); }
};

TEST_F(EditorPreviewTest, EachZoomShowsTheExtentsPixelsEnlarged) {
    ShowInEditor(kRect64x32);
    EXPECT_EQ(editor->Preview->ZoomBox()->currentText(), "1x") << "actual size unless asked";
    struct Case {
        int choice;
        int scale;
    };
    for (const Case c :
         {Case{PreviewView::kOne, 1}, Case{PreviewView::kTwo, 2}, Case{PreviewView::kFour, 4}}) {
        SCOPED_TRACE(c.scale);
        Choose(c.choice);
        EXPECT_EQ(Shown()->size(), QSize(64 * c.scale, 32 * c.scale));
        const QImage shown = Shown()->grab().toImage();
        // Picture pixel (10, 5) fills a square of scale x scale on screen.
        for (int dy = 0; dy < c.scale; ++dy)
            for (int dx = 0; dx < c.scale; ++dx)
                EXPECT_EQ(QColor(shown.pixel(10 * c.scale + dx, 5 * c.scale + dy)),
                          PixelColour(editor->Picture1, 10, 5));
    }
    // A new extent keeps the chosen zoom.
    ShowInEditor(kPaintRect);
    EXPECT_EQ(Shown()->size(), QSize(32 * 4, 32 * 4));
}

TEST_F(EditorPreviewTest, AWholeTileScrollsAtActualSizeAndFitsWhenAsked) {
    ShowInEditor(kWholeTile);
    QScrollBar* across = editor->Preview->horizontalScrollBar();
    QScrollBar* down = editor->Preview->verticalScrollBar();
    const QSize room = editor->Preview->viewport()->size();
    ASSERT_LT(room.width(), 256);
    EXPECT_EQ(across->maximum(), 256 - room.width()) << "every column can be scrolled to";
    EXPECT_EQ(down->maximum(), std::max(0, 256 - room.height()));
    across->setValue(across->maximum());
    EXPECT_EQ(Shown()->mapTo(editor->Preview->viewport(), QPoint(255, 0)).x(), room.width() - 1)
        << "the last column shows at the right edge";

    Choose(PreviewView::kFit);
    const int side = std::min(room.width(), room.height());
    EXPECT_EQ(Shown()->size(), QSize(side, side));
    EXPECT_EQ(across->maximum(), 0);
    EXPECT_EQ(down->maximum(), 0);
}

TEST_F(EditorPreviewTest, CtrlWheelStepsTheZoomWithinItsEntries) {
    ShowInEditor(kRect64x32);
    struct Case {
        int notches;
        QString zoom;
    };
    // From 1x: up to 2x, 4x, stays at 4x; down to 2x, 1x, fit, stays at fit.
    const Case cases[] = {{1, "2x"}, {1, "4x"}, {1, "4x"}, {-1, "2x"}, {-1, "1x"}, {-1, "Fit"}, {-1, "Fit"}};
    QWidget* view = editor->Preview->viewport();
    for (const Case& c : cases) {
        QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120 * c.notches), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view, &wheel);
        EXPECT_EQ(editor->Preview->ZoomBox()->currentText(), c.zoom);
    }
}

} // namespace
} // namespace dov::test
