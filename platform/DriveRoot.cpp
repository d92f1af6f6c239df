#include "DriveRoot.h"

#include "FileIO.h"
#include "TemplateBitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dov {
namespace {

QString& OverriddenRoot() {
    static QString root;
    return root;
}

} // namespace

void SetDriveRoot(const QString& folder) {
    OverriddenRoot() = QDir::cleanPath(folder);
}

QString RootPath() {
    if (!OverriddenRoot().isEmpty())
        return OverriddenRoot();
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/c");
}

QString MapDrivePath(const QString& drivePath) {
    QString relative = drivePath;
    relative.replace(u'\\', u'/');
    if (relative.size() >= 2 && relative[1] == u':' && relative[0].isLetter())
        relative.remove(0, 2);
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return relative.isEmpty() ? RootPath() : QDir::cleanPath(RootPath() + u'/' + relative);
}

QString SettingsFilePath() {
    return MapDrivePath(QStringLiteral("c:\\windows\\system\\vazudu.ini"));
}
QString TemplateBitmapPath() {
    return MapDrivePath(QStringLiteral("c:\\template.bmp"));
}
QString LevelFolderPath() {
    return MapDrivePath(QStringLiteral("c:\\vale\\data"));
}

bool EnsureDriveRoot(FileSystemOps& ops) {
    const QDir root(RootPath());
    for (const QString& folder : {QFileInfo(SettingsFilePath()).absolutePath(), LevelFolderPath()})
        if (!root.mkpath(folder))
            return false;
    if (QFileInfo::exists(TemplateBitmapPath()))
        return true;
    return WriteBuiltInTemplate(TemplateBitmapPath(), ops);
}

} // namespace dov
