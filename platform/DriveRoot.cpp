/*
 * Places the program's drive root and maps its fixed Windows-style paths under it. EnsureDriveRoot
 * then makes the fixed folders there and, if none exists, a template bitmap.
 */
#include "DriveRoot.h"

#include "FileIO.h"
#include "TemplateBitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dov {

DriveRoot::DriveRoot(const QString& folder)
    : root_(folder.isEmpty()
                ? QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/c")
                : QDir::cleanPath(folder)) {}

QString DriveRoot::MapDrivePath(const QString& drivePath) const {
    QString relative = drivePath;
    relative.replace(u'\\', u'/');
    // Only a letter followed by a colon counts as a drive: "c:\\vale\\data" becomes "vale/data"
    // under the root, and "c:\\" maps to the root itself.
    if (relative.size() >= 2 && relative[1] == u':' && relative[0].isLetter())
        relative.remove(0, 2);
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return relative.isEmpty() ? root_ : QDir::cleanPath(root_ + u'/' + relative);
}

QString DriveRoot::SettingsFilePath() const {
    return MapDrivePath(QStringLiteral("c:\\windows\\system\\vazudu.ini"));
}
QString DriveRoot::TemplateBitmapPath() const {
    return MapDrivePath(QStringLiteral("c:\\template.bmp"));
}
QString DriveRoot::LevelFolderPath() const {
    return MapDrivePath(QStringLiteral("c:\\vale\\data"));
}

bool DriveRoot::EnsureDriveRoot(FileSystemOps& ops, const QString& installedTemplate) const {
    const QDir root(root_);
    // mkpath also creates the missing parents, the root among them.
    for (const QString& folder : {QFileInfo(SettingsFilePath()).absolutePath(), LevelFolderPath()})
        if (!root.mkpath(folder))
            return false;
    if (QFileInfo::exists(TemplateBitmapPath()))
        return true;
    QByteArray installed;
    // The installed template is copied only when it is named, can serve and reads within
    // kMaxInstalledTemplateBytes; failing any step falls back to the built-in template.
    if (!installedTemplate.isEmpty() && TemplateFileServes(installedTemplate) &&
        ReadRegularFile(installedTemplate, installed, kMaxInstalledTemplateBytes) &&
        WriteFileAtomically(TemplateBitmapPath(), installed, ops))
        return true;
    return WriteBuiltInTemplate(TemplateBitmapPath(), ops).ok;
}

} // namespace dov
