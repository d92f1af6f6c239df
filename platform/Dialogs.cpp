#include "Dialogs.h"

#include "PlatformServices.h"
#include "UserSettings.h"

#include <QFileInfo>
#include <QStringList>

namespace dov {

QString CommonDialog::Show(bool save) {
    QString folder = InitDir;
    const QString key = "Folders/" + FolderKind;
    if (!FolderKind.isEmpty()) {
        const QString last = OpenUserSettings(services_->Drive())->value(key).toString();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            folder = last;
    }
    const QString chosen =
        services_->UserDialogs().ChooseFile({DialogTitle, Filter, DefaultExt, folder, FileName, save});
    if (!chosen.isEmpty()) {
        FileName = chosen;
        if (!FolderKind.isEmpty())
            OpenUserSettings(services_->Drive())->setValue(key, QFileInfo(chosen).absolutePath());
    }
    return chosen;
}

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return filters;
}

QString WithDefaultExt(const QString& fileName, const QString& defaultExt) {
    QString ext = defaultExt;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    if (fileName.isEmpty() || ext.isEmpty() || !QFileInfo(fileName).suffix().isEmpty() ||
        fileName.endsWith(u'/') || QFileInfo(fileName).isDir())
        return fileName;
    return fileName + u'.' + ext;
}

} // namespace dov
