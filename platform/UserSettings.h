#pragma once
// The program's own preferences beyond the settings record (recent files, last folders, the main
// window's place), kept as an INI file beside the settings record, so that they follow the drive root.
#include <QSettings>
#include <memory>

namespace dov {

class DriveRoot;

std::unique_ptr<QSettings> OpenUserSettings(const DriveRoot& drive);

} // namespace dov
