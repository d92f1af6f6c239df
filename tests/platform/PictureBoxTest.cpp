// Picture boxes: drawing on the persistent image, its size, mouse events, picture files, and block
// transfers into the picture through its context.
#include "PictureBox.h"

#include "Gdi.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace dov {
namespace {

// The pixels of the image that are `colour`, as a set of points in reading order.
std::vector<QPoint> PixelsOf(const QImage& image, const QColor& colour) {
    // Points are collected row by row, the same order RectPoints uses, so comparing the two
    // vectors checks the exact set of pixels.
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                found.emplace_back(x, y);
    return found;
}

// Every point of rect with right and bottom edges included, as QRect's inclusive corners give, in
// row-major order.
std::vector<QPoint> RectPoints(const QRect& rect) {
    std::vector<QPoint> points;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            points.emplace_back(x, y);
    return points;
}

// Every test's picture boxes take their contexts from a table of the test's own.
class PictureBoxTest : public ::testing::Test {
  protected:
    // The handle table shared by every box of a test; BlockTransfersDrawIntoThePicture counts its
    // live handles before and after its boxes exist.
    Gdi gdi;
};

TEST_F(PictureBoxTest, FilledBoxCoversBothCorners) {
    struct BoxCase {
        double x1, y1, x2, y2;
        QRect covered;
    };
    // Expected cover includes both corners: 0.5..1.5 and 2.5..3.5 round half-even to 0..2 and
    // 2..4, and 4..9 on a 6 x 6 image stops at 5.
    const BoxCase cases[] = {
        {1, 1, 3, 2, QRect(QPoint(1, 1), QPoint(3, 2))},
        {3, 2, 1, 1, QRect(QPoint(1, 1), QPoint(3, 2))},         // corners in either order
        {0.5, 2.5, 1.5, 3.5, QRect(QPoint(0, 2), QPoint(2, 4))}, // halves round to even
        {4, 4, 9, 9, QRect(QPoint(4, 4), QPoint(5, 5))},         // clipped by the image
    };
    for (const BoxCase& c : cases) {
        // A new box per case, so no fill from an earlier case stays in the image.
        PictureBox box(gdi);
        box.resize(6, 6);
        // On a white background any red pixel can only come from FilledBox.
        box.SetBackColor(Qt::white);
        box.FilledBox(c.x1, c.y1, c.x2, c.y2, Qt::red);
        EXPECT_EQ(PixelsOf(box.Image(), Qt::red), RectPoints(c.covered)) << c.x1 << "," << c.y1;
    }
}

TEST_F(PictureBoxTest, LineLeavesOutItsEndPoint) {
    PictureBox box(gdi);
    box.resize(5, 5);
    // Each line stops one pixel short of its end: (0,0)-(3,0) sets x 0 to 2, (4,4)-(4,1) sets y 4
    // down to 2, and PSet adds (2,2) on its own.
    box.Line(0, 0, 3, 0, Qt::blue);
    box.Line(4, 4, 4, 1, Qt::blue);
    box.PSet(2, 2, Qt::blue);
    EXPECT_EQ(PixelsOf(box.Image(), Qt::blue),
              (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 3}, {4, 4}}));
}

TEST_F(PictureBoxTest, ImageFollowsTheSizeAndKeepsItsDrawing) {
    PictureBox box(gdi); // never shown: windows draw on pictures before they appear
    box.SetBackColor(Qt::white);
    box.resize(4, 3);
    box.FilledBox(0, 0, 3, 2, Qt::green);
    // Widening from 4 to 6 keeps the 4 x 3 green block and fills the new columns with the back
    // colour, as column 5 shows.
    box.SetWidth(6);
    EXPECT_EQ(box.ScaleWidth(), 6);
    EXPECT_EQ(box.Image().size(), QSize(6, 3));
    EXPECT_EQ(PixelsOf(box.Image(), Qt::green), RectPoints(QRect(0, 0, 4, 3)));
    EXPECT_EQ(box.Image().pixelColor(5, 0), QColor(Qt::white));

    // Width stays the outer size while ScaleWidth drops to the inner one.
    box.SetBorderStyle(1);
    EXPECT_EQ(box.Width(), 6);
    EXPECT_EQ(box.ScaleWidth(), 2) << "the border takes two pixels on each side";
    box.SetBackColor(Qt::black);
    EXPECT_TRUE(PixelsOf(box.Image(), Qt::green).empty()) << "a new background colour clears the image";
}

