#pragma once
// Memory device contexts and bitmaps behind 32-bit handles, with block transfers between them.
// A bitmap is a QImage: 8-bit indexed with a 256-entry colour table (tiles) or 32-bit RGB (pictures).
// A picture box offers its persistent image as a context too (GdiSurface.h), so transfers run between
// tiles and pictures alike. Every function accepts any handle: an unknown or deleted one yields 0/false.
// The handles live in one table, a Gdi object: the program owns one (PlatformServices.h) and hands it to
// whatever draws, so that tiles and the pictures they are drawn into share it. A handle of one table is
// unknown to another.
#include "GdiSurface.h"
#include "GdiTable.h"
#include "GdiTypes.h"
#include "PictureFile.h"

#include <QImage>
#include <QString>

namespace dov {

class Gdi {
  public:
    Gdi() = default;
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // A new memory context, compatible with hdc (0 = the screen). No bitmap is selected into it yet.
    HDC CreateCompatibleDC(HDC hdc);

    // A new width x height bitmap in the format of the bitmap selected into hdc: 8-bit indexed with that
    // bitmap's colour table, all pixels index 0; otherwise (screen, picture, empty context) 32-bit RGB,
    // black.
    HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

    // Selects a bitmap into a memory context; yields the bitmap selected before (0 when there was none, or
    // on failure). A bitmap can be selected into one context at a time.
    HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

    // Deletes a memory context; its bitmap is deselected and lives on.
    bool DeleteDC(HDC hdc);

    // Deletes a bitmap that is not selected into any context.
    bool DeleteObject(HGDIOBJ object);

    // Describes a bitmap into *out; yields the bytes written (sizeof(BITMAP)), 0 on failure.
    int GetObjectA(HGDIOBJ object, int bufferSize, BITMAP* out) const;

    // Copies up to count bytes of pixels out of / into a bitmap: rows top to bottom, each row bmWidthBytes
    // long (GetObjectA), 8-bit pixels as indices, 32-bit pixels as blue, green, red, unused. Yields the bytes
    // copied.
    int GetBitmapBits(HBITMAP bitmap, int count, void* bits) const;
    int SetBitmapBits(HBITMAP bitmap, int count, const void* bits);
    // Like SetBitmapBits, starting at row firstRow: the rows above it keep their pixels.
    int SetBitmapRows(HBITMAP bitmap, int firstRow, int count, const void* bits);

    // Sets / reads entries start .. start + count - 1 of the colour table of the 8-bit bitmap selected into
    // hdc; yields the number of entries handled (0 when the bitmap is not indexed).
    int SetDIBColorTable(HDC hdc, int start, int count, const RGBQUAD* colours);
    int GetDIBColorTable(HDC hdc, int start, int count, RGBQUAD* colours) const;

    // Copies a width x height block from (xSrc, ySrc) of source to (x, y) of dest. rop: SRCCOPY or SRCPAINT
    // (OR of the destination with the source: of the indices into an indexed destination, of the red, green
    // and blue bits into an RGB one). Pixels outside either image are left out. Indexed sources copy their
    // indices into an indexed destination with the same colour table; otherwise colours are matched to the
    // nearest entry of the destination's table.
    bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, uint32_t rop);

    // Like BitBlt, but the source block srcWidth x srcHeight is stretched onto destWidth x destHeight, each
    // destination pixel taking the source pixel that it covers (no smoothing). Sizes must be positive.
    bool StretchBlt(HDC dest, int x, int y, int destWidth, int destHeight, HDC source, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, uint32_t rop);

    // Sets one pixel to a colour (an indexed bitmap takes its nearest table entry, the lowest index among
    // equals); yields the colour set, CLR_INVALID outside the image or on a bad handle.
    COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);
    COLORREF GetPixel(HDC hdc, int x, int y) const;

    // Sets one pixel of the indexed bitmap selected into hdc to a palette index, whatever colours the table
    // holds twice; this keeps a painted tile's bitmap equal to its index bytes.
    bool SetPixelIndex(HDC hdc, int x, int y, int index);

    // Reads a bitmap file (type IMAGE_BITMAP with LR_LOADFROMFILE; the instance and sizes are ignored, the
    // file's own size is used). A file of 8 bits per pixel (plain, RLE8, bottom-up or top-down) stays indexed
    // with a 256-entry colour table; any other depth becomes 32-bit RGB. Yields 0 when the file cannot be
    // read.
    HBITMAP LoadImageA(int instance, const QString& path, uint32_t type, int width, int height,
                       uint32_t flags);
    // The same for a bitmap file's bytes held in memory (the built-in template).
    HBITMAP LoadBitmapBytes(const QByteArray& file);

    // A copy of a bitmap's image, or of the image behind a context; a null image for a bad handle.
    QImage BitmapImage(HGDIOBJ object) const;

    // Number of contexts and bitmaps alive, so that tests can see leaks.
    int LiveGdiHandles() const { return table_.Count(); }

    // A context handle for the surface; the surface must outlive it or release it first.
    HDC RegisterSurfaceDC(DeviceSurface& surface);
    // Ends a surface's context handle.
    void ReleaseSurfaceDC(HDC hdc);

  private:
    // Adds a decoded bitmap file as a bitmap (see LoadImageA); 0 when it was refused.
    HBITMAP AddBitmapPicture(Picture picture);
    // The image a context draws on: its selected bitmap's or its surface's; null when it has none.
    QImage* ContextImage(HDC hdc);
    const QImage* ContextImage(HDC hdc) const;
    // Tells a surface context's owner that the pixels of rect changed; nothing for memory contexts.
    void ContextChanged(HDC hdc, const QRect& rect);
    // The block transfer behind BitBlt and StretchBlt.
    bool Transfer(HDC destDc, int x, int y, int destWidth, int destHeight, HDC sourceDc, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, uint32_t rop);

    gdi::Table table_;
};

} // namespace dov
