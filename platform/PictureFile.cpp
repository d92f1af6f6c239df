#include "PictureFile.h"

#include "BmpHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <climits>

namespace dov {

namespace {

QString SizeText(QSize size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// Whether a picture of size can serve the need, and why not.
FileResult CheckPictureSize(QSize size, const PictureNeed& need) {
    if (need.ExactSize.isValid() && size != need.ExactSize)
        return FileResult::Failed(QString("a tile must be %1 pixels, this picture is %2")
                                      .arg(SizeText(need.ExactSize), SizeText(size)));
    if (std::int64_t(size.width()) * size.height() > need.MaxPixels)
        return FileResult::Failed(QString("the picture is %1 pixels; at most %2 pixels are read")
                                      .arg(SizeText(size))
                                      .arg(need.MaxPixels));
    return {};
}

Picture Refused(QString why, bool notAPicture = false) {
    Picture picture;
    picture.Result = FileResult::Failed(std::move(why));
    picture.NotAPicture = notAPicture;
    return picture;
}

} // namespace

PictureNeed TilePicture() {
    PictureNeed need;
    need.ExactSize = QSize(256, 256);
    return need;
}

Picture DecodePicture(const QByteArray& bytes, const PictureNeed& need) {
    if (FileResult whole = BmpShortfall(bytes); !whole)
        return Refused(whole.reason);
    if (FileResult whole = PngShortfall(bytes); !whole)
        return Refused(whole.reason);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, need.Format);
    reader.setAutoTransform(false);
    // The header alone: a picture whose size is not known before its pixels is not decoded.
    QSize size = reader.size();
    // A bitmap stored top-down states its height as a negative number, and the reader passes it on.
    if (size.height() < 0 && size.height() > INT_MIN)
        size.setHeight(-size.height());
    if (!size.isValid() || size.isEmpty())
        return Refused(QString("cannot be read as a picture (%1)")
                           .arg(reader.errorString().isEmpty() ? "no picture size" : reader.errorString()),
                       true);
    if (FileResult fits = CheckPictureSize(size, need); !fits)
        return Refused(fits.reason);
    // Pixels the file leaves out (a run-length bitmap that skips some) are 0, never leftover memory: the
    // reader decodes into an image of its own size and format without making a new one.
    QImage image;
    if (const QImage::Format pixels = reader.imageFormat(); pixels != QImage::Format_Invalid) {
        image = QImage(size, pixels);
        if (image.isNull())
            return Refused("the picture is too large to be held in memory");
        image.fill(0);
    }
    if (!reader.read(&image) || image.isNull())
        return Refused(QString("cannot be read as a picture (%1)").arg(reader.errorString()), true);
    if (image.size() != size)
        return Refused(QString("the picture's pixels are %1, its header says %2")
                           .arg(SizeText(image.size()), SizeText(size)));
    Picture picture;
    picture.Image = std::move(image);
    picture.BitsPerPixel = BmpBitsPerPixel(bytes);
    return picture;
}

Picture ReadPicture(const QString& path, const PictureNeed& need) {
    QByteArray bytes;
    if (FileResult read = ReadRegularFile(path, bytes, kMaxPictureFileBytes); !read)
        return Refused(read.reason);
    return DecodePicture(bytes, need);
}

} // namespace dov
