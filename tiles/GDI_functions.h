#pragma once
// Memory contexts holding one bitmap each: made from a reference context or read from a bitmap file.
// Failures raise GdiError with the program's two error numbers.
#include "Gdi.h"

#include <QString>
#include <stdexcept>

namespace dov {

// No context could be made.
constexpr uint32_t kErrNoContext = 0x80040001;
// No bitmap could be made or read.
constexpr uint32_t kErrNoBitmap = 0x80040002;

struct GdiError : std::runtime_error {
    explicit GdiError(uint32_t number);
    uint32_t Number;
};

// A new context with a new 256 x 256 bitmap in the format of reference's bitmap selected into it.
HDC CreateMemoryDC(HDC reference, HBITMAP& bitmap);
// A new context with the bitmap file at path selected into it.
HDC LoadBitmapDC(const QString& path, HBITMAP& bitmap);
// Deletes a context; 0 and does nothing for a handle below 1.
int DeleteMemoryDC(HDC hdc);
// Deletes a context and the bitmap selected into it.
void DeleteMemoryDCAndBitmap(HDC hdc, HBITMAP bitmap);

// Shows a memory-context error in a message box with its number.
void ReportGdiError(const GdiError& error);

} // namespace dov
