// The one picture decoder: cut, offset and oversized bitmaps and PNGs are refused on their headers before
// any pixel is decoded; whole pictures of every bitmap kind decode; pixels a file leaves out are 0.
#include "PictureFile.h"

#include "PictureBytes.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dov {
namespace {

using test::BitmapFile;
using test::EncodedPicture;

// Each of the 256 table colours differs in red, and the index at (x, y) is x + 3y wrapped to a
// byte, so a decoded picture compares equal only if every pixel and table entry came through.
QImage Indexed(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, 255 - i, i / 3));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar(x + 3 * y);
    return image;
}

// The CRC-32 that PNG chunks carry: start from all ones, for each bit shift right and XOR the
// polynomial when the low bit was set (0u - 1 gives the all-ones mask), and invert at the end.
uint32_t Crc32(const QByteArray& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header says width x height, 8-bit grey, with a token of pixel data: enough for the header.
QByteArray PngHeaderOnly(int width, int height) {
    // The fixed eight-byte PNG signature every PNG file starts with.
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    // Each chunk is the data length, the type and data, then the CRC of type plus data;
    // QDataStream writes the integers big-endian by default, as PNG needs.
    const auto chunk = [&](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type) + data;
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s << quint32(data.size());
        s.writeRawData(body.constData(), int(body.size()));
        s << Crc32(body);
        file += out;
    };
    QByteArray header;
    QDataStream h(&header, QIODevice::WriteOnly);
    // IHDR body: width, height, bit depth 8, colour type 0 for grey, then compression, filter and
    // interlace methods of 0.
    h << quint32(width) << quint32(height) << quint8(8) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", header);
    chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk("IEND", QByteArray());
    return file;
}

TEST(PictureFile, RefusesOnTheHeaderAndDecodesWholePictures) {
    const QString cut = "the bitmap file is cut short";
    // The same picture as an 8-bit and as a 24-bit bitmap, so cuts can be tested on both row
    // layouts.
    const QByteArray eight = EncodedPicture(Indexed(256, 256), "BMP");
    const QByteArray rgb = EncodedPicture(Indexed(256, 256).convertToFormat(QImage::Format_RGB888), "BMP");
    QByteArray farOffset = eight;
    // Offset 10 of a bitmap file header holds where the pixel data starts; these four bytes
    // replace it with the value the case name gives.
    farOffset.replace(10, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));
    // Run-length data: 4 rows of 4 pixels; a run, the end of a line, a move, a literal run, the end.
    const QByteArray rle8("\x04\x07\x00\x00\x00\x02\x01\x01\x02\x09\x00\x00\x00\x04\x01\x02\x03\x04\x00\x01",
                          20);
    const QByteArray rle4("\x04\x12\x00\x00\x00\x03\x12\x30\x00\x00\x04\x45\x00\x01", 14);
    const QByteArray png = EncodedPicture(Indexed(256, 256), "PNG");
    // A default need, used for cases refused only for cut data or the pixel limit; tile adds the
    // 256 x 256 size rule.
    PictureNeed any;
    const PictureNeed tile = TilePicture();
    const struct {
        const char* name;
        QByteArray bytes;
        PictureNeed need;
        QString reason; // empty: decoded
    } cases[] = {
        {"8-bit tile", eight, tile, ""},
        {"8-bit, one row short", eight.chopped(256), tile, cut},
        {"24-bit, cut inside the last row", rgb.chopped(100), tile, cut},
        {"pixel offset 0x7FFFFFF0", farOffset, tile, cut},
        {"1-bit", BitmapFile(8, 2, 1, 0, QByteArray("\xAA\0\0\0\x55\0\0\0", 8), 2), any, ""},
        {"4-bit", BitmapFile(2, 2, 4, 0, QByteArray("\x12\0\0\0\x34\0\0\0", 8), 16), any, ""},
        {"16-bit", BitmapFile(2, 1, 16, 0, QByteArray("\x1f\x00\xe0\x03", 4), 0), any, ""},
        {"32-bit", BitmapFile(1, 1, 32, 0, QByteArray("\x01\x02\x03\x00", 4), 0), any, ""},
        {"run-length 8-bit", BitmapFile(4, 4, 8, 1, rle8, 256), any, ""},
        {"run-length 8-bit without its end", BitmapFile(4, 4, 8, 1, rle8.chopped(2), 256), any, cut},
        {"run-length 8-bit, literal run past the end",
         BitmapFile(4, 4, 8, 1, rle8.left(12) + QByteArray("\x00\x09\x01", 3), 256), any, cut},
        {"run-length 4-bit", BitmapFile(4, 3, 4, 2, rle4, 16), any, ""},
        {"run-length 4-bit without its end", BitmapFile(4, 3, 4, 2, rle4.chopped(4), 16), any, cut},
        {"bitmap of 255 x 256 as a tile", EncodedPicture(Indexed(255, 256), "BMP"), tile,
         "a tile must be 256 x 256 pixels, this picture is 255 x 256"},
        {"PNG tile", png, tile, ""},
        {"PNG cut short", png.chopped(30), tile, "the PNG file is cut short"},
        {"PNG of 256 x 255 as a tile", EncodedPicture(Indexed(256, 255), "PNG"), tile,
         "a tile must be 256 x 256 pixels, this picture is 256 x 255"},
        {"PNG of 16384 x 16384", PngHeaderOnly(16384, 16384), any,
         "the picture is 16384 x 16384 pixels; at most 33554432 pixels are read"},
        {"PNG of 16384 x 16384 as a tile", PngHeaderOnly(16384, 16384), tile,
         "a tile must be 256 x 256 pixels, this picture is 16384 x 16384"},
    };
    // For each case the reason alone decides the rest: empty means a non-null image and a true
    // Result, any reason means a null image; a refused file is still recognised as a picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = DecodePicture(c.bytes, c.need);
        EXPECT_EQ(picture.Result.reason, c.reason);
        EXPECT_EQ(picture.Image.isNull(), !c.reason.isEmpty());
        EXPECT_EQ(bool(picture.Result), c.reason.isEmpty());
        EXPECT_FALSE(picture.NotAPicture);
    }
    // Text that is no picture format at all is reported as NotAPicture, unlike a refused picture.
    const Picture garbage = DecodePicture("JASC-PAL\r\n0100\r\n");
    EXPECT_TRUE(garbage.NotAPicture);
    EXPECT_TRUE(garbage.Image.isNull());
}

