/*
 * Draws lines between a zoomed picture's pixels on a mouse-transparent layer sized to the picture.
 * SetOn and Follow each recompute visibility from both the on flag and the zoom.
 */
#include "PixelGrid.h"

#include <QPaintEvent>
#include <QPainter>

namespace dov {

PixelGrid::PixelGrid(QWidget* picture) : QWidget(picture) {
    setObjectName("PixelGrid");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void PixelGrid::SetOn(bool on) {
    on_ = on;
    Follow(zoom_);
}

void PixelGrid::Follow(int zoom) {
    zoom_ = zoom;
    setGeometry(parentWidget()->rect());
    setVisible(on_ && zoom_ >= kSmallestZoom);
    update();
}

void PixelGrid::paintEvent(QPaintEvent* event) {
    if (zoom_ < kSmallestZoom)
        return;
    QPainter painter(this);
    // Half-transparent grey shows on light and dark pixels alike.
    painter.setPen(QColor(128, 128, 128, 160));
    const QRect area = event->rect();
    // Starting at the last multiple of zoom at or left of the dirty area keeps lines on pixel
    // borders: left 13 at zoom 4 starts at 12.
    for (int x = area.left() - area.left() % zoom_; x <= area.right(); x += zoom_)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = area.top() - area.top() % zoom_; y <= area.bottom(); y += zoom_)
        painter.drawLine(area.left(), y, area.right(), y);
}

} // namespace dov
