// Bitmaps and contexts: descriptions, whole-bitmap pixel transfers, colour tables, single pixels,
// loading bitmap files, handle bookkeeping and bad handles.
#include "BmpHeader.h"
#include "GdiFixture.h"

#include <QDataStream>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace dov {
namespace {

using GdiBitmap = GdiTest;

// At 256 pixels wide a row is already even, so bmWidthBytes equals the width. GetObjectA returns
// the full size of BITMAP on success.
TEST_F(GdiBitmap, TileSizedBitsRoundTripTopRowFirst) {
    const Context tile = Indexed(256, 256);
    BITMAP description;
    ASSERT_EQ(gdi.GetObjectA(tile.bitmap, sizeof description, &description),
              static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmWidth, 256);
    EXPECT_EQ(description.bmHeight, 256);
    EXPECT_EQ(description.bmBitsPixel, 8);
    EXPECT_EQ(description.bmWidthBytes, 256);

    std::vector<uint8_t> bytes(256 * 256);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256 * 13);
    // Both transfers return the byte count they moved: 256 * 256 = 65536.
    ASSERT_EQ(gdi.SetBitmapBits(tile.bitmap, 65536, bytes.data()), 65536);
    std::vector<uint8_t> back(bytes.size());
    ASSERT_EQ(gdi.GetBitmapBits(tile.bitmap, 65536, back.data()), 65536);
    EXPECT_EQ(back, bytes);
    // Byte y * 256 + x is pixel (x, y): rows run from the top, pixels from the left.
    EXPECT_EQ(IndexAt(tile, 3, 1), bytes[256 + 3]);
    EXPECT_EQ(IndexAt(tile, 0, 255), bytes[255 * 256]);
}

