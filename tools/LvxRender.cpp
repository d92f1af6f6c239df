#include "LvxRender.h"

#include "ExtentImage.h"
#include "LvxStreams.h"
#include "LvxTool.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace dov::tool {

namespace {

constexpr int kLargestPicture = 4096;

// A point of the level: x and z across, y the height as stored (smaller is higher up).
struct Point {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A face to draw: its corners, their places in its texture extent (0..1 across and down, as the 3D view
// puts them) and its extent number (0-based).
struct Floor {
    std::vector<Point> corners;
    std::vector<QPointF> texture;
    uint16_t extent = 0;
    double height = 0; // the mean of the stored heights
};

Point LevelPoint(const Room& room, const RoomVertex& vertex) {
    return {double(room.x) + vertex.x, double(vertex.y), double(room.y) + vertex.z};
}

// How far the face turns up, as the 3D view sees it (every axis negated, front faces wound counter-
// clockwise): the upward part of its normal over the normal's length; 1 for a floor, -1 for a ceiling.
double Upward(const std::vector<Point>& p) {
    // The normal of the diagonals for a quad, of two edges for a triangle, with every axis negated.
    const Point a = p.size() == 4 ? Point{p[0].x - p[2].x, p[0].y - p[2].y, p[0].z - p[2].z}
                                  : Point{p[0].x - p[1].x, p[0].y - p[1].y, p[0].z - p[1].z};
    const Point b = p.size() == 4 ? Point{p[1].x - p[3].x, p[1].y - p[3].y, p[1].z - p[3].z}
                                  : Point{p[0].x - p[2].x, p[0].y - p[2].y, p[0].z - p[2].z};
    const double nx = a.y * b.z - a.z * b.y, ny = a.z * b.x - a.x * b.z, nz = a.x * b.y - a.y * b.x;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    return length > 0 ? ny / length : 0;
}

// Faces within 60 degrees of level count as floors (or, turned down, as ceilings).
constexpr double kLevelEnough = 0.5;

template <typename Face>
void Gather(const Room& room, const Face& face, std::vector<uint16_t> numbers,
            const std::vector<QPointF>& texture, std::vector<Floor>& up, std::vector<Floor>& down) {
    Floor floor{{}, texture, face.Texture, 0};
    for (const uint16_t number : numbers) {
        if (!room.Vertices.contains(int(number) + 1))
            return;
        floor.corners.push_back(LevelPoint(room, room.Vertices(int(number) + 1)));
        floor.height += floor.corners.back().y / double(numbers.size());
    }
    const double upward = Upward(floor.corners);
    if (upward >= kLevelEnough)
        up.push_back(std::move(floor));
    else if (upward <= -kLevelEnough)
        down.push_back(std::move(floor));
}

// The floors of the rooms to draw. A level whose faces are all wound the other way round still shows
// its level faces.
std::vector<Floor> Floors(const LevelData& level, int only) {
    // Places in the extent of each corner, as the 3D view gives them.
    static const std::vector<QPointF> kQuad = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    static const std::vector<QPointF> kTriangle = {{0, 0}, {0, 1}, {1, 1}};
    std::vector<Floor> up, down;
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        if (only != 0 && r != only)
            continue;
        const Room& room = level.Rooms(r);
        for (const Face4& face : room.Rectangles)
            Gather(room, face, {face.Vertex1, face.Vertex2, face.Vertex3, face.Vertex4}, kQuad, up, down);
        for (const Face3& face : room.Triangles)
            Gather(room, face, {face.Vertex1, face.Vertex2, face.Vertex3}, kTriangle, up, down);
    }
    std::vector<Floor> floors = up.empty() ? std::move(down) : std::move(up);
    // Lower floors first (a larger stored height is lower), so that higher ones cover them.
    std::stable_sort(floors.begin(), floors.end(),
                     [](const Floor& a, const Floor& b) { return a.height > b.height; });
    return floors;
}

// The texture of extent k (1-based) as a picture; null when it has none.
QImage ExtentPicture(const LevelData& level, int k) {
    const ExtentImage rgb = BuildExtentImage(level, k);
    if (rgb.Width <= 0 || rgb.Height <= 0)
        return {};
    return QImage(rgb.Rgb.data(), rgb.Width, rgb.Height, rgb.Width * 3, QImage::Format_RGB888).copy();
}

// The mapping from a texture's pixels onto the face's corners in the picture.
bool TextureTransform(const std::vector<QPointF>& texture, const QSize& size, const QPolygonF& corners,
                      QTransform& transform) {
    QPolygonF from, to = corners;
    for (const QPointF& place : texture)
        from.append(QPointF(place.x() * size.width(), place.y() * size.height()));
    if (from.size() == 3) { // a triangle: completed to a parallelogram, so that the mapping is affine
        from.append(from[0] + from[2] - from[1]);
        to.append(to[0] + to[2] - to[1]);
    }
    return QTransform::quadToQuad(from, to, transform);
}

} // namespace

QImage RenderPlan(const LevelData& level, int size, int only) {
    const std::vector<Floor> floors = Floors(level, only);
    if (floors.empty() || size < 1)
        return {};
    double minX = floors[0].corners[0].x, maxX = minX, minZ = floors[0].corners[0].z, maxZ = minZ;
    for (const Floor& floor : floors)
        for (const Point& p : floor.corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
    const double across = std::max(maxX - minX, maxZ - minZ);
    if (across <= 0)
        return {};
    const double scale = size / across;
    const int width = std::clamp(int(std::lround((maxX - minX) * scale)), 1, size);
    const int height = std::clamp(int(std::lround((maxZ - minZ) * scale)), 1, size);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Seen from above as the 3D view sees the level (its axes negated): x grows to the left, z upwards.
    const auto place = [&](const Point& p) { return QPointF((maxX - p.x) * scale, (maxZ - p.z) * scale); };
    std::map<int, QImage> textures;
    for (const Floor& floor : floors) {
        QPolygonF corners;
        for (const Point& p : floor.corners)
            corners.append(place(p));
        const int k = int(floor.extent) + 1;
        if (!textures.contains(k))
            textures.emplace(k, ExtentPicture(level, k));
        const QImage& texture = textures.at(k);
        QPainterPath outline;
        outline.addPolygon(corners);
        outline.closeSubpath();
        QTransform transform;
        if (texture.isNull() || !TextureTransform(floor.texture, texture.size(), corners, transform)) {
            painter.fillPath(outline, QColor(128, 128, 128)); // a face without a usable texture
            continue;
        }
        painter.save();
        painter.setClipPath(outline);
        painter.setTransform(transform);
        painter.drawImage(QPointF(0, 0), texture);
        painter.restore();
    }
    painter.end();
    return picture;
}

int Render(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    const char* const usage = "Usage: lvxtool render FILE OUT.png [--size N] [--room R]\n";
    QCommandLineParser parser;
    const QCommandLineOption sizeOption("size", "Longer side of the picture in pixels.", "N", "256");
    const QCommandLineOption roomOption("room", "Only this room (1-based).", "R", "0");
    parser.addOptions({sizeOption, roomOption});
    const auto usageError = [&](const QString& why) {
        err << "lvxtool render: " << why << "\n" << usage;
        return kUsage;
    };
    if (!parser.parse(QStringList{"lvxtool render"} + args))
        return usageError(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return usageError("wrong number of arguments");
    bool sizeOk = false, roomOk = false;
    const int size = parser.value(sizeOption).toInt(&sizeOk);
    const int room = parser.value(roomOption).toInt(&roomOk);
    if (!sizeOk || size < 1 || size > kLargestPicture)
        return usageError(QString("the size must be a whole number from 1 to %1, not '%2'")
                              .arg(kLargestPicture)
                              .arg(parser.value(sizeOption)));
    if (!roomOk || room < 0 || (parser.isSet(roomOption) && room == 0))
        return usageError(
            QString("the room must be a room number from 1, not '%1'").arg(parser.value(roomOption)));

    LevelData level;
    if (ReportLoad(positional.at(0), ReadLevelFile(positional.at(0), level, ops), err) != kOk)
        return kFailed;
    if (room > level.Rooms.size()) {
        err << "lvxtool render: " << positional.at(0) << " has no room " << room << " (it has "
            << level.Rooms.size() << ")\n";
        return kFailed;
    }
    const QImage picture = RenderPlan(level, size, room);
    if (picture.isNull()) {
        err << "lvxtool render: " << positional.at(0) << " has no floor to draw; nothing written\n";
        return kFailed;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        err << "Error Saving File: " << positional.at(1) << " (the picture could not be encoded)\n";
        return kFailed;
    }
    const QString& outPath = positional.at(1);
    if (const int status = ReportSave(outPath, WriteOutput(outPath, png, ops), err); status != kOk)
        return status;
    ReportStream(outPath, out, err) << picture.width() << " x " << picture.height() << " picture written to "
                                    << outPath << "\n";
    return kOk;
}

} // namespace dov::tool
