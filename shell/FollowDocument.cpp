/*
 * Ties the registry's refresh of every open window to the document's ChangeFinished, through
 * Guarded so that a failing refresh is reported through dialogs.
 */
#include "FollowDocument.h"

#include "GuardedHandler.h"
#include "LevelDocument.h"
#include "WindowRegistry.h"

namespace dov {

void RefreshOnEveryChange(const LevelDocument& doc, WindowRegistry& registry, Dialogs& dialogs,
                          const QObject& context) {
    QObject::connect(&doc, &LevelDocument::ChangeFinished, &context,
                     Guarded(dialogs, [&registry] { registry.RefreshOpenWindows(); }));
}

} // namespace dov
