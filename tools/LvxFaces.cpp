/*
 * Turns each face's texture extent into a CSV table and back, and lists where extents and tiles
 * are used. TableFaces fixes one order of faces, and both WriteTable and ReadTable walk it, so row
 * n of a table always stands for the same face; the optional Room, Kind and Face columns only
 * check that match. ReadTable reads the input once, takes its columns from the header, then writes
 * each good row's extent straight into the level's face, and Faces saves only once the whole table
 * has passed. Extents are shown 1-based and stored 0-based.
 */
#include "LvxFaces.h"

#include "CsvTable.h"
#include "FaceUsage.h"
#include "LvxExtents.h"
#include "LvxStreams.h"
#include "LvxTool.h"

#include <QCommandLineParser>
#include <array>
#include <optional>

namespace dov::tool {

namespace {

const char* const kFacesUsage =
    "Usage: lvxtool faces FILE OUT.csv | lvxtool faces FILE --set IN.csv OUT.lvx\n";

// Errors are listed up to this many; a table with more stops there.
constexpr int kMostMessages = 20;
// A face names its extent in 16 bits: extents 1..65536 (stored 0..65535).
constexpr int kMostFaceExtent = 65536;
// A table of every face of the largest level stays far below this.
constexpr std::int64_t kMostTableBytes = std::int64_t{256} << 20;

// The columns: the face a row stands for (optional, but checked when present) and its extent.
enum Column { kRoom, kKind, kFace, kExtent, kColumns };
// Kept in the order of Column, since ReadHeader takes the k-th name as column k.
const std::array<const char*, kColumns> kColumnNames{"Room", "Kind", "Face", "Extent"};

// Used both to write the Kind column and to check it on reading, where case is ignored.
const char* KindName(bool quad) {
    return quad ? "Quad" : "Triangle";
}

// Every face of the level in table order: rooms in order, quads before triangles in each.
std::vector<FaceRef> TableFaces(const LevelData& level) {
    std::vector<FaceRef> faces;
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        const Room& room = level.Rooms(r);
        for (int i = 1; i <= room.Rectangles.size(); ++i)
            faces.push_back({int16_t(r), true, i});
        for (int i = 1; i <= room.Triangles.size(); ++i)
            faces.push_back({int16_t(r), false, i});
    }
    return faces;
}

// The stored, 0-based extent of face, given by reference so ReadTable can assign it; face must be
// one that TableFaces gave for this level.
uint16_t& StoredTexture(LevelData& level, const FaceRef& face) {
    Room& room = level.Rooms(face.Room);
    return face.Quad ? room.Rectangles(face.Index).Texture : room.Triangles(face.Index).Texture;
}

// The Extent column is the stored number plus one: a stored 0 is written as 1.
int WriteTable(const LevelData& level, const QString& path, QTextStream& err, FileSystemOps& ops) {
    QString text = QStringLiteral("Room,Kind,Face,Extent\r\n");
    for (const FaceRef& face : TableFaces(level)) {
        uint16_t texture = 0;
        FaceTextureNumber(level, face, texture);
        text += QString("%1,%2,%3,%4\r\n")
                    .arg(face.Room)
                    .arg(KindName(face.Quad))
                    .arg(face.Index)
                    .arg(int(texture) + 1);
    }
    return ReportSave(path, WriteFileAtomically(path, text.toUtf8(), ops), err);
}

// Fills columns with each column's place in the header, -1 when absent; names are trimmed and
// matched without case. Checking goes on after an unknown or repeated name, so that every header
// fault is listed at once.
bool ReadHeader(const CsvRecord& header, const QString& path, std::array<int, kColumns>& columns,
                QTextStream& err) {
    columns.fill(-1);
    bool ok = true;
    for (qsizetype c = 0; c < header.Fields.size(); ++c) {
        const QString name = header.Fields[c].trimmed();
        int* slot = nullptr;
        for (int k = 0; k < kColumns && !slot; ++k)
            if (name.compare(kColumnNames[std::size_t(k)], Qt::CaseInsensitive) == 0)
                slot = &columns[std::size_t(k)];
        if (!slot) {
            err << path << " line " << header.Line << ": unknown column '" << name << "'\n";
            ok = false;
        } else if (*slot >= 0) {
            err << path << " line " << header.Line << ": column '" << name << "' appears twice\n";
            ok = false;
        } else {
            *slot = static_cast<int>(c);
        }
    }
    // Room, Kind and Face may be left out; only Extent is required.
    if (columns[kExtent] < 0) {
        err << path << " line " << header.Line << ": column 'Extent' is missing\n";
        ok = false;
    }
    if (!ok)
        err << "The columns are Room, Kind and Face (optional, naming each row's face) and Extent.\n";
    return ok;
}

// Parsed as a 64-bit number, so a value too large for int is refused rather than wrapped: " 7 " in
// 1..65536 gives 7, while "0", "7.0" or "" give nothing.
std::optional<int> WholeNumber(const QString& text, int smallest, int largest) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < smallest || value > largest)
        return std::nullopt;
    return static_cast<int>(value);
}

