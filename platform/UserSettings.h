#pragma once
// The program's own preferences beyond the settings record (recent files, last folders, the main
// window's place), kept as an INI file beside the settings record, so that they follow the drive root.
#include "FileIO.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace dov {

class DriveRoot;

// The largest preferences file that is read.
constexpr qint64 kMaxUserSettingsFileBytes = 1 << 20;

// Where the preferences file is: dovurered.conf beside the settings record.
QString UserSettingsPath(const DriveRoot& drive);

// The preferences. A file that is not a regular file, is too large or cannot be read is ignored: the
// preferences then read as empty and are not kept, so that nothing waits on the file or replaces it.
std::unique_ptr<QSettings> OpenUserSettings(const DriveRoot& drive);

// Whether the preferences file is read, and why it is ignored when not (it is a FIFO, too large,
// unreadable...); a file that does not exist yet is no failure. Checked through the one file reader.
FileResult CheckUserSettingsFile(const DriveRoot& drive);

} // namespace dov
