/*
 * Compares two levels part by part and turns every difference into a readable line, and also
 * renders a single level as stable text lines for version control. LevelDifferences walks tiles,
 * palette, texture extents and rooms, in that order, then the table from OtherSections, adding
 * lines to one shared list. Entries are numbered from 1, and entries beyond the shorter side are
 * reported as "only in A" or "only in B". LevelListing prints each tile and the remaining sections
 * as short checksums, so a changed pixel alters just one line. Diff chooses between the listing, a
 * plain two-file diff and git's seven-argument external diff form by the number of arguments.
 */
#include "LvxDiff.h"

#include "ExtentFields.h"
#include "LevelFile.h"
#include "LvxTool.h"

#include <QCryptographicHash>
#include <algorithm>
#include <functional>

namespace dov::tool {

namespace {

// Numbers of a list of changed entries, the first few of them.
QString FirstNumbers(const std::vector<int>& numbers) {
    // At most ten numbers are shown; with twelve changed entries the text is the first ten
    // followed by ", ...".
    constexpr std::size_t kShown = 10;
    QStringList shown;
    for (std::size_t i = 0; i < numbers.size() && i < kShown; ++i)
        shown.append(QString::number(numbers[i]));
    return shown.join(", ") + (numbers.size() > kShown ? ", ..." : "");
}

// For example, Count(1, "pixel", "pixels") gives "1 pixel" and Count(0, ...) gives "0 pixels".
QString Count(qsizetype n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

template <typename T> QString Change(const T& a, const T& b) {
    return QString("%1 -> %2").arg(a).arg(b);
}

// Integer division counts only whole pages, so any partial page of bytes at the end is not
// counted.
int PageCount(const LevelData& level) {
    return static_cast<int>(level.Tiles.size() / kTileBytes);
}

void Tiles(const LevelData& a, const LevelData& b, QStringList& lines) {
    const int pagesA = PageCount(a), pagesB = PageCount(b);
    // The count line also appears when only the stored NumTiles differs, and can then read "tiles:
    // 5 -> 5".
    if (pagesA != pagesB || a.NumTiles != b.NumTiles)
        lines.append("tiles: " + Change(pagesA, pagesB));
    // Only pages present on both sides are compared; each differing byte is counted as one changed
    // pixel.
    for (int t = 1; t <= std::min(pagesA, pagesB); ++t) {
        const uint8_t* pa = a.TilePage(t);
        const uint8_t* pb = b.TilePage(t);
        int changed = 0;
        for (int i = 0; i < kTileBytes; ++i)
            changed += pa[i] != pb[i] ? 1 : 0;
        if (changed > 0)
            lines.append(QString("tile %1: %2 changed").arg(t).arg(Count(changed, "pixel", "pixels")));
    }
    // Each extra page gets its own line, marked with the side that has more pages.
    for (int t = std::min(pagesA, pagesB) + 1; t <= std::max(pagesA, pagesB); ++t)
        lines.append(QString("tile %1: only in %2").arg(t).arg(pagesA > pagesB ? "A" : "B"));
}

void Palette(const LevelData& a, const LevelData& b, QStringList& lines) {
    std::vector<int> changed;
    for (int i = 1; i <= 256; ++i)
        if (!(a.PaletteColour(i) == b.PaletteColour(i)))
            changed.push_back(i);
    if (!changed.empty())
        lines.append(QString("palette: %1 changed (%2)")
                         .arg(Count(qsizetype(changed.size()), "entry", "entries"), FirstNumbers(changed)));
}

QString ExtentChanges(const TextureExtent& a, const TextureExtent& b) {
    QStringList fields;
    // Fields are visited in record order, so changed fields always come out in the same order,
    // each as "name old -> new".
    for (const ExtentField field : ExtentFieldsInRecordOrder())
        if (ReadField(a, field) != ReadField(b, field))
            fields.append(QString::fromStdString(ExtentFieldName(field)) + " " +
                          Change(ReadField(a, field), ReadField(b, field)));
    return fields.join(", ");
}

void Extents(const LevelData& a, const LevelData& b, QStringList& lines) {
    const int na = a.TextureExtents.size(), nb = b.TextureExtents.size();
    // As with tiles, a difference in the stored NumTextureExtents alone still produces the count
    // line.
    if (na != nb || a.NumTextureExtents != b.NumTextureExtents)
        lines.append("texture extents: " + Change(na, nb));
    for (int k = 1; k <= std::min(na, nb); ++k)
        if (!(a.TextureExtents(k) == b.TextureExtents(k)))
            lines.append(
                QString("extent %1: %2").arg(k).arg(ExtentChanges(a.TextureExtents(k), b.TextureExtents(k))));
    for (int k = std::min(na, nb) + 1; k <= std::max(na, nb); ++k)
        lines.append(QString("extent %1: only in %2").arg(k).arg(na > nb ? "A" : "B"));
}

// Texture is printed plus one so that it matches the 1-based extent numbers in the "extent k"
// lines.
QString FaceText(const Face4& f) {
    return QString("vertices %1 %2 %3 %4, extent %5")
        .arg(f.Vertex1)
        .arg(f.Vertex2)
        .arg(f.Vertex3)
        .arg(f.Vertex4)
        .arg(f.Texture + 1);
}
QString FaceText(const Face3& f) {
    return QString("vertices %1 %2 %3, extent %4")
        .arg(f.Vertex1)
        .arg(f.Vertex2)
        .arg(f.Vertex3)
        .arg(f.Texture + 1);
}

// Faces of one kind of a room, one by one.
template <typename Face>
void Faces(const QString& room, const char* kind, const Array1<Face>& a, const Array1<Face>& b,
           QStringList& lines) {
    // Faces are paired by position, so a face inserted in the middle makes every face after it
    // show as changed.
    for (int i = 1; i <= std::min(a.size(), b.size()); ++i)
        if (!(a(i) == b(i)))
            lines.append(
                QString("%1: %2 %3: %4 -> %5").arg(room, kind).arg(i).arg(FaceText(a(i)), FaceText(b(i))));
    for (int i = std::min(a.size(), b.size()) + 1; i <= std::max(a.size(), b.size()); ++i)
        lines.append(
            QString("%1: %2 %3: only in %4").arg(room, kind).arg(i).arg(a.size() > b.size() ? "A" : "B"));
}

void RoomDifferences(int r, const Room& a, const Room& b, QStringList& lines) {
    const QString room = QString("room %1").arg(r);
    if (a.x != b.x || a.y != b.y)
        lines.append(
            QString("%1: origin (%2, %3) -> (%4, %5)").arg(room).arg(a.x).arg(a.y).arg(b.x).arg(b.y));
    // Every pair is widened to int64_t so that room fields and list sizes can share one loop; the
    // order of this table is the order of the output lines.
    const struct {
        const char* name;
        int64_t a, b;
    } values[] = {
        {"floor", a.floor, b.floor},
        {"ceiling", a.ceiling, b.ceiling},
        {"flags", a.Flags, b.Flags},
        {"alternate room", a.AlternateRoom, b.AlternateRoom},
        {"vertices", a.Vertices.size(), b.Vertices.size()},
        {"rectangles", a.Rectangles.size(), b.Rectangles.size()},
        {"triangles", a.Triangles.size(), b.Triangles.size()},
        {"sprites", a.Sprites.size(), b.Sprites.size()},
    };
    for (const auto& value : values)
        if (value.a != value.b)
            lines.append(QString("%1: %2 %3").arg(room, value.name, Change(value.a, value.b)));
    std::vector<int> moved;
    // Only vertices present on both sides are compared; a change in the vertex count is already
    // reported by the values table.
    for (int v = 1; v <= std::min(a.Vertices.size(), b.Vertices.size()); ++v)
        if (!(a.Vertices(v) == b.Vertices(v)))
            moved.push_back(v);
    if (!moved.empty())
        lines.append(
            QString("%1: %2 changed (%3)")
                .arg(room, Count(qsizetype(moved.size()), "vertex", "vertices"), FirstNumbers(moved)));
    Faces(room, "rectangle", a.Rectangles, b.Rectangles, lines);
    Faces(room, "triangle", a.Triangles, b.Triangles, lines);
    // Sprites are reported here only when the counts match, because a count change already has its
    // own line above.
    if (!(a.Sprites == b.Sprites) && a.Sprites.size() == b.Sprites.size())
        lines.append(room + ": sprites differ");
    // Portals, sectors and the other room records are reported only as a coarse "differ" line,
    // with no further detail.
    if (!(a.Portals == b.Portals) || a.NumPortals != b.NumPortals)
        lines.append(room + ": portals differ");
    if (!(a.Sectors == b.Sectors) || a.NumZSectors != b.NumZSectors || a.NumXSectors != b.NumXSectors)
        lines.append(room + ": sectors differ");
    if (a.NumDataWords != b.NumDataWords || a.RoomValue1 != b.RoomValue1 ||
        !(a.RoomRecords1 == b.RoomRecords1) || !(a.RoomRecords2 == b.RoomRecords2) ||
        a.NumRoomRecords1 != b.NumRoomRecords1 || a.NumRoomRecords2 != b.NumRoomRecords2)
        lines.append(room + ": other room records differ");
}

void Rooms(const LevelData& a, const LevelData& b, QStringList& lines) {
    const int na = a.Rooms.size(), nb = b.Rooms.size();
    // Each room is examined in detail only when the whole rooms compare unequal.
    if (na != nb || a.NumRooms != b.NumRooms)
        lines.append("rooms: " + Change(na, nb));
    for (int r = 1; r <= std::min(na, nb); ++r)
        if (!(a.Rooms(r) == b.Rooms(r)))
            RoomDifferences(r, a.Rooms(r), b.Rooms(r), lines);
    for (int r = std::min(na, nb) + 1; r <= std::max(na, nb); ++r)
        lines.append(QString("room %1: only in %2").arg(r).arg(na > nb ? "A" : "B"));
}

// Every other part of the level by name, with whether it is the same in both.
std::vector<std::pair<const char*, std::function<bool(const LevelData&, const LevelData&)>>> OtherSections() {
// The macro turns an expression over a and b into a capture-less lambda, and it is removed again
// after the table.
#define DOV_SAME(...) [](const LevelData& a, const LevelData& b) { return __VA_ARGS__; }
    return {
        {"TilesTrailer", DOV_SAME(a.TilesTrailer == b.TilesTrailer)},
        {"WordList1", DOV_SAME(a.NumWordList1 == b.NumWordList1 && a.WordList1 == b.WordList1)},
        {"Meshes", DOV_SAME(a.NumMeshDataWords == b.NumMeshDataWords && a.MeshBlock == b.MeshBlock)},
        {"MeshPointers",
         DOV_SAME(a.NumMeshPointers == b.NumMeshPointers && a.MeshPointers == b.MeshPointers)},
        {"RecordList1", DOV_SAME(a.NumRecordList1 == b.NumRecordList1 && a.RecordList1 == b.RecordList1)},
        {"RecordList2", DOV_SAME(a.NumRecordList2 == b.NumRecordList2 && a.RecordList2 == b.RecordList2)},
        {"RecordList3", DOV_SAME(a.NumRecordList3 == b.NumRecordList3 && a.RecordList3 == b.RecordList3)},
        {"WordList2", DOV_SAME(a.NumWordList2 == b.NumWordList2 && a.WordList2 == b.WordList2)},
        {"RecordList4", DOV_SAME(a.NumRecordList4 == b.NumRecordList4 && a.RecordList4 == b.RecordList4)},
        {"WordList3", DOV_SAME(a.NumWordList3 == b.NumWordList3 && a.WordList3 == b.WordList3)},
        {"RecordList5", DOV_SAME(a.NumRecordList5 == b.NumRecordList5 && a.RecordList5 == b.RecordList5)},
        {"RecordList6", DOV_SAME(a.NumRecordList6 == b.NumRecordList6 && a.RecordList6 == b.RecordList6)},
        {"SpriteTextures",
         DOV_SAME(a.NumSpriteTextures == b.NumSpriteTextures && a.SpriteTextures == b.SpriteTextures)},
        {"RecordList7", DOV_SAME(a.NumRecordList7 == b.NumRecordList7 && a.RecordList7 == b.RecordList7)},
        {"RecordList8", DOV_SAME(a.NumRecordList8 == b.NumRecordList8 && a.RecordList8 == b.RecordList8)},
        {"RecordList9", DOV_SAME(a.NumRecordList9 == b.NumRecordList9 && a.RecordList9 == b.RecordList9)},
        {"RecordList10", DOV_SAME(a.NumRecordList10 == b.NumRecordList10 &&
                                  a.RecordList10 == b.RecordList10 && a.RecordList11 == b.RecordList11)},
        {"WordList4", DOV_SAME(a.NumWordList4 == b.NumWordList4 && a.WordList4 == b.WordList4)},
        {"TextureAnims",
         DOV_SAME(a.NumAnimTextureWords == b.NumAnimTextureWords && a.NumTextureAnims == b.NumTextureAnims &&
                  a.TextureAnims == b.TextureAnims)},
        {"RecordList12",
         DOV_SAME(a.NumRecordList12 == b.NumRecordList12 && a.RecordList12 == b.RecordList12)},
        {"ByteBlock1", DOV_SAME(a.ByteBlock1 == b.ByteBlock1)},
        {"RecordList13",
         DOV_SAME(a.NumRecordList13 == b.NumRecordList13 && a.RecordList13 == b.RecordList13)},
        {"ByteList1", DOV_SAME(a.NumByteList1 == b.NumByteList1 && a.ByteList1 == b.ByteList1)},
        {"WordBlock1", DOV_SAME(a.WordBlock1 == b.WordBlock1)},
        {"RecordList14",
         DOV_SAME(a.NumRecordList14 == b.NumRecordList14 && a.RecordList14 == b.RecordList14)},
        {"ByteList2", DOV_SAME(a.NumByteList2 == b.NumByteList2 && a.ByteList2 == b.ByteList2)},
        {"LongList1", DOV_SAME(a.NumLongList1 == b.NumLongList1 && a.LongList1 == b.LongList1)},
        {"TrailingBytes", DOV_SAME(a.TrailingBytes == b.TrailingBytes)},
    };
#undef DOV_SAME
}

// The checksum is the first 16 hex characters of a SHA-1 hash, short enough to keep a listing line
// readable and still change whenever the data does.
QString Checksum(const uint8_t* data, std::size_t size) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(data, qsizetype(size)), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
}

bool LoadBoth(const QString& pathA, const QString& pathB, LevelData& a, LevelData& b, QTextStream& err,
              FileSystemOps& ops) {
    // git names a file that one side lacks /dev/null: a level with nothing in it.
    const auto load = [&](const QString& path, LevelData& level) {
        // "/dev/null" is not read, so that side stays the LevelData it was constructed as.
        return path == "/dev/null" || ReportLoad(path, ReadLevelFile(path, level, ops), err) == kOk;
    };
    // Both loads are stored in separate variables before they are combined, so a failure on A
    // still loads B and reports its errors too.
    const bool loadedA = load(pathA, a);
    const bool loadedB = load(pathB, b);
    return loadedA && loadedB;
}

} // namespace

QStringList LevelDifferences(const LevelData& a, const LevelData& b) {
    QStringList lines;
    // Versions are printed in hex, for example "version: 0x2d -> 0x2e".
    if (a.Version != b.Version)
        lines.append(QString("version: 0x%1 -> 0x%2").arg(a.Version, 0, 16).arg(b.Version, 0, 16));
    Tiles(a, b, lines);
    Palette(a, b, lines);
    Extents(a, b, lines);
    Rooms(a, b, lines);
    // Sections are tested in table order, and each differing one gives a single line with its
    // name.
    for (const auto& [name, same] : OtherSections())
        if (!same(a, b))
            lines.append(QString("section %1 differs").arg(name));
    return lines;
}

QStringList LevelListing(const LevelData& level) {
    QStringList lines;
    lines.append(QString("version 0x%1").arg(level.Version, 0, 16));
    for (int t = 1; t <= PageCount(level); ++t)
        lines.append(QString("tile %1 checksum %2").arg(t).arg(Checksum(level.TilePage(t), kTileBytes)));
    for (int i = 1; i <= 256; ++i) {
        const PaletteEntry& entry = level.PaletteColour(i);
        lines.append(QString("palette %1: %2 %3 %4").arg(i).arg(entry.r).arg(entry.g).arg(entry.b));
    }
    // The field order is fetched once here and reused for every extent.
    const std::array<ExtentField, 18> fields = ExtentFieldsInRecordOrder();
    for (int k = 1; k <= level.TextureExtents.size(); ++k) {
        QStringList values;
        for (const ExtentField field : fields)
            values.append(QString::fromStdString(ExtentFieldName(field)) + "=" +
                          QString::number(ReadField(level.TextureExtents(k), field)));
        lines.append(QString("extent %1: %2").arg(k).arg(values.join(' ')));
    }
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        const Room& room = level.Rooms(r);
        lines.append(QString("room %1: origin (%2, %3), floor %4, ceiling %5, flags %6, alternate room %7")
                         .arg(r)
                         .arg(room.x)
                         .arg(room.y)
                         .arg(room.floor)
                         .arg(room.ceiling)
                         .arg(room.Flags)
                         .arg(room.AlternateRoom));
        for (int v = 1; v <= room.Vertices.size(); ++v) {
            const RoomVertex& vertex = room.Vertices(v);
            lines.append(QString("room %1 vertex %2: %3 %4 %5 light %6")
                             .arg(r)
                             .arg(v)
                             .arg(vertex.x)
                             .arg(vertex.y)
                             .arg(vertex.z)
                             .arg(vertex.Lighting));
        }
        for (int i = 1; i <= room.Rectangles.size(); ++i)
            lines.append(QString("room %1 rectangle %2: %3").arg(r).arg(i).arg(FaceText(room.Rectangles(i))));
        for (int i = 1; i <= room.Triangles.size(); ++i)
            lines.append(QString("room %1 triangle %2: %3").arg(r).arg(i).arg(FaceText(room.Triangles(i))));
    }
    // Everything else in one checksum: the level with the parts listed above taken out.
    LevelData rest = level;
    // Only the parts already listed above are cleared. Room headers, sprites and everything else
    // stay in rest, so a change to any of them also changes this checksum.
    rest.Tiles.clear();
    rest.Palette = {};
    rest.TextureExtents.clear();
    for (Room& room : rest.Rooms) {
        room.Vertices.clear();
        room.Rectangles.clear();
        room.Triangles.clear();
    }
    const std::vector<uint8_t> bytes = SerializeLevel(rest);
    lines.append(QString("other sections checksum %1").arg(Checksum(bytes.data(), bytes.size())));
    return lines;
}