// One row for face; false after writing what is wrong.
bool ReadRow(const CsvRecord& row, const FaceRef& face, const std::array<int, kColumns>& columns,
             qsizetype width, uint16_t& texture, const QString& path, QTextStream& err) {
    const QString where = QString("%1 line %2: ").arg(path).arg(row.Line);
    // Every row must have the header's count of fields, so that each column place found in the
    // header lies within it.
    if (row.Fields.size() != width) {
        err << where << row.Fields.size() << " values, the header has " << width << " columns\n";
        return false;
    }
    // Called only for columns found in the header: Extent always, the others after their >= 0
    // test.
    const auto field = [&](Column c) { return row.Fields[columns[c]].trimmed(); };
    // A value that is not a number gives nullopt, which never equals the face's number, so it
    // counts as a mismatch too.
    const bool roomWrong = columns[kRoom] >= 0 && WholeNumber(field(kRoom), 1, 32767) != int(face.Room);
    const bool kindWrong =
        columns[kKind] >= 0 && field(kKind).compare(KindName(face.Quad), Qt::CaseInsensitive) != 0;
    const bool faceWrong = columns[kFace] >= 0 && WholeNumber(field(kFace), 1, 32767) != face.Index;
    if (roomWrong || kindWrong || faceWrong) {
        err << where << "this row is room " << face.Room << " " << KindName(face.Quad) << " " << face.Index
            << " (rows cannot be reordered, skipped or added)\n";
        return false;
    }
    // "1" is stored as 0 and "65536" as 65535, the most that 16 bits hold.
    const std::optional<int> extent = WholeNumber(field(kExtent), 1, kMostFaceExtent);
    if (!extent) {
        err << where << "Extent '" << field(kExtent) << "' is not a whole number in 1.." << kMostFaceExtent
            << "\n";
        return false;
    }
    texture = uint16_t(*extent - 1);
    return true;
}

