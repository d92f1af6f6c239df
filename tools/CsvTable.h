#pragma once
// Comma-separated tables as spreadsheets write them: fields separated by commas, optionally in double
// quotes (a doubled quote inside stands for one), records ended by LF or CRLF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace dov::tool {

struct CsvRecord {
    int Line = 0; // 1-based line of the file where the record starts
    QStringList Fields;
};

struct CsvTable {
    bool Ok = false;
    QString Message; // what is wrong and on which line, when not Ok
    std::vector<CsvRecord> Records;
};

// Parses UTF-8 text (a leading byte order mark is skipped). Empty lines are no records. A quoted field may
// hold commas and line breaks; text between a closing quote and the next comma, and a quote that is never
// closed, are errors.
CsvTable ParseCsv(const QByteArray& text);

} // namespace dov::tool
