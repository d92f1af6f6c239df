#include "UserSettings.h"

#include "DriveRoot.h"

#include <QFileInfo>

namespace dov {

std::unique_ptr<QSettings> OpenUserSettings(const DriveRoot& drive) {
    const QString path = QFileInfo(drive.SettingsFilePath()).absolutePath() + "/dovurered.conf";
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace dov