// Writes into level as rows arrive, so on failure level may be partly changed; Faces does not save
// it then.
FileResult ReadTable(const QString& path, LevelData& level, FileSystemOps& ops) {
    // What is wrong, one message a line, each naming the file or its row: the result's reason.
    QString said;
    QTextStream err(&said);
    const auto failed = [&] {
        err.flush();
        return FileResult::Failed(said);
    };
    // Through the one reader (standard input for "-"), then one row at a time; rows past the level's faces
    // are only counted, for the message.
    std::vector<uint8_t> input;
    if (const FileResult read = ReadInput(path, input, kMostTableBytes, ops); !read) {
        err << "Error Loading file: " << path << " (" << read.reason << ")\n";
        return failed();
    }
    QByteArray bytes(reinterpret_cast<const char*>(input.data()), qsizetype(input.size()));
    // The bytes are now held in the QByteArray, so the vector's copy is freed.
    input = {};
    const std::vector<FaceRef> faces = TableFaces(level);
    std::array<int, kColumns> columns{};
    qsizetype width = 0;
    std::size_t rows = 0;
    int messages = 0;
    bool header = true;
    CsvLimits limits;
    limits.MaxRecordBytes = kMostRowBytes;
    const CsvResult table = ReadCsv(bytes, limits, [&](const CsvRecord& record) {
        if (header) {
            header = false;
            width = record.Fields.size();
            return ReadHeader(record, path, columns, err);
        }
        // Rows past the level's faces are counted but not read, so the message below gives the
        // full count, such as 12 rows for 10 faces.
        if (rows++ >= faces.size())
            return true;
        uint16_t texture = 0;
        const FaceRef& face = faces[rows - 1];
        // A good row changes its face at once; a bad row leaves the face as it was and counts one
        // message.
        if (ReadRow(record, face, columns, width, texture, path, err))
            StoredTexture(level, face) = texture;
        else if (++messages >= kMostMessages) {
            err << "(stopped after " << kMostMessages << " bad rows)\n";
            return false;
        }
        return true;
    });
    // Only a reader failure that carries a reason is reported here; one without a reason falls
    // through and fails below on !table.Read, with the messages already written.
    if (!table.Read.reason.isEmpty()) {
        err << path << " " << table.Read.reason << "\n";
        return failed();
    }
    if (header) {
        err << path << ": no header row\n";
        return failed();
    }
    if (!table.Read || messages > 0)
        return failed();
    // Too few rows and too many both fail, since each face needs exactly one row.
    if (rows != faces.size()) {
        err << path << ": " << rows << " rows for the level's " << faces.size() << " faces; the table has "
            << "one row per face\n";
        return failed();
    }
    return {};
}

} // namespace

// The level is loaded first in both modes: to be written as a table, or to take a table's extents
// before being saved to the second path.
int Faces(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QCommandLineParser parser;
    const QCommandLineOption set("set", "Table of face extents to put back.", "IN.csv");
    parser.addOption(set);
    if (!parser.parse(QStringList{"lvxtool faces"} + args))
        return UsageError(err, "faces", parser.errorText(), kFacesUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return UsageError(err, "faces", "wrong number of arguments", kFacesUsage);
    LevelData level;
    if (ReportLoad(positional.at(0), ReadLevelFile(positional.at(0), level, ops), err) != kOk)
        return kFailed;
    if (!parser.isSet(set))
        return WriteTable(level, positional.at(1), err, ops);
    if (const FileResult read = ReadTable(parser.value(set), level, ops); !read) {
        err << read.reason << "Nothing written.\n";
        return kFailed;
    }
    if (ReportSave(positional.at(1), SaveLevelFile(positional.at(1), level, ops), err) != kOk)
        return kFailed;
    // Recounted from the level; it equals the rows read, since ReadTable accepted only as many
    // rows as faces.
    out << TableFaces(level).size() << " faces read, written to " << positional.at(1) << "\n";
    return kOk;
}

// Takes exactly one argument and no options.
int Usage(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    if (args.size() != 1)
        return UsageError(err, "usage", "wrong number of arguments", "Usage: lvxtool usage FILE\n");
    LevelData level;
    if (ReportLoad(args.at(0), ReadLevelFile(args.at(0), level, ops), err) != kOk)
        return kFailed;
    const LevelUsage usage = CountLevelUsage(level);
    out << "Extent,Tile,Faces,AnimationRanges,Rooms\r\n";
    for (int k = 1; k <= level.TextureExtents.size(); ++k) {
        QStringList rooms;
        for (int16_t r : usage.Rooms[std::size_t(k - 1)])
            rooms << QString::number(r);
        // Tile is shown 1-based like the extent; Rooms lists the room numbers for extent k,
        // separated by spaces.
        out << k << ',' << int(level.TextureExtents(k).Tile) + 1 << ',' << usage.Faces[std::size_t(k - 1)]
            << ',' << usage.AnimRanges[std::size_t(k - 1)] << ',' << rooms.join(' ') << "\r\n";
    }
    // An empty line parts the extent table from the table of unused tiles.
    out << "\r\nUnusedTile\r\n";
    for (int t : UnusedPages(usage))
        out << t << "\r\n";
    return kOk;
}

} // namespace dov::tool
