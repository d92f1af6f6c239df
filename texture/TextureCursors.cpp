#include "TextureCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace dov {
namespace {

constexpr int kCursorSize = 32;

QPixmap BlankCursorImage() {
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QCursor MagnifierCursor() {
    QPixmap pixmap = BlankCursorImage();
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The handle first, so the rim of the lens lies over its end.
        painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(14.5, 13.5), QPointF(26.5, 25.5));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(15.5, 14.5), QPointF(25.5, 24.5));
        // Lens of radius 7 around (9, 8): a light glass with a dark rim.
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(220, 235, 255, 200));
        painter.drawEllipse(QPointF(9.5, 8.5), 7, 7);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawArc(QRectF(5, 4, 6, 6), 90 * 16, 90 * 16);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPoint(9, 8);
    }
    return QCursor(pixmap, 9, 8);
}

QCursor PencilCursor() {
    QPixmap pixmap = BlankCursorImage();
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pencil lies along the diagonal from its tip at (0, 0) to its eraser end at the lower right.
        const QPolygonF lead{{0, 0}, {5, 2}, {2, 5}};
        const QPolygonF wood{{0, 0}, {9, 3}, {3, 9}};
        const QPolygonF body{{9, 3}, {27, 21}, {21, 27}, {3, 9}};
        const QPolygonF eraser{{27, 21}, {31, 25}, {25, 31}, {21, 27}};
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(235, 200, 140));
        painter.drawPolygon(wood);
        painter.setBrush(QColor(240, 200, 30));
        painter.drawPolygon(body);
        painter.setBrush(QColor(230, 120, 130));
        painter.drawPolygon(eraser);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(lead);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPoint(0, 0);
    }
    return QCursor(pixmap, 0, 0);
}

} // namespace dov
