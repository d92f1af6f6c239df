#include "BmpHeader.h"

#include "ByteReader.h"

#include <algorithm>
#include <cstdint>

namespace dov {
namespace {

// File header, 14 bytes:
//   0  u16 type, the letters "BM"
//   2  u32 size of the file in bytes
//   6  u16 reserved
//   8  u16 reserved
//  10  u32 offset of the pixel data from the file's start
// Then the information header, whose first u32 is its own size:
//  12 bytes (core header): 18 u16 width, 20 u16 height, 22 u16 planes, 24 u16 bits per pixel
//  40 or more:             18 i32 width, 22 i32 height (negative = top-down), 26 u16 planes,
//                          28 u16 bits per pixel, 30 u32 compression, ...
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoHeaderSizeAt = 14;
constexpr int kCoreWidthAt = 18;
constexpr int kCoreHeightAt = 20;
constexpr int kInfoWidthAt = 18;
constexpr int kInfoHeightAt = 22;
constexpr int kCompressionAt = 30;
constexpr int kImageSizeAt = 34;
// Compression kinds whose pixel rows lie uncompressed in the file: none, bit fields, alpha bit fields.
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
// Run-length encoded pixels of 8 and 4 bits.
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr int kCoreBitCountAt = 24;
constexpr int kInfoBitCountAt = 28;
constexpr uint32_t kCoreHeaderSize = 12;

// A 2- or 4-byte little-endian field at a place the caller checked with Has.
uint32_t ReadLittle(const QByteArray& bytes, int at, int width) {
    ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
    reader.seek(static_cast<std::size_t>(at));
    return width == 2 ? reader.u16() : reader.u32();
}

bool Has(const QByteArray& bytes, int at, int width) {
    return bytes.size() >= at + width;
}

// Whether run-length pixel data from offset ends before its end-of-bitmap mark. Each record is two bytes:
// a count and a colour (a run), or 0 and a code: 0 end of line, 1 end of bitmap, 2 a move by the next two
// bytes, 3..255 that many pixels following literally, padded to an even number of bytes.
bool RunLengthEndsEarly(const QByteArray& file, std::int64_t offset, bool fourBits) {
    const auto byte = [&](std::int64_t i) { return std::uint8_t(file[qsizetype(i)]); };
    std::int64_t at = offset;
    const std::int64_t end = file.size();
    while (at + 2 <= end) {
        const std::uint8_t count = byte(at);
        const std::uint8_t code = byte(at + 1);
        at += 2;
        if (count != 0)
            continue;
        if (code == 1)
            return false;
        if (code == 2)
            at += 2;
        else if (code > 2) {
            const std::int64_t literal = fourBits ? (code + 1) / 2 : code;
            at += (literal + 1) / 2 * 2;
        }
    }
    return true;
}

} // namespace

int BmpBitsPerPixel(const QByteArray& file) {
    if (file.size() < kInfoHeaderSizeAt + 4 || file[0] != 'B' || file[1] != 'M')
        return 0;
    const uint32_t infoSize = ReadLittle(file, kInfoHeaderSizeAt, 4);
    const int bitCountAt = infoSize == kCoreHeaderSize ? kCoreBitCountAt : kInfoBitCountAt;
    if (file.size() < bitCountAt + 2)
        return 0;
    return static_cast<int>(ReadLittle(file, bitCountAt, 2));
}

FileResult BmpShortfall(const QByteArray& file) {
    const FileResult cutShort = FileResult::Failed("the bitmap file is cut short");
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
        return {};
    if (!Has(file, kInfoHeaderSizeAt, 4))
        return cutShort;
    const uint32_t infoSize = ReadLittle(file, kInfoHeaderSizeAt, 4);
    const bool core = infoSize == kCoreHeaderSize;
    const int headerEnd = core ? kCoreBitCountAt + 2 : kImageSizeAt + 4;
    if (!Has(file, 0, headerEnd))
        return cutShort;
    const std::int64_t offset = ReadLittle(file, kPixelOffsetAt, 4);
    // Core headers hold unsigned 16-bit sizes, the others signed 32-bit ones.
    const auto size = [&](int coreAt, int infoAt) -> std::int64_t {
        return core ? std::int64_t(ReadLittle(file, coreAt, 2))
                    : std::int64_t(int32_t(ReadLittle(file, infoAt, 4)));
    };
    const std::int64_t width = size(kCoreWidthAt, kInfoWidthAt);
    std::int64_t height = size(kCoreHeightAt, kInfoHeightAt);
    height = height < 0 ? -height : height; // a negative height stores the rows top-down
    const std::int64_t bits = BmpBitsPerPixel(file);
    const uint32_t compression = core ? kUncompressed : ReadLittle(file, kCompressionAt, 4);
    if (offset > file.size())
        return cutShort;
    if (compression == kRle8 || compression == kRle4)
        return RunLengthEndsEarly(file, offset, compression == kRle4) ? cutShort : FileResult();
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) {
        // Other compressed pixels: the stated size of the compressed data must be in the file.
        const std::int64_t imageSize = ReadLittle(file, kImageSizeAt, 4);
        return offset + imageSize > file.size() || offset == file.size() ? cutShort : FileResult();
    }
    if (width <= 0 || bits <= 0)
        return {};
    // Rows are padded to whole 32-bit words.
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    if (height > (file.size() - offset) / std::max<std::int64_t>(rowBytes, 1))
        return cutShort;
    return {};
}

FileResult PngShortfall(const QByteArray& file) {
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!file.startsWith(kSignature))
        return {};
    // Chunks: u32 big-endian length, 4-byte type, the data, a 4-byte check sum; the last is "IEND".
    std::int64_t at = kSignature.size();
    while (at + 8 <= file.size()) {
        const auto byte = [&](std::int64_t i) { return std::uint32_t(std::uint8_t(file[qsizetype(i)])); };
        const std::int64_t length =
            (byte(at) << 24) | (byte(at + 1) << 16) | (byte(at + 2) << 8) | byte(at + 3);
        const QByteArray type = file.mid(qsizetype(at + 4), 4);
        at += 12 + length;
        if (at > file.size())
            break;
        if (type == "IEND")
            return {};
    }
    return FileResult::Failed("the PNG file is cut short");
}

} // namespace dov
