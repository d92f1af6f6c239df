#pragma once
// Keeps a child window on the current document: every change of the level reaches it, at once when it
// is shown, else when it is shown again.
#include <QRect>
#include <functional>

namespace dov {

class ChildWindow;
class LevelDocument;

// Called with the page (1-based) and the rectangle of page pixels that changed.
using PagePixelsHandler = std::function<void(int page, QRect rect)>;

// Every change of doc makes window redraw whole; a window that gives pagePixels handles changed page
// pixels itself (redrawing only what it shows of them). Windows that redraw only what changed of other
// things connect the signals they care about themselves instead.
void FollowDocument(ChildWindow& window, const LevelDocument& doc, PagePixelsHandler pagePixels = {});

} // namespace dov
