#pragma once
// "-" as a file name, as Unix tools take it: standard output where a command writes one file, standard
// input where it reads a table (--set).
#include "FileIO.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <vector>

namespace dov::tool {

// Whether path names a standard stream ("-").
bool IsStandardStream(const QString& path);

// Writes bytes to the file at path through the one writer, or to standard output for "-"; a failed
// write or flush of standard output says why.
FileResult WriteOutput(const QString& path, const std::vector<uint8_t>& bytes, FileSystemOps& ops);
FileResult WriteOutput(const QString& path, const QByteArray& bytes, FileSystemOps& ops);

// Reads the whole input at path (at most maxBytes; a larger input is refused): standard input for "-",
// else the regular file through the one reader.
FileResult ReadInput(const QString& path, std::vector<uint8_t>& bytes, std::int64_t maxBytes,
                     FileSystemOps& ops);

// Where a command says what it did: standard error when its output goes to standard output, so that
// the output holds nothing else.
QTextStream& ReportStream(const QString& outPath, QTextStream& out, QTextStream& err);

} // namespace dov::tool
