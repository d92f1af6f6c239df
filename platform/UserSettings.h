#pragma once
// The program's own preferences beyond the settings record (recent files, last folders, the main
// window's place), kept as an INI file beside the settings record, so that they follow the drive root.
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

// Why the preferences file is ignored (it is a FIFO, too large, unreadable...); empty when it is read or
// does not exist yet. Checked through the one file reader.
QString UserSettingsProblem(const DriveRoot& drive);

} // namespace dov
