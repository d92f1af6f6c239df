#pragma once
// Picture files made in memory for the tests and the fuzz seeds: a bitmap file written field by field (any
// depth, run-length included, with a colour table of a fixed pattern) and a picture as Qt's encoders
// write it.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <cstdint>

namespace dov::test {

// A bitmap file with the 40-byte information header, built field by field: rows bottom-up. Colour i of
// its table is (i, 255 - i, i / 2).
inline QByteArray BitmapFile(int width, int height, int bits, uint32_t compression, const QByteArray& pixels,
                             int colours) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const uint32_t offset = 14 + 40 + uint32_t(colours) * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + uint32_t(pixels.size())) << quint16(0) << quint16(0) << quint32(offset);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits);
    out << quint32(compression) << quint32(pixels.size()) << qint32(2835) << qint32(2835);
    out << quint32(colours) << quint32(0);
    for (int i = 0; i < colours; ++i)
        out << quint8(i) << quint8(255 - i) << quint8(i / 2) << quint8(0);
    out.writeRawData(pixels.constData(), int(pixels.size()));
    return file;
}

// image as the file Qt writes in format ("BMP", "PNG").
inline QByteArray EncodedPicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace dov::test
