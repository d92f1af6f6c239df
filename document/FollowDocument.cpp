/*
 * Connects the document's page, palette, extent, room and replacement signals to a window's
 * LevelChanged. PagePixelsChanged goes to the window's own handler instead when it gives one.
 */
#include "FollowDocument.h"

#include "ChildWindow.h"
#include "LevelDocument.h"

namespace dov {

void FollowDocument(ChildWindow& window, const LevelDocument& doc, PagePixelsHandler pagePixels) {
    const auto changed = [&window] { window.LevelChanged(); };
    // The window is each connection's context object, so Qt drops these connections when the
    // window is destroyed.
    if (pagePixels)
        QObject::connect(&doc, &LevelDocument::PagePixelsChanged, &window, std::move(pagePixels));
    else
        QObject::connect(&doc, &LevelDocument::PagePixelsChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::PagesChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::PaletteChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::ExtentChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::ExtentListChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::RoomChanged, &window, changed);
    QObject::connect(&doc, &LevelDocument::LevelReplaced, &window, changed);
}

} // namespace dov
