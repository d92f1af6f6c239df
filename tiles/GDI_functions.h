#pragma once
// Memory contexts holding one bitmap each: made from a reference context or read from a bitmap file.
// Failures raise GdiError with the program's two error numbers. Every context lives in the table given.
#include "Dialogs.h"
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
HDC CreateMemoryDC(Gdi& gdi, HDC reference, HBITMAP& bitmap);
// A new context with the bitmap file at path selected into it.
HDC LoadBitmapDC(Gdi& gdi, const QString& path, HBITMAP& bitmap);
// The same for a bitmap file's bytes held in memory.
HDC LoadBitmapDC(Gdi& gdi, const QByteArray& file, HBITMAP& bitmap);
// Deletes a context; 0 and does nothing for a handle below 1.
int DeleteMemoryDC(Gdi& gdi, HDC hdc);
// Deletes a context and the bitmap selected into it.
void DeleteMemoryDCAndBitmap(Gdi& gdi, HDC hdc, HBITMAP bitmap);

// A memory-context error in words, with its number.
QString GdiErrorText(const GdiError& error);
// Shows a memory-context error (GdiErrorText) in a message box of dialogs.
void ReportGdiError(Dialogs& dialogs, const GdiError& error);

} // namespace dov
