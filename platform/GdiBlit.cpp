// Block transfers between contexts: plain copies and stretched copies, with the two raster operations.
#include "Gdi.h"

#include <cstring>
#include <unordered_map>
#include <vector>

namespace dov {
namespace {

// These are the formats whose scanlines hold either one index byte or one 32-bit QRgb per pixel,
// which are the two layouts the transfer code reads and writes.
bool Writable(const QImage& image) {
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32;
}

// Reads source pixels as colours, or as indices into the destination's colour table.
class SourcePixels {
  public:
    // Any other source format is converted to RGB32 up front, so Colour can read every pixel as
    // one byte or one QRgb. sameTable_ is true only when both sides are indexed with identical
    // tables, which lets indices pass through unchanged.
    SourcePixels(const QImage& source, const QImage& dest)
        : source_(Writable(source) ? source : source.convertToFormat(QImage::Format_RGB32)),
          indexed_(source_.format() == QImage::Format_Indexed8), table_(source_.colorTable()),
          destTable_(dest.colorTable()),
          sameTable_(indexed_ && dest.format() == QImage::Format_Indexed8 && table_ == destTable_) {}

    const QImage& Image() const { return source_; }
    bool SameTable() const { return sameTable_; }

    QRgb Colour(const uchar* line, int x) const {
        if (!indexed_)
            return reinterpret_cast<const QRgb*>(line)[x];
        // An index beyond the source table reads as black.
        return line[x] < table_.size() ? table_[line[x]] : qRgb(0, 0, 0);
    }

    // Not const, because it fills the nearest-colour cache as it goes.
    int Index(const uchar* line, int x) {
        if (sameTable_)
            return line[x];
        const QRgb colour = Colour(line, x);
        // NearestIndex walks the whole destination table, so each distinct colour is matched once
        // per transfer and looked up after that.
        const auto known = nearest_.find(colour);
        if (known != nearest_.end())
            return known->second;
        const int index = gdi::NearestIndex(destTable_, colour);
        nearest_.emplace(colour, index);
        return index;
    }

  private:
    // A shallow copy: writing the destination detaches it, so a block overlapping itself reads old pixels.
    const QImage source_;
    const bool indexed_;
    const QList<QRgb> table_;
    const QList<QRgb> destTable_;
    const bool sameTable_;
    std::unordered_map<QRgb, int> nearest_;
};

// Maps destination coordinate d of a block starting at `start` with `destSize` pixels onto the source.
int SourceCoordinate(int d, int start, int destSize, int srcStart, int srcSize) {
    // The 64-bit product keeps large offsets from overflowing. With destSize 4, srcSize 2 and d -
    // start = 3, the offset is 3 * 2 / 4 = 1, so the source is sampled by truncation.
    return srcStart + static_cast<int>(static_cast<int64_t>(d - start) * srcSize / destSize);
}

} // namespace

bool Gdi::Transfer(HDC destDc, int x, int y, int destWidth, int destHeight, HDC sourceDc, int xSrc, int ySrc,
                   int srcWidth, int srcHeight, uint32_t rop) {
    QImage* dest = ContextImage(destDc);
    const QImage* source = ContextImage(sourceDc);
    // Only SRCCOPY and SRCPAINT are carried out; any other raster operation fails.
    if (!dest || !source || !Writable(*dest) || (rop != SRCCOPY && rop != SRCPAINT))
        return false;
    if (destWidth < 0 || destHeight < 0 || srcWidth < 0 || srcHeight < 0)
        return false;
    // An empty destination block succeeds without touching anything, but an empty source for a
    // non-empty block fails.
    if (destWidth == 0 || destHeight == 0)
        return true;
    if (srcWidth == 0 || srcHeight == 0)
        return false;
    SourcePixels pixels(*source, *dest);
    const QImage& src = pixels.Image();
    const bool paint = rop == SRCPAINT;
    // The block is clipped to the destination's right and bottom edges here and to 0 below. The
    // sum is done in 64 bits so that x + destWidth cannot overflow.
    const int64_t xEnd = std::min<int64_t>(static_cast<int64_t>(x) + destWidth, dest->width());
    const int64_t yEnd = std::min<int64_t>(static_cast<int64_t>(y) + destHeight, dest->height());
    std::vector<int> columns;
    // Source columns are worked out once and reused for every row.
    for (int dx = std::max(0, x); dx < xEnd; ++dx)
        columns.push_back(SourceCoordinate(dx, x, destWidth, xSrc, srcWidth));
    const bool indexedDest = dest->format() == QImage::Format_Indexed8;
    const int firstX = std::max(0, x);
    const int sourceWidth = src.width();
    const int sourceHeight = src.height();
    // A plain copy between indexed images of one colour table moves whole rows.
    const bool rowCopy = !paint && indexedDest && pixels.SameTable() && destWidth == srcWidth &&
                         !columns.empty() && columns.front() >= 0 && columns.back() < sourceWidth;
    for (int dy = std::max(0, y); dy < yEnd; ++dy) {
        const int sy = SourceCoordinate(dy, y, destHeight, ySrc, srcHeight);
        // A destination row whose source row lies outside the source is left unchanged; the column
        // loop below does the same for each column.
        if (sy < 0 || sy >= sourceHeight)
            continue;
        const uchar* from = src.constScanLine(sy);
        uchar* to = dest->scanLine(dy);
        if (rowCopy) {
            // One byte copy per row: the checks in rowCopy ensure every column lies inside the
            // source and maps one to one.
            std::memmove(to + firstX, from + columns.front(), columns.size());
            continue;
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const int sx = columns[i];
            if (sx < 0 || sx >= sourceWidth)
                continue;
            const int dx = firstX + static_cast<int>(i);
            if (indexedDest) {
                const int index = pixels.Index(from, sx);
                // SRCPAINT on an indexed destination ORs the palette indices, not the colours.
                to[dx] = static_cast<uchar>(paint ? (to[dx] | index) : index);
            } else {
                auto* target = reinterpret_cast<QRgb*>(to) + dx;
                // With SRCPAINT the colours are ORed channel by channel, and the result is then
                // made opaque by forcing alpha to 0xFF.
                const QRgb colour = paint ? (*target | pixels.Colour(from, sx)) : pixels.Colour(from, sx);
                *target = 0xFF000000u | (colour & 0x00FFFFFFu);
            }
        }
    }
    // Reports the clipped block to a picture-box context so that it repaints just that area.
    ContextChanged(destDc, QRect(QPoint(firstX, std::max(0, y)), QPoint(int(xEnd) - 1, int(yEnd) - 1)));
    return true;
}

bool Gdi::BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
                 uint32_t rop) {
    // Equal source and destination sizes make SourceCoordinate a plain offset, so BitBlt copies
    // without scaling.
    return Transfer(dest, x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

bool Gdi::StretchBlt(HDC dest, int x, int y, int destWidth, int destHeight, HDC source, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, uint32_t rop) {
    // The two sizes are given separately, and the source is scaled to fill the destination block.
    return Transfer(dest, x, y, destWidth, destHeight, source, xSrc, ySrc, srcWidth, srcHeight, rop);
}

} // namespace dov
