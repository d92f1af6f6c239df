#include "LvxExtents.h"

#include "CsvTable.h"
#include "ExtentFields.h"
#include "LevelFile.h"
#include "LvxStreams.h"
#include "LvxTool.h"

#include <QCommandLineParser>
#include <array>
#include <optional>

namespace dov::tool {

namespace {

const char* const kExtentsUsage =
    "Usage: lvxtool extents FILE OUT.csv | lvxtool extents FILE --set IN.csv OUT.lvx\n";

// The optional first column: the extent's 1-based number, as the editor shows it. Read back, it must
// equal the row's place, so that a sorted or shuffled table is not taken for a renumbering.
const char* const kNumberColumn = "Extent";

// Errors are listed up to this many; a table with more stops there.
constexpr int kMostMessages = 20;

using Fields = std::array<ExtentField, 18>;

QString FieldName(ExtentField field) {
    return QString::fromStdString(ExtentFieldName(field));
}

int WriteTable(const LevelData& level, const QString& path, QTextStream& err, FileSystemOps& ops) {
    const Fields fields = ExtentFieldsInRecordOrder();
    QString text = kNumberColumn;
    for (const ExtentField& field : fields)
        text += ',' + FieldName(field);
    text += "\r\n";
    for (int n = 1; n <= level.TextureExtents.size(); ++n) {
        text += QString::number(n);
        for (const ExtentField& field : fields)
            text += ',' + QString::number(ReadField(level.TextureExtents(n), field));
        text += "\r\n";
    }
    return ReportSave(path, WriteOutput(path, text.toUtf8(), ops), err);
}

// Where each field and the number column stand in the table; -1 when absent.
struct Columns {
    std::array<int, 18> Field{};
    int Number = -1;
};

bool ReadHeader(const CsvRecord& header, const QString& path, Columns& columns, QTextStream& err) {
    const Fields fields = ExtentFieldsInRecordOrder();
    columns.Field.fill(-1);
    bool ok = true;
    for (qsizetype c = 0; c < header.Fields.size(); ++c) {
        const QString name = header.Fields[c].trimmed();
        int* slot = nullptr;
        if (name.compare(kNumberColumn, Qt::CaseInsensitive) == 0)
            slot = &columns.Number;
        for (std::size_t f = 0; f < fields.size() && !slot; ++f)
            if (name.compare(FieldName(fields[f]), Qt::CaseInsensitive) == 0)
                slot = &columns.Field[f];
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
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (columns.Field[f] < 0) {
            err << path << " line " << header.Line << ": column '" << FieldName(fields[f])
                << "' is missing\n";
            ok = false;
        }
    if (!ok)
        err << "The columns are " << kNumberColumn << " (optional) and every field: Attribute, Tile, "
            << "Corner1.XMarker, Corner1.XPixel, Corner1.YMarker, Corner1.YPixel, ... Corner4.YPixel.\n";
    return ok;
}

// A value as a table gives it: a whole decimal number in 0..largest, blanks around it allowed.
std::optional<int> WholeNumber(const QString& text, int largest) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < 0 || value > largest)
        return std::nullopt;
    return static_cast<int>(value);
}

// Row n (1-based) of the table into extent; false after writing what is wrong.
bool ReadRow(const CsvRecord& row, int n, const Columns& columns, qsizetype width, TextureExtent& extent,
             const QString& path, QTextStream& err) {
    const QString where = QString("%1 line %2: ").arg(path).arg(row.Line);
    if (row.Fields.size() != width) {
        err << where << row.Fields.size() << " values, the header has " << width << " columns\n";
        return false;
    }
    if (columns.Number >= 0 && WholeNumber(row.Fields[columns.Number], INT32_MAX) != n) {
        err << where << kNumberColumn << " is '" << row.Fields[columns.Number].trimmed()
            << "' but this row is extent " << n << " (rows cannot be reordered or skipped)\n";
        return false;
    }
    const Fields fields = ExtentFieldsInRecordOrder();
    bool ok = true;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const QString& text = row.Fields[columns.Field[f]];
        const std::optional<int> value = WholeNumber(text, LargestValue(fields[f]));
        if (value) {
            WriteField(extent, fields[f], *value);
        } else {
            err << where << FieldName(fields[f]) << " '" << text.trimmed() << "' is not a whole number in 0.."
                << LargestValue(fields[f]) << "\n";
            ok = false;
        }
    }
    return ok;
}

