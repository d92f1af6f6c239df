/*
 * Makes and frees memory device contexts through the Gdi table, each holding one bitmap. Each
 * maker first creates a context and throws at once when that fails. It then hands the new bitmap
 * to ContextWith, which selects it in and stores it in the caller's handle. The error text
 * functions turn a GdiError into a message.
 */
#include "GDI_functions.h"

namespace dov {

GdiError::GdiError(uint32_t number)
    : std::runtime_error("memory context error " + std::to_string(number)), Number(number) {}

namespace {

// Puts bitmap into a new context, or cleans up and raises the error for a missing bitmap.
HDC ContextWith(Gdi& gdi, HDC hdc, HBITMAP made, HBITMAP& bitmap) {
    // Deleting the context here keeps a failed bitmap from leaving a context behind; the caller's
    // bitmap handle is not written.
    if (made == 0) {
        gdi.DeleteDC(hdc);
        throw GdiError(kErrNoBitmap);
    }
    gdi.SelectObject(hdc, made);
    bitmap = made;
    return hdc;
}

} // namespace

HDC CreateMemoryDC(Gdi& gdi, HDC reference, HBITMAP& bitmap) {
    const HDC hdc = gdi.CreateCompatibleDC(0);
    // A handle below 1 counts as no context.
    if (hdc < 1)
        throw GdiError(kErrNoContext);
    return ContextWith(gdi, hdc, gdi.CreateCompatibleBitmap(reference, 256, 256), bitmap);
}

HDC LoadBitmapDC(Gdi& gdi, const QString& path, HBITMAP& bitmap) {
    const HDC hdc = gdi.CreateCompatibleDC(0);
    if (hdc < 1)
        throw GdiError(kErrNoContext);
    return ContextWith(
        gdi, hdc, gdi.LoadImageA(0, path, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE), bitmap);
}

HDC LoadBitmapDC(Gdi& gdi, const QByteArray& file, HBITMAP& bitmap) {
    const HDC hdc = gdi.CreateCompatibleDC(0);
    if (hdc < 1)
        throw GdiError(kErrNoContext);
    return ContextWith(gdi, hdc, gdi.LoadBitmapBytes(file), bitmap);
}

int DeleteMemoryDC(Gdi& gdi, HDC hdc) {
    if (hdc < 1)
        return 0;
    return gdi.DeleteDC(hdc) ? 1 : 0;
}

void DeleteMemoryDCAndBitmap(Gdi& gdi, HDC hdc, HBITMAP bitmap) {
    DeleteMemoryDC(gdi, hdc);
    // A bitmap handle of 0 or less is skipped, so a context without a bitmap can be passed here.
    if (bitmap > 0)
        gdi.DeleteObject(bitmap);
}

QString GdiErrorText(const GdiError& error) {
    // The number is shown in upper-case hex after "&H".
    const QString number = QString::number(error.Number, 16).toUpper();
    return QString("Error &H%1: %2")
        .arg(number, error.Number == kErrNoContext ? "no memory device context could be made"
                                                   : "no bitmap could be made or read");
}

void ReportGdiError(Dialogs& dialogs, const GdiError& error) {
    dialogs.ShowMessage(GdiErrorText(error));
}

} // namespace dov