int Diff(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    // A single argument produces the listing, the form git's textconv expects.
    if (args.size() == 1) {
        LevelData level;
        if (ReportLoad(args.at(0), ReadLevelFile(args.at(0), level, ops), err) != kOk)
            return kFailed;
        for (const QString& line : LevelListing(level))
            out << line << "\n";
        return kOk;
    }
    // Git's seven arguments are: path, old file, old hash, old mode, new file, new hash, new mode.
    // That puts the two files at indices 1 and 4.
    if (args.size() != 2 && args.size() != 7) {
        err << "lvxtool diff: wrong number of arguments\nUsage: lvxtool diff A B | lvxtool diff FILE\n";
        return kUsage;
    }
    const bool fromGit = args.size() == 7;
    const QString pathA = fromGit ? args.at(1) : args.at(0);
    const QString pathB = fromGit ? args.at(4) : args.at(1);
    LevelData a, b;
    if (!LoadBoth(pathA, pathB, a, b, err, ops))
        return kFailed;
    const QStringList lines = LevelDifferences(a, b);
    // In git mode the "diff path" header is printed only when something differs, so an unchanged
    // level prints nothing at all.
    if (fromGit && !lines.isEmpty())
        out << "diff " << args.at(0) << "\n";
    for (const QString& line : lines)
        out << line << "\n";
    // The status is kOk whether or not the levels differ; only a load failure or a usage error
    // changes it.
    return kOk;
}

} // namespace dov::tool
