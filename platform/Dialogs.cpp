#include "Dialogs.h"

#include "QtDialogs.h"
#include "UserSettings.h"

#include <QFileInfo>
#include <QStringList>

namespace dov {
namespace {

Dialogs* installed = nullptr;

} // namespace

Dialogs& ActiveDialogs() {
    static QtDialogs real;
    return installed ? *installed : real;
}

Dialogs* InstallDialogs(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

void MsgBox(const QString& text) {
    ActiveDialogs().ShowMessage(text);
}

QString CommonDialog::Show(bool save) {
    QString folder = InitDir;
    const QString key = "Folders/" + FolderKind;
    if (!FolderKind.isEmpty()) {
        const QString last = OpenUserSettings()->value(key).toString();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            folder = last;
    }
    const QString chosen =
        ActiveDialogs().ChooseFile({DialogTitle, Filter, DefaultExt, folder, FileName, save});
    if (!chosen.isEmpty()) {
        FileName = chosen;
        if (!FolderKind.isEmpty())
            OpenUserSettings()->setValue(key, QFileInfo(chosen).absolutePath());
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