FileResult ReadTable(const QString& path, const LevelData& level, Array1<TextureExtent>& extents) {
    // What is wrong, one message a line, each naming the file or its row: the result's reason.
    QString said;
    QTextStream err(&said);
    const auto failed = [&] {
        err.flush();
        return FileResult::Failed(said);
    };
    // Through the one reader: a regular file within the bound, refused at once otherwise; "-" is standard
    // input, read up to the same bound.
    QByteArray bytes;
    if (IsStandardStream(path)) {
        std::vector<uint8_t> input;
        if (const FileResult read = ReadInput(path, input, kMaxTableFileBytes, SystemFileOps()); !read) {
            err << "Error Loading file: standard input (" << read.reason << ")\n";
            return failed();
        }
        bytes = QByteArray(reinterpret_cast<const char*>(input.data()), qsizetype(input.size()));
    } else if (FileResult read = ReadRegularFile(path, bytes, kMaxTableFileBytes); !read) {
        err << "Error Loading file: " << path << " (" << read.reason << ")\n";
        return failed();
    }
    // Rows are taken one at a time into the extents; the text of a row is not kept.
    extents = level.TextureExtents;
    Columns columns;
    bool header = true;
    bool headerOk = true;
    qsizetype width = 0;
    int n = 0;
    int messages = 0;
    CsvLimits limits;
    limits.MaxRecords = kMostExtents + 1;
    limits.MaxRecordBytes = kMostRowBytes;
    const CsvResult table = ReadCsv(bytes, limits, [&](const CsvRecord& record) {
        if (header) {
            header = false;
            width = record.Fields.size();
            return headerOk = ReadHeader(record, path, columns, err);
        }
        ++n;
        if (n > extents.size())
            extents.push_back(TextureExtent{});
        messages += ReadRow(record, n, columns, width, extents(n), path, err) ? 0 : 1;
        if (messages < kMostMessages)
            return true;
        err << "(stopped after " << kMostMessages << " bad rows)\n";
        return false;
    });
    bytes.clear();
    if (!table.Read) {
        if (!table.Read.reason.isEmpty())
            err << path << " " << table.Read.reason << "\n";
        return failed();
    }
    if (header) {
        err << path << ": no header row\n";
        return failed();
    }
    if (!headerOk || messages > 0)
        return failed();
    const int present = level.TextureExtents.size();
    if (n < present) {
        err << path << ": " << n << " rows for the level's " << present << " extents; extents cannot be "
            << "removed here, since faces and animation ranges refer to them by number\n";
        return failed();
    }
    return {};
}

int SetTable(const QString& levelPath, const QString& tablePath, const QString& outPath, QTextStream& out,
             QTextStream& err, FileSystemOps& ops) {
    LevelData level;
    if (ReportLoad(levelPath, ReadLevelFile(levelPath, level, ops), err) != kOk)
        return kFailed;
    Array1<TextureExtent> extents;
    if (const FileResult read = ReadTable(tablePath, level, extents); !read) {
        err << read.reason << "Nothing written.\n";
        return kFailed;
    }
    const int added = extents.size() - level.TextureExtents.size();
    // The count is rewritten only when the list grew, so that an unchanged list keeps its count word as read.
    if (added > 0)
        level.NumTextureExtents = static_cast<uint32_t>(extents.size());
    level.TextureExtents = std::move(extents);
    if (ReportSave(outPath, SaveLevelFile(outPath, level, ops), err) != kOk)
        return kFailed;
    QTextStream& report = ReportStream(outPath, out, err);
    report << level.TextureExtents.size() << " extents read";
    if (added > 0)
        report << " (" << added << " new)";
    report << ", written to " << outPath << "\n";
    return kOk;
}

} // namespace

int Extents(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QCommandLineParser parser;
    const QCommandLineOption set("set", "Table of extents to put back.", "IN.csv");
    parser.addOption(set);
    if (!parser.parse(QStringList{"lvxtool extents"} + args))
        return UsageError(err, "extents", parser.errorText(), kExtentsUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return UsageError(err, "extents", "wrong number of arguments", kExtentsUsage);
    if (parser.isSet(set))
        return SetTable(positional.at(0), parser.value(set), positional.at(1), out, err, ops);
    LevelData level;
    if (ReportLoad(positional.at(0), ReadLevelFile(positional.at(0), level, ops), err) != kOk)
        return kFailed;
    return WriteTable(level, positional.at(1), err, ops);
}

} // namespace dov::tool
