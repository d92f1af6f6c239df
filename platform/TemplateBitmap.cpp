/*
 * Makes the built-in template as an image and as bitmap bytes, checks a file through the picture
 * decoder limited to bitmaps, finds an installed copy and writes the built-in one whole or not at
 * all.
 */
#include "TemplateBitmap.h"

#include "LevelData.h"
#include "PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dov {

QImage TemplateBitmapImage() {
    QImage image(kTileSize, kTileSize, QImage::Format_Indexed8);
    // Entry i is grey level i, so each pixel's index is also its grey.
    QList<QRgb> greys;
    for (int i = 0; i < 256; ++i)
        greys.append(qRgb(i, i, i));
    image.setColorTable(greys);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = static_cast<uchar>(x);
    }
    return image;
}

QByteArray TemplateBitmapFile() {
    // Qt writes an indexed image as an 8-bit bitmap file with its colour table.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TemplateBitmapImage().save(&buffer, "BMP");
    return bytes;
}

FileResult CheckTemplateFile(const QString& path) {
    PictureNeed need;
    need.Format = "BMP";
    const Picture picture = ReadPicture(path, need);
    if (!picture)
        return picture.Result;
    // The header's bit count and the decoded format must both say 8 bits with a colour table.
    if (picture.BitsPerPixel != 8 || picture.Image.format() != QImage::Format_Indexed8 ||
        picture.Image.colorTable().isEmpty())
        return FileResult::Failed("it is not a bitmap of 8 bits per pixel");
    return {};
}

QString InstalledTemplatePath() {
    const QString name = QStringLiteral("dovurered/template.bmp");
    // Without an application object there is no program folder, so only the system's data folders
    // are searched.
    if (QCoreApplication::instance()) {
        const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + name);
        if (QFileInfo(beside).isFile())
            return beside;
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
}

FileResult WriteBuiltInTemplate(const QString& path, FileSystemOps& ops) {
    return WriteFileAtomically(path, TemplateBitmapFile(), ops);
}

} // namespace dov
