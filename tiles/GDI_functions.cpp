#include "GDI_functions.h"

#include "Dialogs.h"

namespace dov {

GdiError::GdiError(uint32_t number)
    : std::runtime_error("memory context error " + std::to_string(number)), Number(number) {}

namespace {

// Puts bitmap into a new context, or cleans up and raises the error for a missing bitmap.
HDC ContextWith(HDC hdc, HBITMAP made, HBITMAP& bitmap) {
    if (made == 0) {
        DeleteDC(hdc);
        throw GdiError(kErrNoBitmap);
    }
    SelectObject(hdc, made);
    bitmap = made;
    return hdc;
}

} // namespace

HDC CreateMemoryDC(HDC reference, HBITMAP& bitmap) {
    const HDC hdc = CreateCompatibleDC(0);
    if (hdc < 1)
        throw GdiError(kErrNoContext);
    return ContextWith(hdc, CreateCompatibleBitmap(reference, 256, 256), bitmap);
}

HDC LoadBitmapDC(const QString& path, HBITMAP& bitmap) {
    const HDC hdc = CreateCompatibleDC(0);
    if (hdc < 1)
        throw GdiError(kErrNoContext);
    return ContextWith(hdc, LoadImageA(0, path, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE),
                       bitmap);
}

int DeleteMemoryDC(HDC hdc) {
    if (hdc < 1)
        return 0;
    return DeleteDC(hdc) ? 1 : 0;
}

void DeleteMemoryDCAndBitmap(HDC hdc, HBITMAP bitmap) {
    DeleteMemoryDC(hdc);
    if (bitmap > 0)
        DeleteObject(bitmap);
}

void ReportGdiError(const GdiError& error) {
    const QString number = QString::number(error.Number, 16).toUpper();
    MsgBox(QString("Error &H%1: %2")
               .arg(number, error.Number == kErrNoContext ? "no memory device context could be made"
                                                          : "no bitmap could be made or read"));
}

} // namespace dov
