#pragma once
// Tables as spreadsheets write them: fields separated by commas, semicolons or tabs (whichever the header
// row uses), optionally in double quotes (a doubled quote inside stands for one), records ended by LF, CRLF
// or CR; UTF-8 with or without a byte order mark, or UTF-16 with one. Records are handed over one at a
// time, so that a table takes no more memory than its own bytes, and reading stops at the first record
// past a limit.
#include "FileIO.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace dov::tool {

struct CsvRecord {
    int Line = 0; // 1-based line of the file where the record starts
    QStringList Fields;
};

struct CsvLimits {
    std::int64_t MaxRecords = INT32_MAX; // records, the header row included
    qsizetype MaxRecordBytes = 1024;     // bytes of one record (in UTF-8), its line end left out
};

struct CsvResult {
    // Whether the whole table was read: a failure says what is wrong and on which line when the table
    // itself is bad, and nothing when the handler stopped the reading (the caller has said why).
    FileResult Read;
    std::int64_t Records = 0; // records handed over
    qsizetype BytesRead = 0;  // how far into the (UTF-8) text reading went
    char Separator = ',';
};

// Called for each record; false stops the reading (the caller has said why).
using CsvRecordHandler = std::function<bool(const CsvRecord&)>;

// Reads the table in bytes. Empty lines are no records. A quoted field may hold separators and line breaks;
// text between a closing quote and the next separator, a quote that is never closed, a record longer than
// limits.MaxRecordBytes and records past limits.MaxRecords are errors naming their line.
CsvResult ReadCsv(const QByteArray& bytes, const CsvLimits& limits, const CsvRecordHandler& handler);

} // namespace dov::tool