TEST(PictureFile, PixelsComeFromTheFileAndNowhereElse) {
    const Picture eight = DecodePicture(EncodedPicture(Indexed(256, 256), "BMP"), TilePicture());
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight.BitsPerPixel, 8);
    EXPECT_EQ(eight.Image.convertToFormat(QImage::Format_RGB32),
              Indexed(256, 256).convertToFormat(QImage::Format_RGB32));
    // The run-length picture moves past pixels: those are 0 (the first colour), whatever memory held.
    const QByteArray rle8("\x04\x07\x00\x00\x00\x02\x01\x01\x02\x09\x00\x00\x00\x04\x01\x02\x03\x04\x00\x01",
                          20);
    // Three decodes in a row, each of which must give 0 for the skipped pixels, not only the
    // first.
    for (int round = 0; round < 3; ++round) {
        const Picture picture = DecodePicture(BitmapFile(4, 4, 8, 1, rle8, 256));
        ASSERT_TRUE(picture) << picture.Result.reason.toStdString();
        // Converted to 8-bit indexes so pixelIndex reads table positions, whatever format the
        // decoder gave.
        const QImage image = picture.Image.convertToFormat(QImage::Format_Indexed8);
        // Rows are stored bottom-up: the file's first row is the picture's last.
        EXPECT_EQ(image.pixelIndex(0, 3), 7);
        EXPECT_EQ(image.pixelIndex(0, 2), 0) << "skipped by the move";
        EXPECT_EQ(image.pixelIndex(1, 1), 9);
        EXPECT_EQ(image.pixelIndex(0, 1), 0) << "skipped by the move";
        EXPECT_EQ(image.pixelIndex(3, 0), 4);
    }
}

TEST(PictureFile, FilesThatAreNoRegularFilesAreRefusedAtOnce) {
    QTemporaryDir dir;
    // mkfifo makes a named pipe, a path that exists but holds no regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.png")).constData(), 0600), 0);
    // A link named loop.bmp whose target is loop.bmp in the same folder, so following it points
    // back at itself.
    ASSERT_TRUE(QFile::link("loop.bmp", dir.filePath("loop.bmp")));
    const struct {
        QString path;
        QString reason;
    } cases[] = {{dir.filePath("fifo.png"), "it is a FIFO, not a regular file"},
                 {dir.path(), "it is a folder, not a file"},
                 {"/dev/zero", "it is a device, not a regular file"},
                 {dir.filePath("loop.bmp"), "Too many levels of symbolic links"}};
    // A bitmap under a PNG's name is read as what it is.
    const QString misnamed = dir.filePath("tile.png");
    QFile file(misnamed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(EncodedPicture(Indexed(256, 256), "BMP")) > 0);
    file.close();
    // ReadPicture goes by the content, not the name: the bitmap under a .png name still decodes
    // with 8 bits per pixel.
    const Picture bitmap = ReadPicture(misnamed, TilePicture());
    EXPECT_TRUE(bitmap) << bitmap.Result.reason.toStdString();
    EXPECT_EQ(bitmap.BitsPerPixel, 8);
    for (const auto& c : cases) {
        // Each special path is refused with the reason its case gives and no image.
        const Picture picture = ReadPicture(c.path);
        EXPECT_EQ(picture.Result.reason, c.reason) << c.path.toStdString();
        EXPECT_TRUE(picture.Image.isNull());
    }
}

} // namespace
} // namespace dov