TEST_F(GdiBitmap, RowsOfOtherWidthsArePaddedToEvenBytes) {
    const Context odd = Indexed(3, 2);
    // A 3-pixel row is padded to 4 bytes. Byte 3 is padding, so pixel (0, 1) is byte 4, which
    // holds 4.
    EXPECT_EQ(Row(odd), 4);
    const uint8_t pixels[8] = {1, 2, 3, 0, 4, 5, 6, 0};
    EXPECT_EQ(gdi.SetBitmapBits(odd.bitmap, 8, pixels), 8);
    EXPECT_EQ(IndexAt(odd, 0, 1), 4);
    uint8_t back[8] = {};
    EXPECT_EQ(gdi.GetBitmapBits(odd.bitmap, 8, back), 8);
    EXPECT_TRUE(std::equal(back, back + 8, pixels));

    const Context rgb = Rgb(2, 1);
    // An RGB pixel takes 4 bytes, so 2 pixels make an 8-byte row.
    EXPECT_EQ(Row(rgb), 8);
    const uint8_t bgr[8] = {30, 20, 10, 0, 3, 2, 1, 0}; // blue, green, red, unused per pixel
    EXPECT_EQ(gdi.SetBitmapBits(rgb.bitmap, 8, bgr), 8);
    // Bytes are stored blue, green, red, so {30, 20, 10} reads as RGB(10, 20, 30).
    EXPECT_EQ(gdi.GetPixel(rgb.dc, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(gdi.GetPixel(rgb.dc, 1, 0), RGB(1, 2, 3));
}

TEST_F(GdiBitmap, ShortBufferMovesOnlyItsBytes) {
    // The bitmap starts filled with index 9. Five bytes cover row 0 and only pixel (0, 1), so (1,
    // 1) keeps its 9.
    const Context tile = Indexed(4, 2, 9);
    const uint8_t five[5] = {1, 1, 1, 1, 1};
    EXPECT_EQ(gdi.SetBitmapBits(tile.bitmap, 5, five), 5);
    EXPECT_EQ(IndexAt(tile, 0, 1), 1);
    EXPECT_EQ(IndexAt(tile, 1, 1), 9);
    uint8_t three[3] = {};
    EXPECT_EQ(gdi.GetBitmapBits(tile.bitmap, 3, three), 3);
}

// Rows from a given one on: the rows above keep their pixels, and rows past the bottom are not written.
TEST_F(GdiBitmap, RowsFromAGivenRowLeaveTheOthersAlone) {
    // SetBitmapRows writes count bytes starting at firstRow's first byte and stops at the bitmap's
    // end, returning how many it wrote. From row 2, only 4 of the 8 bytes fit. A start of 3 or -1
    // lies outside the 3 rows and writes nothing.
    const struct {
        int firstRow;
        int count;
        int written;
        std::vector<uint8_t> after; // the 4 x 3 bitmap's indices, top row first
    } cases[] = {
        {1, 4, 4, {9, 9, 9, 9, 1, 2, 3, 4, 9, 9, 9, 9}}, {1, 6, 6, {9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 9, 9}},
        {2, 8, 4, {9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3, 4}}, {3, 4, 0, std::vector<uint8_t>(12, 9)},
        {-1, 4, 0, std::vector<uint8_t>(12, 9)},
    };
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const auto& c : cases) {
        const Context tile = Indexed(4, 3, 9);
        EXPECT_EQ(gdi.SetBitmapRows(tile.bitmap, c.firstRow, c.count, bytes), c.written) << c.firstRow;
        std::vector<uint8_t> after(12);
        ASSERT_EQ(gdi.GetBitmapBits(tile.bitmap, 12, after.data()), 12);
        EXPECT_EQ(after, c.after) << "from row " << c.firstRow << ", " << c.count << " bytes";
    }
}

TEST_F(GdiBitmap, ColourTableChangesTheColoursNotTheIndices) {
    const Context tile = Indexed(2, 1, 7);
    const RGBQUAD entries[2] = {{10, 20, 30, 0}, {1, 2, 3, 0}}; // blue, green, red, unused
    // Entries go in from index 7 in blue, green, red order, so index 7 shows RGB(30, 20, 10) while
    // the stored index stays 7.
    EXPECT_EQ(gdi.SetDIBColorTable(tile.dc, 7, 2, entries), 2);
    EXPECT_EQ(gdi.GetPixel(tile.dc, 0, 0), RGB(30, 20, 10));
    EXPECT_EQ(IndexAt(tile, 0, 0), 7);
    const Context shown = Rgb(2, 1);
    // Copying into an RGB destination turns each index into its table colour.
    gdi.BitBlt(shown.dc, 0, 0, 2, 1, tile.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(gdi.GetPixel(shown.dc, 1, 0), RGB(30, 20, 10));

    RGBQUAD read[2];
    EXPECT_EQ(gdi.GetDIBColorTable(tile.dc, 7, 2, read), 2);
    EXPECT_EQ(read[1].rgbBlue, 1);
    EXPECT_EQ(read[1].rgbRed, 3);
    // Entries 250 to 255 are the only ones left, so just 6 of the 10 are set.
    EXPECT_EQ(gdi.SetDIBColorTable(tile.dc, 250, 10, std::vector<RGBQUAD>(10).data()), 6)
        << "stops at entry 255";
    EXPECT_EQ(gdi.SetDIBColorTable(shown.dc, 0, 1, entries), 0) << "an RGB bitmap has no colour table";
}

TEST_F(GdiBitmap, CompatibleBitmapsTakeTheFormatOfTheContext) {
    const Context tile = Indexed(1, 1);
    // A compatible bitmap of an 8-bit context copies its depth and its colour table, including
    // entry 3 set here. With context 0, the bitmap is 32-bit.
    SetEntry(tile, 3, 9, 8, 7);
    const Context copy = Keep(gdi.CreateCompatibleBitmap(tile.dc, 5, 6));
    BITMAP description;
    gdi.GetObjectA(copy.bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 8);
    EXPECT_EQ(description.bmWidth, 5);
    EXPECT_EQ(description.bmHeight, 6);
    EXPECT_EQ(gdi.BitmapImage(copy.bitmap).color(3), qRgb(9, 8, 7));
    const Context screen = Keep(gdi.CreateCompatibleBitmap(0, 5, 6));
    gdi.GetObjectA(screen.bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 32);
}

TEST_F(GdiBitmap, PixelsByColourAndByIndex) {
    const Context tile = Indexed(2, 1);
    SetEntry(tile, 20, 100, 0, 0);
    SetEntry(tile, 21, 100, 0, 0); // the same colour twice, as level palettes often hold
    // Entries 20 and 21 are equally near RGB(101, 0, 0), and the lower index wins. SetPixel
    // returns the colour actually stored, RGB(100, 0, 0).
    EXPECT_EQ(gdi.SetPixel(tile.dc, 0, 0, RGB(101, 0, 0)), RGB(100, 0, 0));
    EXPECT_EQ(IndexAt(tile, 0, 0), 20) << "nearest colour, lowest index";
    EXPECT_TRUE(gdi.SetPixelIndex(tile.dc, 1, 0, 21));
    EXPECT_EQ(IndexAt(tile, 1, 0), 21);
    // Coordinates outside the bitmap give CLR_INVALID, and index 256 does not fit in 8 bits.
    EXPECT_EQ(gdi.SetPixel(tile.dc, 2, 0, RGB(1, 1, 1)), CLR_INVALID);
    EXPECT_EQ(gdi.GetPixel(tile.dc, 0, -1), CLR_INVALID);
    EXPECT_FALSE(gdi.SetPixelIndex(tile.dc, 0, 0, 256));
}

TEST_F(GdiBitmap, SelectingAndDeletingKeepTheBooks) {
    // LiveGdiHandles counts live contexts and bitmaps together. SelectObject returns the bitmap it
    // replaces, and a selected bitmap cannot be deleted.
    const int before = gdi.LiveGdiHandles();
    const HDC dc = gdi.CreateCompatibleDC(0);
    const HBITMAP first = gdi.CreateCompatibleBitmap(0, 2, 2);
    const HBITMAP second = gdi.CreateCompatibleBitmap(0, 2, 2);
    EXPECT_EQ(gdi.LiveGdiHandles(), before + 3);
    EXPECT_EQ(gdi.SelectObject(dc, first), 0) << "nothing was selected before";
    EXPECT_EQ(gdi.SelectObject(dc, second), first);
    EXPECT_TRUE(gdi.DeleteObject(first)) << "no longer selected";
    EXPECT_FALSE(gdi.DeleteObject(second)) << "still selected";

    // A bitmap lives in one context at a time: the other context refuses it and so keeps nothing.
    const HDC other = gdi.CreateCompatibleDC(dc);
    const HBITMAP third = gdi.CreateCompatibleBitmap(other, 2, 2);
    gdi.SelectObject(other, second);
    EXPECT_EQ(gdi.SelectObject(other, third), 0);

    // Deleting the context releases its selected bitmap, so second can be deleted next.
    EXPECT_TRUE(gdi.DeleteDC(dc));
    EXPECT_TRUE(gdi.DeleteObject(second)) << "freed with its context";
    EXPECT_TRUE(gdi.DeleteDC(other));
    EXPECT_TRUE(gdi.DeleteObject(third));
    EXPECT_EQ(gdi.LiveGdiHandles(), before);
}

TEST_F(GdiBitmap, BadHandlesFailQuietly) {
    const Context tile = Indexed(2, 2);
    const HDC gone = gdi.CreateCompatibleDC(0);
    gdi.DeleteDC(gone);
    BITMAP description;
    uint8_t bytes[4] = {};
    // Each call passes a wrong kind of handle, a deleted or unknown handle, or a bad size or
    // argument. Every one must report failure.
    const std::vector<std::pair<std::string, std::function<bool()>>> failures = {
        {"copy from no context", [&] { return gdi.BitBlt(tile.dc, 0, 0, 1, 1, 0, 0, 0, SRCCOPY); }},
        {"copy into a deleted context", [&] { return gdi.BitBlt(gone, 0, 0, 1, 1, tile.dc, 0, 0, SRCCOPY); }},
        {"copy from a bitmap handle",
         [&] { return gdi.BitBlt(tile.dc, 0, 0, 1, 1, tile.bitmap, 0, 0, SRCCOPY); }},
        {"unknown raster operation",
         [&] { return gdi.BitBlt(tile.dc, 0, 0, 1, 1, tile.dc, 0, 0, 0x00660046); }},
        {"stretch from nothing",
         [&] { return gdi.StretchBlt(tile.dc, 0, 0, 2, 2, tile.dc, 0, 0, 0, 1, SRCCOPY); }},
        {"negative size", [&] { return gdi.BitBlt(tile.dc, 0, 0, -1, 1, tile.dc, 0, 0, SRCCOPY); }},
        {"select into a bitmap", [&] { return gdi.SelectObject(tile.bitmap, tile.bitmap) != 0; }},
        {"select a context", [&] { return gdi.SelectObject(tile.dc, tile.dc) != 0; }},
        {"select into a deleted context", [&] { return gdi.SelectObject(gone, tile.bitmap) != 0; }},
        {"delete a context twice", [&] { return gdi.DeleteDC(gone); }},
        {"delete a bitmap as a context", [&] { return gdi.DeleteDC(tile.bitmap); }},
        {"delete a context as an object", [&] { return gdi.DeleteObject(tile.dc); }},
        {"delete handle 0", [&] { return gdi.DeleteObject(0) || gdi.DeleteDC(0); }},
        {"describe a context",
         [&] { return gdi.GetObjectA(tile.dc, sizeof description, &description) != 0; }},
        {"describe into a short buffer", [&] { return gdi.GetObjectA(tile.bitmap, 4, &description) != 0; }},
        {"bits of a context", [&] { return gdi.GetBitmapBits(tile.dc, 4, bytes) != 0; }},
        {"bits into a negative handle", [&] { return gdi.SetBitmapBits(-7, 4, bytes) != 0; }},
        {"colour table of handle 0", [&] { return gdi.SetDIBColorTable(0, 0, 1, nullptr) != 0; }},
        {"pixel of a deleted context", [&] { return gdi.SetPixel(gone, 0, 0, 0) != CLR_INVALID; }},
        {"context from a bitmap", [&] { return gdi.CreateCompatibleDC(tile.bitmap) != 0; }},
        {"bitmap of no size", [&] { return gdi.CreateCompatibleBitmap(0, 0, 5) != 0; }},
        {"bitmap from an unknown context", [&] { return gdi.CreateCompatibleBitmap(123456789, 5, 5) != 0; }},
        {"image of an unknown handle", [&] { return !gdi.BitmapImage(123456789).isNull(); }},
    };
    // The count is taken after the setup handles exist, so it shows that none of the failing calls
    // leaves a handle behind.
    const int before = gdi.LiveGdiHandles();
    for (const auto& [name, call] : failures)
        EXPECT_FALSE(call()) << name;
    EXPECT_EQ(gdi.LiveGdiHandles(), before);
}

// An 8-bit bitmap file stored top-down (negative height), built here field by field.
QByteArray TopDownBitmap8(int width, int height, const std::vector<uint8_t>& rows, const QList<QRgb>& table) {
    // Rows are padded to a multiple of 4 bytes, so a width of 3 becomes 4. The file header is 14
    // bytes and the information header 40.
    const int rowBytes = (width + 3) / 4 * 4;
    const int tableBytes = static_cast<int>(table.size()) * 4;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);                                // type
    out << quint32(14 + 40 + tableBytes + rowBytes * height); // file size
    out << quint16(0) << quint16(0);                          // reserved
    out << quint32(14 + 40 + tableBytes);                     // offset of the pixels
    out << quint32(40);                                       // information header size
    out << qint32(width);                                     // width
    out << qint32(-height);                                   // height, negative: top row first
    out << quint16(1);                                        // planes
    out << quint16(8);                                        // bits per pixel
    out << quint32(0);                                        // compression: none
    out << quint32(rowBytes * height);                        // size of the pixels
    out << qint32(2835) << qint32(2835);                      // pixels per metre, x and y
    out << quint32(table.size()) << quint32(0);               // colours used, colours important
    for (const QRgb c : table)                                // colour table: blue, green, red, 0
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    for (int y = 0; y < height; ++y) { // rows, each padded to 4 bytes
        // The rows argument holds width bytes per row, unpadded; the padding is added here.
        out.writeRawData(reinterpret_cast<const char*>(rows.data()) + y * width, width);
        for (int pad = width; pad < rowBytes; ++pad)
            out << quint8(0);
    }
    return file;
}

// A bitmap file of 2 x 2 pixels at 24 bits in the small (core) header form, rows bottom-up.
QByteArray CoreBitmap24() {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The core header is 12 bytes, so the pixels start at 14 + 12 = 26. Two 24-bit pixels take 6
    // bytes, padded to 8, making 16 for both rows.
    out << quint32(26 + 16) << quint16(0) << quint16(0) << quint32(26); // size, reserved, pixel offset
    out << quint32(12) << quint16(2) << quint16(2) << quint16(1) << quint16(24);
    for (int i = 0; i < 16; ++i) // two rows of 6 pixel bytes, each padded to 8
        out << quint8(i);
    return file;
}

// Whether the file holds every pixel its header promises: pixel rows padded to 4 bytes, top-down or
// bottom-up, either header form; run-length data up to its end mark.
TEST(BmpShortfall, RefusesFilesShorterThanTheirHeadersSay) {
    // With the 2-entry table, the whole file is 14 + 40 + 8 + 2 rows of 4 = 70 bytes.
    const QByteArray eight = TopDownBitmap8(3, 2, {1, 2, 3, 4, 5, 6}, {qRgb(0, 0, 0), qRgb(1, 1, 1)});
    // Run-length, 8 bits, stored bottom-up: one run per row, then the end-of-bitmap mark.
    QByteArray rle = eight.left(14 + 40 + 8) + QByteArray("\x03\x01\x00\x00\x03\x02\x00\x01", 8);
    rle.replace(22, 4, QByteArray("\x02\x00\x00\x00", 4)); // height 2, rows bottom-up
    rle[30] = 1;                                           // compression: run-length, 8 bits
    QByteArray offsetPastEnd = eight;
    offsetPastEnd.replace(10, 4, QByteArray("\xFF\xFF\x00\x00", 4)); // the pixels' offset
    const QString cut = "the bitmap file is cut short";
    const struct {
        const char* name;
        QByteArray file;
        QString expected;
    } cases[] = {
        {"whole 8-bit", eight, ""},
        {"one pixel byte missing", eight.chopped(1), cut},
        {"no pixels", eight.chopped(8), cut},
        {"header cut", eight.left(20), cut},
        {"pixel offset past the end", offsetPastEnd, cut},
        {"whole core header", CoreBitmap24(), ""},
        {"core header, last row short", CoreBitmap24().chopped(3), cut},
        {"run-length, whole", rle, ""},
        {"run-length, no end mark", rle.chopped(2), cut},
        {"not a bitmap", QByteArray("JASC-PAL\r\n"), ""},
    };
    for (const auto& c : cases) {
        const FileResult whole = BmpShortfall(c.file);
        // The result is true when the file is whole and otherwise carries the reason. Data that is
        // not a bitmap at all is not reported as short.
        EXPECT_EQ(bool(whole), c.expected.isEmpty()) << c.name;
        EXPECT_EQ(whole.reason, c.expected) << c.name;
    }
}

TEST_F(GdiBitmap, LoadImageKeepsEightBitFilesIndexed) {
    const QString topDown = dir_.filePath("topdown.bmp");
    QFile file(topDown);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only 4 table entries are stored. The negative height makes the first stored row, {0, 1}, the
    // top row, so pixel (1, 1) holds index 3, which is (0, 0, 70).
    file.write(
        TopDownBitmap8(2, 2, {0, 1, 2, 3}, {qRgb(0, 0, 0), qRgb(9, 9, 9), qRgb(50, 0, 0), qRgb(0, 0, 70)}));
    file.close();
    const Context loaded =
        Keep(gdi.LoadImageA(0, topDown, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP description;
    ASSERT_NE(gdi.GetObjectA(loaded.bitmap, sizeof description, &description), 0);
    EXPECT_EQ(description.bmBitsPixel, 8);
    EXPECT_EQ(gdi.BitmapImage(loaded.bitmap).colorCount(), 256) << "short tables are filled up to 256";
    EXPECT_EQ(IndexAt(loaded, 1, 0), 1) << "the first stored row is the top row";
    EXPECT_EQ(IndexAt(loaded, 0, 1), 2);
    EXPECT_EQ(gdi.GetPixel(loaded.dc, 1, 1), RGB(0, 0, 70));

    const QString deep = dir_.filePath("deep.bmp");
    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(rgb.save(deep, "BMP"));
    // A 32-bit file loaded without LR_CREATEDIBSECTION keeps a depth other than 8.
    const Context deepLoaded = Keep(gdi.LoadImageA(0, deep, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(gdi.GetObjectA(deepLoaded.bitmap, sizeof description, &description), 0);
    EXPECT_NE(description.bmBitsPixel, 8);
    EXPECT_EQ(gdi.GetPixel(deepLoaded.dc, 2, 1), RGB(1, 2, 3));

    const QString text = dir_.filePath("not.bmp");
    QFile notBitmap(text);
    ASSERT_TRUE(notBitmap.open(QIODevice::WriteOnly));
    notBitmap.write("JASC-PAL\r\n");
    notBitmap.close();
    // Non-bitmap data, a missing file, or flags without LR_LOADFROMFILE all give handle 0.
    EXPECT_EQ(gdi.LoadImageA(0, text, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), 0);
    EXPECT_EQ(gdi.LoadImageA(0, dir_.filePath("missing.bmp"), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), 0);
    EXPECT_EQ(gdi.LoadImageA(0, topDown, IMAGE_BITMAP, 0, 0, 0), 0) << "only files can be loaded";
}

} // namespace
} // namespace dov
