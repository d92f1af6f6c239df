#include "UserSettings.h"

#include "DriveRoot.h"
#include "FileIO.h"

#include <QFileInfo>

namespace dov {

QString UserSettingsPath(const DriveRoot& drive) {
    return QFileInfo(drive.SettingsFilePath()).absolutePath() + "/dovurered.conf";
}

FileResult CheckUserSettingsFile(const DriveRoot& drive) {
    // The file is read through the one reader, which refuses anything but a regular file within the bound
    // without waiting; only a file that does not exist yet is no problem.
    const QString path = UserSettingsPath(drive);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QByteArray bytes;
    return ReadRegularFile(path, bytes, kMaxUserSettingsFileBytes);
}

std::unique_ptr<QSettings> OpenUserSettings(const DriveRoot& drive) {
    if (!CheckUserSettingsFile(drive))
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    return std::make_unique<QSettings>(UserSettingsPath(drive), QSettings::IniFormat);
}

} // namespace dov