TEST_F(PictureBoxTest, MouseEventsInImagePixels) {
    PictureBox box(gdi);
    box.SetBorderStyle(1);
    // With border style 1 the reported position is the widget position less 2 on each axis: a
    // press at (7.5, 9) arrives as (5.5, 7).
    box.resize(40, 40);
    std::vector<std::tuple<char, int, double, double>> seen;
    QObject::connect(&box, &PictureBox::MouseDown,
                     [&](int b, double x, double y) { seen.emplace_back('d', b, x, y); });
    QObject::connect(&box, &PictureBox::MouseMove,
                     [&](int b, double x, double y) { seen.emplace_back('m', b, x, y); });
    QObject::connect(&box, &PictureBox::MouseUp,
                     [&](int b, double x, double y) { seen.emplace_back('u', b, x, y); });
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    // Button values follow the event kind: the right press gives 2, the move gives the held set
    // left plus right as 3, and the release gives the released right button 2 although left is
    // still held.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPointF(7.5, 9));
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, QPointF(12, 13));
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, QPointF(12, 13));
    const std::vector<std::tuple<char, int, double, double>> expected = {
        {'d', 2, 5.5, 7}, {'m', 3, 10, 11}, {'u', 2, 10, 11}};
    EXPECT_EQ(seen, expected);
}

// A 7 x 5 picture with one coloured corner pixel is saved, then loaded into a 2 x 2 box with
// AutoSize, which takes the file's size, and into a 3 x 3 box without it, which keeps its own; a
// missing file makes LoadPicture return false.
TEST_F(PictureBoxTest, PictureFilesRoundTripWithAutoSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("picture.bmp");
    PictureBox source(gdi);
    source.resize(7, 5);
    source.SetBackColor(Qt::white);
    source.PSet(6, 4, QColor(10, 20, 30));
    ASSERT_TRUE(source.SavePicture(path));

    PictureBox shown(gdi);
    shown.resize(2, 2);
    shown.SetAutoSize(true);
    ASSERT_TRUE(shown.LoadPicture(path));
    EXPECT_EQ(shown.Image().size(), QSize(7, 5));
    EXPECT_EQ(shown.Image().pixelColor(6, 4), QColor(10, 20, 30));

    PictureBox fixed(gdi);
    fixed.resize(3, 3);
    ASSERT_TRUE(fixed.LoadPicture(path));
    EXPECT_EQ(fixed.Image().size(), QSize(3, 3)) << "without AutoSize the control keeps its size";
    EXPECT_FALSE(fixed.LoadPicture(dir.filePath("missing.bmp")));
}

TEST_F(PictureBoxTest, BlockTransfersDrawIntoThePicture) {
    // Live handles before the scope; the memory context and bitmap are deleted inside it and both
    // boxes end with it, so the count must come back to this.
    const int handles = gdi.LiveGdiHandles();
    {
        PictureBox picture(gdi);
        picture.resize(4, 4);
        picture.SetBackColor(Qt::black);
        picture.show();
        const HDC memory = gdi.CreateCompatibleDC(0);
        const HBITMAP bitmap = gdi.CreateCompatibleBitmap(0, 2, 2);
        gdi.SelectObject(memory, bitmap);
        // Only pixel (1,1) of the 2 x 2 source is coloured; copying the source to (2,2) puts it at
        // (3,3) of the picture.
        gdi.SetPixel(memory, 1, 1, RGB(200, 100, 50));

        ASSERT_TRUE(gdi.BitBlt(picture.hDC(), 2, 2, 2, 2, memory, 0, 0, SRCCOPY));
        EXPECT_EQ(picture.Image().pixelColor(3, 3), QColor(200, 100, 50));
        EXPECT_EQ(picture.grab().toImage().pixelColor(3, 3), QColor(200, 100, 50)) << "the picture shows it";

        // Picture to picture, stretched and ORed, as a zoomed view is redrawn.
        PictureBox zoomed(gdi);
        zoomed.resize(8, 8);
        zoomed.SetBackColor(QColor(0, 0, 5));
        // Doubling 4 x 4 to 8 x 8 maps picture pixel (3,3) onto 6..7 on both axes; SRCPAINT ORs
        // source into destination, so 50 | 5 = 55 in blue, while the black pixel behind (5,5)
        // leaves the background (0,0,5).
        ASSERT_TRUE(gdi.StretchBlt(zoomed.hDC(), 0, 0, 8, 8, picture.hDC(), 0, 0, 4, 4, SRCPAINT));
        EXPECT_EQ(zoomed.Image().pixelColor(7, 6), QColor(200, 100, 55));
        EXPECT_EQ(zoomed.Image().pixelColor(5, 5), QColor(0, 0, 5));
        gdi.DeleteDC(memory);
        gdi.DeleteObject(bitmap);
    }
    EXPECT_EQ(gdi.LiveGdiHandles(), handles) << "a picture box releases its context";
}

} // namespace
} // namespace dov
