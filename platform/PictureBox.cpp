/*
 * A widget that keeps an RGB32 image matching its inner area, grown or cropped on every size
 * change, with new space shown in the background colour. The drawing calls write into that image
 * and widen drawn_, the dirty rectangle that Refresh repaints and clears; paintEvent copies the
 * requested part to the screen. The same image is offered to the Gdi layer through hDC, and block
 * transfers report back through SurfaceChanged. Mouse events are passed on in image coordinates
 * with the codes kLeftButton, kRightButton and kMiddleButton.
 */
#include "PictureBox.h"

#include "Gdi.h"
#include "NumberText.h"
#include "PictureFile.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace dov {
namespace {

// Coordinates far outside any picture are pulled in to this, so that loops over them stay short.
constexpr double kCoordinateLimit = 1 << 20;

int Pixel(double coordinate) {
    // The value is clamped first, so an absurd one becomes ±2^20, and then halves are rounded to
    // even: 2.5 gives pixel 2 and 3.5 gives 4.
    return static_cast<int>(RoundHalfEven(std::clamp(coordinate, -kCoordinateLimit, kCoordinateLimit)));
}

int ClassicButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PictureBox::kLeftButton;
    case Qt::RightButton:
        return PictureBox::kRightButton;
    case Qt::MiddleButton:
        return PictureBox::kMiddleButton;
    default:
        // Buttons other than these three give 0.
        return 0;
    }
}

int ClassicButtons(Qt::MouseButtons buttons) {
    // Held buttons are combined with OR, so a move with left and right held carries both codes.
    int held = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b)
            held |= ClassicButton(b);
    return held;
}

} // namespace

PictureBox::PictureBox(Gdi& gdi, QWidget* parent) : QFrame(parent), gdi_(gdi) {
    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
    // A click on the picture gives it the keyboard, so that the window's keys act on it.
    setFocusPolicy(Qt::ClickFocus);
    // Sizes the image before any resize event arrives.
    FitImage();
}

PictureBox::~PictureBox() {
    // Removes the context so the Gdi layer no longer points at this widget. When no context was
    // handed out, hdc_ is 0 and nothing happens.
    gdi_.ReleaseSurfaceDC(hdc_);
}

void PictureBox::SetLeft(int pixels) {
    move(pixels, y());
}
void PictureBox::SetTop(int pixels) {
    move(x(), pixels);
}
void PictureBox::SetWidth(int pixels) {
    // Negative sizes become 0, here and in SetHeight.
    resize(std::max(0, pixels), height());
}
void PictureBox::SetHeight(int pixels) {
    resize(width(), std::max(0, pixels));
}

void PictureBox::SetBorderStyle(int style) {
    // Style 1 gives a sunken two-pixel border and any other value removes it; FitImage then
    // matches the image to the changed inner area.
    if (style == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    FitImage();
}

void PictureBox::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    // Changing the colour clears the whole picture.
    Cls();
}

