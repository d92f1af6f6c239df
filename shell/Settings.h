#pragma once
// The settings record: the registry's six triples (top, left, open flag) as 36 raw bytes, little-endian
// signed 16-bit values, at the start of the settings file.
#include "FileIO.h"
#include "WindowRegistry.h"

#include <QByteArray>
#include <QString>

namespace dov {

constexpr int kSettingsRecordBytes = 36;

// Decodes the record from the start of a file's bytes. A file shorter than the record reads as all
// zeros (every window at the top-left corner, closed).
WindowPlaces DecodeSettingsRecord(const QByteArray& bytes);
// The 36 bytes of the record.
QByteArray EncodeSettingsRecord(const WindowPlaces& places);

// The settings file is the record and whatever a user put after it; a larger file is not read.
constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Reads the record into the registry; a missing file is created empty. On an error (the file is no regular
// file, too large or unreadable) the record keeps what it held and the result says why.
FileResult ReadSettings(WindowRegistry& registry, const QString& path);
// Writes the registry's record over the first 36 bytes of the file, keeping any later bytes. On failure
// the old file is untouched and the result says why.
FileResult WriteSettings(const WindowRegistry& registry, const QString& path,
                         FileSystemOps& ops = SystemFileOps());

} // namespace dov
