/*
 * Runs the file dialog control and prepares the strings its dialogs need. CommonDialog::Show picks
 * the starting folder from the user settings on the services' drive, asks the services' dialogs
 * for a file, then stores the chosen name and remembers its folder. QtNameFilters turns the
 * "Description|patterns" pairs, such as those PictureOpenFilter builds, into Qt's filter form, and
 * WithDefaultExt completes a name typed without an extension.
 */
#include "Dialogs.h"

#include "PlatformServices.h"
#include "UserSettings.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <map>

namespace dov {

QString CommonDialog::Show(bool save) {
    QString folder = InitDir;
    // The key is built even when FolderKind is empty, but it is only read or written when
    // FolderKind is set.
    const QString key = "Folders/" + FolderKind;
    if (!FolderKind.isEmpty()) {
        const QString last = OpenUserSettings(services_->Drive())->value(key).toString();
        // A remembered folder that no longer exists is ignored, so InitDir is shown instead.
        if (!last.isEmpty() && QFileInfo(last).isDir())
            folder = last;
    }
    const QString chosen =
        services_->UserDialogs().ChooseFile({DialogTitle, Filter, DefaultExt, folder, FileName, save});
    // On cancel, FileName keeps the proposed name and the settings are left untouched.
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
    // Parts are taken in pairs, and an odd last part without patterns is dropped:
    // "Bitmap|*.bmp;*.dib|All" gives only "Bitmap (*.bmp *.dib)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return filters;
}

QString PictureOpenFilter() {
    // Kinds with a name of their own and every extension their files carry; others by their extension.
    static const std::map<QString, std::pair<QString, QStringList>> kKinds = {
        {"bmp", {"Bitmap", {"bmp", "dib"}}},
        {"png", {"PNG", {"png"}}},
        {"jpeg", {"JPEG", {"jpg", "jpeg"}}},
        {"jpg", {"JPEG", {"jpg", "jpeg"}}},
        {"gif", {"GIF", {"gif"}}},
        {"pbm", {"Portable bitmap", {"pbm"}}},
        {"pgm", {"Portable graymap", {"pgm"}}},
        {"ppm", {"Portable pixmap", {"ppm"}}},
        {"xbm", {"X bitmap", {"xbm"}}},
        {"xpm", {"X pixmap", {"xpm"}}},
        {"ico", {"Icon", {"ico"}}},
        {"cur", {"Cursor", {"cur"}}},
        {"svg", {"SVG", {"svg"}}},
        {"svgz", {"Compressed SVG", {"svgz"}}},
        {"tif", {"TIFF", {"tif", "tiff"}}},
        {"tiff", {"TIFF", {"tif", "tiff"}}},
        {"webp", {"WebP", {"webp"}}},
        {"tga", {"Targa", {"tga"}}},
        {"wbmp", {"Wireless bitmap", {"wbmp"}}},
    };
    QStringList all;
    QStringList kinds;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format).toLower();
        const auto known = kKinds.find(name);
        // A format missing from the table is described by its name in upper case with a single
        // pattern: "icns" gives "ICNS|*.icns".
        const QString description = known != kKinds.end() ? known->second.first : name.toUpper();
        QStringList patterns;
        for (const QString& extension : known != kKinds.end() ? known->second.second : QStringList{name})
            patterns.append("*." + extension);
        const QString entry = description + "|" + patterns.join(';');
        // "jpeg" and "jpg", like "tif" and "tiff", build the same entry, so the second is skipped;
        // each pattern also appears only once under "Pictures".
        if (kinds.contains(entry))
            continue;
        kinds.append(entry);
        for (const QString& pattern : patterns)
            if (!all.contains(pattern))
                all.append(pattern);
    }
    return "Pictures|" + all.join(';') + "|" + kinds.join('|') + "|All files|*";
}

QString WithDefaultExt(const QString& fileName, const QString& defaultExt) {
    QString ext = defaultExt;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    // A name that already has a suffix, ends in a slash or names an existing folder comes back
    // unchanged; "level" with ".lvl" gives "level.lvl".
    if (fileName.isEmpty() || ext.isEmpty() || !QFileInfo(fileName).suffix().isEmpty() ||
        fileName.endsWith(u'/') || QFileInfo(fileName).isDir())
        return fileName;
    return fileName + u'.' + ext;
}

} // namespace dov
