/*
 * Reads CSV text from raw bytes into records handed one at a time to a handler. The bytes are
 * first brought to UTF-8, the separator is taken from the first non-empty line, and then each
 * line, or each record whose quoted fields span lines, is split into fields. Exceeding the record
 * count or record length limit ends the read with a reason and the offset reached; a handler that
 * returns false ends it with an empty reason.
 */
#include "CsvTable.h"

#include <QStringDecoder>

namespace dov::tool {

namespace {

// The text as UTF-8: a byte order mark of UTF-16 (either order) has the text converted, one of UTF-8 is
// dropped. Separators, quotes and line ends are single bytes in UTF-8, so the reader works on the bytes.
QByteArray Utf8Text(const QByteArray& bytes, QString& problem) {
    const auto starts = [&](const char* mark, int size) { return bytes.startsWith(QByteArray(mark, size)); };
    if (starts("\xEF\xBB\xBF", 3))
        return bytes.mid(3);
    const bool little = starts("\xFF\xFE", 2);
    if (!little && !starts("\xFE\xFF", 2))
        return bytes;
    // UTF-16 text after its byte order mark needs an even byte count; an odd count fails the read,
    // with no text returned.
    if (bytes.size() % 2 != 0) {
        problem = "the UTF-16 text ends in the middle of a character";
        return {};
    }
    QStringDecoder decode(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QString text = decode(QByteArrayView(bytes).sliced(2));
    return text.toUtf8();
}

// The separator of the header row: the most frequent of comma, semicolon and tab outside quotes on the
// first line that is not empty (a comma when none is there).
char DetectSeparator(const QByteArray& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == '\n' || text[i] == '\r'))
        ++i;
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    // Line ends inside quotes do not end the header line, so a quoted field that spans lines is
    // scanned as part of it.
    for (; i < text.size() && (quoted || (text[i] != '\n' && text[i] != '\r')); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
            tabs += c == '\t';
        }
    }
    // Ties go to the comma, then to the semicolon: 2 commas, 2 semicolons and no tabs give ','; 1
    // comma, 3 semicolons and 3 tabs give ';'.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

} // namespace

CsvResult ReadCsv(const QByteArray& bytes, const CsvLimits& limits, const CsvRecordHandler& handler) {
    CsvResult result;
    QString problem;
    const QByteArray text = Utf8Text(bytes, problem);
    if (!problem.isEmpty()) {
        result.Read = FileResult::Failed(problem);
        return result;
    }
    const char separator = DetectSeparator(text);
    result.Separator = separator;
    const qsizetype n = text.size();
    // Spaces, and tabs unless the tab is the separator, may follow a closing quote.
    const auto isBlank = [&](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
    int line = 1;
    qsizetype i = 0;
    CsvRecord record;
    const auto stop = [&](const QString& why) {
        result.Read = FileResult::Failed(why);
        result.BytesRead = i;
        return result;
    };
    while (i < n) {
        // An empty line: no record.
        if (text[i] == '\n' || text[i] == '\r') {
            i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            continue;
        }
        // The limit is checked before a record starts, so exactly MaxRecords records can be read;
        // empty lines never count toward it.
        if (result.Records >= limits.MaxRecords)
            return stop(QString("line %1: more than %2 rows").arg(line).arg(limits.MaxRecords));
        record.Line = line;
        record.Fields.clear();
        const qsizetype start = i;
        bool endOfRecord = false;
        while (!endOfRecord) {
            QByteArray field;
            if (i < n && text[i] == '"') {
                const int opened = line;
                ++i;
                bool closed = false;
                // The length bound is measured from the record's start, so a quoted field spanning
                // many lines is bounded too.
                while (i < n && i - start <= limits.MaxRecordBytes) {
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // Only LF advances the line count inside quotes, so a CRLF inside a field
                    // counts once and a lone CR not at all.
                    if (text[i] == '\n')
                        ++line;
                    field += text[i++];
                }
                if (i - start > limits.MaxRecordBytes)
                    return stop(QString("line %1: a row longer than %2 bytes")
                                    .arg(record.Line)
                                    .arg(limits.MaxRecordBytes));
                if (!closed)
                    return stop(QString("line %1: a quote is opened and never closed").arg(opened));
                // Blanks after the closing quote are allowed, anything else is not.
                while (i < n && isBlank(text[i]))
                    ++i;
                if (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r')
                    return stop(QString("line %1: text after a closing quote").arg(line));
            } else {
                const qsizetype from = i;
                while (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r' &&
                       i - start <= limits.MaxRecordBytes)
                    ++i;
                field = text.mid(from, i - from);
            }
            // An unquoted field stops scanning one byte past the limit, so this catches a record
            // whose running length exceeds MaxRecordBytes.
            if (i - start > limits.MaxRecordBytes)
                return stop(QString("line %1: a row longer than %2 bytes")
                                .arg(record.Line)
                                .arg(limits.MaxRecordBytes));
            record.Fields.append(QString::fromUtf8(field));
            // Text that ends right after a separator gives one last empty field: "a," yields the
            // two fields "a" and "".
            if (i >= n) {
                endOfRecord = true;
            } else if (text[i] == separator) {
                ++i;
            } else {
                // LF, CRLF or a lone CR ends the record.
                i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
                ++line;
                endOfRecord = true;
            }
        }
        ++result.Records;
        // A false return stops the read as a failure with an empty reason; this record is already
        // counted in Records.
        if (!handler(record)) {
            result.Read = FileResult::Failed({});
            result.BytesRead = i;
            return result;
        }
    }
    // On success BytesRead is the size of the UTF-8 text, which differs from the input size when a
    // byte order mark was dropped or converted.
    result.BytesRead = i;
    return result;
}

} // namespace dov::tool
