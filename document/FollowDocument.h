#pragma once
// Keeps a child window on the current document: every change of the level reaches it, at once when it
// is shown, else when it is shown again.
namespace dov {

class ChildWindow;
class LevelDocument;

// Every change of doc makes window redraw whole. Windows that redraw only what changed connect the
// signals they care about themselves instead.
void FollowDocument(ChildWindow& window, const LevelDocument& doc);

} // namespace dov
