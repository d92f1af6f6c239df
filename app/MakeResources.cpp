// Writes the files that installing the editor puts in place, all made in code: the built-in template
// bitmap and the application icon. Usage: dov_make_resources OUTDIR
#include "TemplateBitmap.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// A small picture of a tiled texture page with a cube in front of it.
QImage Icon() {
    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(4 + x * 14, 4 + y * 14, 14, 14,
                       (x + y) % 2 ? QColor(70, 110, 170) : QColor(200, 160, 60));
    const QPointF top[] = {{32, 18}, {50, 27}, {32, 36}, {14, 27}};
    const QPointF left[] = {{14, 27}, {32, 36}, {32, 58}, {14, 49}};
    const QPointF right[] = {{32, 36}, {50, 27}, {50, 49}, {32, 58}};
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(top, 4);
    p.setBrush(QColor(180, 180, 180));
    p.drawPolygon(left, 4);
    p.setBrush(QColor(130, 130, 130));
    p.drawPolygon(right, 4);
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dov_make_resources OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QFile bitmap(out + "/template.bmp");
    const QByteArray bytes = dov::TemplateBitmapFile();
    const bool ok = bitmap.open(QIODevice::WriteOnly) && bitmap.write(bytes) == bytes.size() &&
                    Icon().save(out + "/dovurered.png");
    return ok ? 0 : 1;
}
