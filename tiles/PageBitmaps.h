#pragma once
// The bitmaps the windows draw the level's pages from: a render cache beside the level document, not part
// of it. It follows the document's signals (a page's pixels, the pages, the palette, a new level) and
// brings its bitmaps up to date before any window that follows the document later draws, because it
// connects first: make it right after the document and before any window. Commands change only level
// data; they never wait for, nor fail through, a bitmap.
#include "GDI_functions.h"
#include "TileStore.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>

namespace dov {

class LevelDocument;

class PageBitmaps : public QObject {
    Q_OBJECT
  public:
    // Bitmaps of doc's pages in the table gdi, each of the format of the template bitmap file at
    // templatePath (the built-in template when empty). gdi and doc must outlive it. Nothing is built
    // until the document's next level, unless Rebuild is called.
    PageBitmaps(const LevelDocument& doc, Gdi& gdi, const QString& templatePath, QObject* parent = nullptr);
    ~PageBitmaps() override;
    PageBitmaps(const PageBitmaps&) = delete;
    PageBitmaps& operator=(const PageBitmaps&) = delete;

    // The contexts and bitmaps, one per page of the document's level while Failure() is 0.
    const TileStore& Store() const { return store_; }
    Gdi& Graphics() const { return gdi_; }
    // The context of page (1-based), 0 when it has none.
    HDC PageDC(int page) const;

    // Bitmaps built aside (in this table, from templatePath) for the level about to replace the
    // document's: the document's next LevelReplaced takes them instead of building them again. A load
    // builds them first, so that a level whose bitmaps cannot be made is refused before anything changes.
    void Adopt(TileStore&& built, const QString& templatePath);
    // Builds every bitmap again from the document's level. Raises GdiError; the store is then empty.
    void Rebuild();
    // Releases every context and bitmap and stops following the document (the end of the program).
    void Release();

    // The error number of the last failure to bring the bitmaps up to date, 0 while they are. A failure
    // leaves the store empty (the windows show no page) and is tried again after every finished change.
    uint32_t Failure() const { return failure_; }

  signals:
    // The bitmaps could not be brought up to date after a finished change (once per change).
    void Failed(uint32_t number);

  private:
    // The document's signals.
    void OnPagePixels(int page, QRect rect);
    void OnPages();
    void OnPalette();
    void OnLevelReplaced();
    void OnChangeFinished();
    // Runs update; a GdiError drops the store, to be built again at the end of the change.
    template <typename Update> void Follow(Update update);

    const LevelDocument& doc_;
    Gdi& gdi_;
    QString templatePath_;
    TileStore store_;
    TileStore adopted_;
    bool hasAdopted_ = false;
    bool stale_ = false;
    uint32_t failure_ = 0;
};

} // namespace dov
