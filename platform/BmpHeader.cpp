#include "BmpHeader.h"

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
constexpr int kInfoHeaderSizeAt = 14;
constexpr int kCoreBitCountAt = 24;
constexpr int kInfoBitCountAt = 28;
constexpr uint32_t kCoreHeaderSize = 12;

uint32_t ReadLittle(const QByteArray& bytes, int at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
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

} // namespace dov