void PictureBox::Cls() {
    FitImage();
    image_.fill(backColor_);
    MarkDrawn(image_.rect());
    update();
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) {
    const int left = std::min(Pixel(x1), Pixel(x2));
    const int right = std::max(Pixel(x1), Pixel(x2));
    const int top = std::min(Pixel(y1), Pixel(y2));
    const int bottom = std::max(Pixel(y1), Pixel(y2));
    FitImage();
    if (image_.isNull())
        return;
    // A QRect built from two corners includes both, so the box covers x1..x2 and y1..y2 inclusive,
    // with the corners given in any order.
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    QPainter(&image_).fillRect(box, colour);
    // Nothing is repainted until Refresh or a later paint.
    MarkDrawn(box);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    // Bresenham's walk from the first point up to, not including, the second.
    int x = Pixel(x1);
    int y = Pixel(y1);
    const int xEnd = Pixel(x2);
    const int yEnd = Pixel(y2);
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int stepX = x < xEnd ? 1 : -1;
    const int stepY = y < yEnd ? 1 : -1;
    // The error term weighs the horizontal distance against the vertical one. From (0,0) to (3,1)
    // the walk sets (0,0), (1,0) and (2,1); equal end points draw nothing.
    int error = dx + dy;
    const QRgb rgb = colour.rgb();
    FitImage();
    MarkDrawn(
        QRect(QPoint(std::min(x, xEnd), std::min(y, yEnd)), QPoint(std::max(x, xEnd), std::max(y, yEnd))));
    while (x != xEnd || y != yEnd) {
        // Points outside the image are stepped over but not drawn.
        if (image_.rect().contains(x, y))
            image_.setPixel(x, y, rgb);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void PictureBox::PSet(double x, double y, const QColor& colour) {
    const int px = Pixel(x);
    const int py = Pixel(y);
    FitImage();
    // A point outside the image is ignored.
    if (image_.rect().contains(px, py)) {
        image_.setPixel(px, py, colour.rgb());
        MarkDrawn(QRect(px, py, 1, 1));
    }
}

void PictureBox::Refresh() {
    // With nothing marked, the whole widget is repainted.
    const QRect area = drawn_.isEmpty() ? rect() : WidgetArea(drawn_);
    drawn_ = QRect();
    // A visible widget is painted at once; a hidden one only has the area queued.
    if (isVisible())
        repaint(area);
    else
        update(area);
}

void PictureBox::MarkDrawn(const QRect& rect) {
    // Clipped to the image, so drawing beyond its edges marks only pixels that exist.
    drawn_ |= rect & image_.rect();
}

QRect PictureBox::WidgetArea(const QRect& imageRect) const {
    // Image coordinates are offset by the frame, which contentsRect excludes.
    return imageRect.translated(contentsRect().topLeft());
}

void PictureBox::SurfaceChanged(const QRect& rect) {
    MarkDrawn(rect);
    // Unlike the drawing calls, a change made through a context is queued for painting at once.
    update(WidgetArea(rect));
}

FileResult PictureBox::LoadPicture(const QString& path) {
    // Through the one picture decoder: a FIFO or device is refused, a cut-short bitmap too, and a picture
    // of more than kMaxPicturePixels pixels before any of its pixels is decoded.
    const Picture read = ReadPicture(path);
    if (!read)
        return read.Result;
    const QImage& picture = read.Image;
    // With autoSize_ set, the widget takes the picture's size plus its border so the whole picture
    // fits.
    if (autoSize_) {
        const QMargins border = contentsMargins();
        resize(picture.width() + border.left() + border.right(),
               picture.height() + border.top() + border.bottom());
    }
    FitImage();
    // An empty inner area leaves nothing to draw on.
    if (image_.isNull())
        return {};
    // The background is painted first, so any area the picture does not cover shows the back
    // colour; a picture larger than the area is cropped at the right and bottom.
    image_.fill(backColor_);
    QPainter(&image_).drawImage(0, 0, picture);
    MarkDrawn(image_.rect());
    update();
    return {};
}

bool PictureBox::SavePicture(const QString& path) const {
    // Encoded in memory, then written by the one checked, atomic file writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Gives false if encoding fails or the file cannot be written.
    return Image().save(&buffer, "BMP") && WriteFileAtomically(path, bytes).ok;
}

const QImage& PictureBox::Image() const {
    // FitImage runs even on const access, so a reader always sees an image of the current size.
    FitImage();
    return image_;
}

QImage& PictureBox::SurfaceImage() {
    FitImage();
    return image_;
}

HDC PictureBox::hDC() {
    // The context is registered on first use, and the same handle is returned afterwards.
    if (hdc_ == 0)
        hdc_ = gdi_.RegisterSurfaceDC(*this);
    return hdc_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    {
        // Only the asked-for part is drawn: a refresh after a small change stays small.
        QPainter painter(this);
        const QRect inner = contentsRect();
        const QRect area = event->rect() & inner;
        painter.fillRect(area, backColor_);
        // The background fill covers any part of the area that the image does not reach.
        painter.drawImage(area.topLeft(), Image(), area.translated(-inner.topLeft()));
    }
    // The painter above is ended first, so QFrame draws the frame over the contents.
    QFrame::paintEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitImage();
    update();
}

void PictureBox::FitImage() const {
    // What was drawn stays at the top left; new area shows the background colour.
    const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
    // An unchanged size keeps the image as it is, which makes it cheap to call before every
    // access.
    if (size == image_.size())
        return;
    QImage fitted(size, QImage::Format_RGB32); // null while the inner area is empty
    if (!fitted.isNull()) {
        fitted.fill(backColor_);
        // For example, an area growing from 100×50 to 120×50 keeps the old pixels and gains 20
        // background columns, while a shrink crops the right and bottom.
        if (!image_.isNull())
            QPainter(&fitted).drawImage(0, 0, image_);
    }
    image_ = fitted;
}

QPointF PictureBox::ImagePosition(const QMouseEvent& event) const {
    // Mouse positions are moved into image coordinates, the same ones Line, PSet and FilledBox
    // take.
    return event.position() - QPointF(contentsRect().topLeft());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = ImagePosition(*event);
    // Press and release report the single button that changed, while a move reports all the
    // buttons held.
    emit MouseDown(ClassicButton(event->button()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ImagePosition(*event);
    emit MouseMove(ClassicButtons(event->buttons()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = ImagePosition(*event);
    emit MouseUp(ClassicButton(event->button()), at.x(), at.y());
}

} // namespace dov
