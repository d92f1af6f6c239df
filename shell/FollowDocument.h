#pragma once
// Registered windows are brought up to date once per finished change of the level: the registry's
// refresh, run from the document's ChangeFinished.

class QObject;

namespace dov {

class Dialogs;
class LevelDocument;
class WindowRegistry;

// The one way a change of the level reaches the registered windows: once per finished command, undo,
// redo or load (the document's ChangeFinished), registry refreshes every open window in its fixed order.
// A window that fails to redraw says why through dialogs; the change itself is done. The connection
// ends with context.
void RefreshOnEveryChange(const LevelDocument& doc, WindowRegistry& registry, Dialogs& dialogs,
                          const QObject& context);

} // namespace dov
