// The main window's tiles commands: its windows registered, its menu entries wired.
#include "GuardedHandler.h"
#include "Mainform.h"
#include "ViewG.h"
#include "WindowRegistry.h"
#include "viewgbas.h"

#include <QAction>

namespace dov {

void Mainform::SetUpTileCommands() {
    registry_.SetFactory(RegistryEntry::GraphicsSet, [this] { return new ViewG(doc_, *this); });

    // Each command works on the graphics set window, made unshown when it does not exist. Before the
    // first load there is no template to make tiles from and no level to take them from, so the
    // commands do nothing then.
    const auto wire = [this](QAction* action, void (*command)(ViewG&)) {
        connect(action, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this, command] {
                    if (!LevelLoaded())
                        return;
                    if (auto* view = qobject_cast<ViewG*>(registry_.Ensure(RegistryEntry::GraphicsSet)))
                        command(*view);
                }));
    };
    wire(M_AddTile, viewgbas::AddTextureTile);
    wire(M_delete_tile, viewgbas::DeleteTile);
    wire(M_CopyTile, viewgbas::CopyTile);
    wire(M_saveTile, viewgbas::SaveTile);
    wire(M_LoadTile, viewgbas::LoadTile);
    wire(M_ReplaceTile, viewgbas::ReplaceTile);
    wire(fileloadbmp, viewgbas::ImportGraphicSet);
    wire(filesavebmp, viewgbas::ExportGraphicSet);
}

} // namespace dov
