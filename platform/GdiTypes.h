#pragma once
// Handles, constants and records of the drawing-context layer (see Gdi.h).
#include <cstdint>

namespace dov {

using HDC = int32_t;       // handle of a device context; 0 is no context
using HBITMAP = int32_t;   // handle of a bitmap; 0 is no bitmap
using HGDIOBJ = int32_t;   // a bitmap or context handle where either is accepted
using COLORREF = uint32_t; // colour as 0x00BBGGRR

constexpr uint32_t SRCCOPY = 0x00CC0020;         // destination = source
constexpr uint32_t SRCPAINT = 0x00EE0086;        // destination = destination OR source
constexpr uint32_t IMAGE_BITMAP = 0;             // LoadImageA: the file holds a bitmap
constexpr uint32_t LR_LOADFROMFILE = 0x0010;     // LoadImageA: the name is a file path
constexpr uint32_t LR_CREATEDIBSECTION = 0x2000; // LoadImageA: keep the file's own pixel format
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;     // SetPixel/GetPixel failure

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// One colour-table entry, in the byte order of bitmap colour tables.
struct RGBQUAD {
    uint8_t rgbBlue = 0;     // blue, 0..255
    uint8_t rgbGreen = 0;    // green, 0..255
    uint8_t rgbRed = 0;      // red, 0..255
    uint8_t rgbReserved = 0; // unused, 0
};

// Description of a bitmap as GetObjectA reports it.
struct BITMAP {
    int32_t bmType = 0;       // always 0
    int32_t bmWidth = 0;      // pixels per row
    int32_t bmHeight = 0;     // rows
    int32_t bmWidthBytes = 0; // bytes per row in Get/SetBitmapBits: width x bytes per pixel, even
    uint16_t bmPlanes = 1;    // always 1
    uint16_t bmBitsPixel = 0; // 8 (indexed, 256-entry colour table) or 32 (blue, green, red, unused)
    void* bmBits = nullptr;   // never given out: pixels travel through Get/SetBitmapBits
};

} // namespace dov
