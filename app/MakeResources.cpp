// Writes the files that installing the editor puts in place, all made in code: the built-in template
// bitmap and the application icon, as pictures of every size a desktop asks for and as a scalable
// drawing. Usage: dov_make_resources OUTDIR
#include "TemplateBitmap.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>

namespace {

// The icon's drawing on a 64 x 64 grid: a tiled texture page with a cube in front of it.
struct Face {
    QPolygonF corners;
    QColor colour;
};
const QColor kSquares[2] = {QColor(200, 160, 60), QColor(70, 110, 170)};
const Face kCube[] = {
    {QPolygonF({{32, 18}, {50, 27}, {32, 36}, {14, 27}}), QColor(235, 235, 235)},
    {QPolygonF({{14, 27}, {32, 36}, {32, 58}, {14, 49}}), QColor(180, 180, 180)},
    {QPolygonF({{32, 36}, {50, 27}, {50, 49}, {32, 58}}), QColor(130, 130, 130)},
};

QImage Icon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(QRectF(4 + x * 14, 4 + y * 14, 14, 14), kSquares[(x + y) % 2]);
    p.setPen(QPen(Qt::black, 1.5));
    for (const Face& face : kCube) {
        p.setBrush(face.colour);
        p.drawPolygon(face.corners);
    }
    return icon;
}

// The same drawing as SVG text.
QByteArray IconSvg() {
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            svg += QString("  <rect x=\"%1\" y=\"%2\" width=\"14\" height=\"14\" fill=\"%3\"/>\n")
                       .arg(4 + x * 14)
                       .arg(4 + y * 14)
                       .arg(kSquares[(x + y) % 2].name())
                       .toUtf8();
    for (const Face& face : kCube) {
        QStringList points;
        for (const QPointF& corner : face.corners)
            points.append(QString("%1,%2").arg(corner.x()).arg(corner.y()));
        svg += QString("  <polygon points=\"%1\" fill=\"%2\" stroke=\"#000000\" stroke-width=\"1.5\" "
                       "stroke-linejoin=\"round\"/>\n")
                   .arg(points.join(' '), face.colour.name())
                   .toUtf8();
    }
    return svg + "</svg>\n";
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
    bool ok = QDir().mkpath(out) && WriteBytes(out + "/template.bmp", dov::TemplateBitmapFile()) &&
              WriteBytes(out + "/dovurered.svg", IconSvg());
    // The sizes of the hicolor icon theme's folders, from the smallest menu icon to a large preview.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = ok && Icon(size).save(out + QString("/dovurered-%1.png").arg(size));
    return ok ? 0 : 1;
}
