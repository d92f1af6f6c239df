#include "TilePageImport.h"

#include "TileImage.h"

#include <QList>
#include <unordered_map>

namespace dov {

namespace {

// The index of a colour: the palette index and whether that entry has exactly the colour.
struct Match {
    uint8_t Index = 0;
    bool Exact = false;
};

int SquaredDistance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// Nearest palette colours, remembered per distinct colour: a page has at most 65,536 colours, and
// pictures have far fewer.
class NearestColour {
  public:
    explicit NearestColour(const QList<QRgb>& table) : table_(table) {}

    Match operator()(QRgb colour) {
        colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour));
        const auto found = cache_.find(colour);
        if (found != cache_.end())
            return found->second;
        Match best;
        int bestDistance = -1;
        for (qsizetype i = 0; i < table_.size(); ++i) {
            const int distance = SquaredDistance(colour, table_[i]);
            if (bestDistance < 0 || distance < bestDistance) { // strict: the lowest index wins a tie
                bestDistance = distance;
                best.Index = static_cast<uint8_t>(i);
                if (distance == 0)
                    break;
            }
        }
        best.Exact = bestDistance == 0;
        cache_.emplace(colour, best);
        return best;
    }

  private:
    const QList<QRgb>& table_;
    std::unordered_map<QRgb, Match> cache_;
};

bool SameColour(QRgb a, QRgb b) {
    return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b);
}

QString SizeMessage(QSize size) {
    return QString("a tile must be 256 x 256 pixels, this image is %1 x %2")
        .arg(size.width())
        .arg(size.height());
}

// An indexed image: one match per colour table entry, then the page from the pixel indices.
void FromIndexed(const QImage& image, const QList<QRgb>& palette, PageImport& result) {
    const QList<QRgb> table = image.colorTable();
    NearestColour nearest(palette);
    std::vector<Match> matches(256); // indices past the table (a damaged file) read as entry 0's match
    bool indexForIndex = true;
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) {
        if (SameColour(table[i], palette[i])) {
            matches[std::size_t(i)] = {static_cast<uint8_t>(i), true};
        } else {
            matches[std::size_t(i)] = nearest(table[i]);
            indexForIndex = false;
        }
    }
    if (table.isEmpty())
        matches.assign(256, nearest(qRgb(0, 0, 0)));
    else
        for (std::size_t i = std::size_t(table.size()); i < 256; ++i)
            matches[i] = matches[0];
    for (int y = 0; y < kTileSize; ++y) {
        const uchar* line = image.constScanLine(y);
        uint8_t* row = result.Page.data() + std::size_t(y) * kTileSize;
        for (int x = 0; x < kTileSize; ++x) {
            const Match& match = matches[line[x]];
            row[x] = match.Index;
            result.InexactPixels += match.Exact ? 0 : 1;
        }
    }
    result.IndexForIndex = indexForIndex && !table.isEmpty();
}

void FromColours(const QImage& image, const QList<QRgb>& palette, PageImport& result) {
    NearestColour nearest(palette);
    for (int y = 0; y < kTileSize; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* row = result.Page.data() + std::size_t(y) * kTileSize;
        for (int x = 0; x < kTileSize; ++x) {
            const Match match = nearest(line[x]);
            row[x] = match.Index;
            result.InexactPixels += match.Exact ? 0 : 1;
        }
    }
}

// Where the current page's index has the colour a pixel got, that index stays: a palette may hold one
// colour at several entries, and only the current page knows which of them a pixel used.
void KeepCurrentIndices(const uint8_t* current, const QList<QRgb>& palette, PageImport& result) {
    for (std::size_t i = 0; i < result.Page.size(); ++i) {
        uint8_t& index = result.Page[i];
        if (index != current[i] && SameColour(palette[index], palette[current[i]]))
            index = current[i];
    }
}

int CountChanges(const uint8_t* current, const std::vector<uint8_t>& page) {
    int changed = 0;
    for (std::size_t i = 0; i < page.size(); ++i)
        changed += page[i] != current[i] ? 1 : 0;
    return changed;
}

QString Pixels(int count) {
    return QString::number(count) + (count == 1 ? " pixel" : " pixels");
}

} // namespace

PageImport ImageToPage(const QImage& image, const std::array<PaletteEntry, 256>& palette,
                       const uint8_t* current) {
    PageImport result;
    if (image.isNull()) {
        result.Result = FileResult::Failed("not an image");
        return result;
    }
    if (image.size() != QSize(kTileSize, kTileSize)) {
        result.Result = FileResult::Failed(SizeMessage(image.size()));
        return result;
    }
    const QList<QRgb> table = PaletteColorTable(palette);
    result.Page.assign(kTileBytes, 0);
    if (image.format() == QImage::Format_Indexed8)
        FromIndexed(image, table, result);
    else if (image.colorCount() > 0) // 1-bit images keep their table as 8-bit indices
        FromIndexed(image.convertToFormat(QImage::Format_Indexed8), table, result);
    else
        FromColours(image.convertToFormat(QImage::Format_RGB32), table, result);
    if (current) {
        if (!result.IndexForIndex)
            KeepCurrentIndices(current, table, result);
        result.ChangedPixels = CountChanges(current, result.Page);
    }
    return result;
}

QString ImportReport(const PageImport& import, bool withChanges) {
    const QString colours = import.InexactPixels == 0
                                ? QString("every pixel exact")
                                : Pixels(import.InexactPixels) + " had no exact colour, took the nearest";
    if (!withChanges)
        return colours;
    return QString("%1 changed, %2").arg(Pixels(import.ChangedPixels), colours);
}

} // namespace dov
