// The main window's room commands: "Draw Room" shows the 3D view, "Draw Level" repaints it in the mode
// its check mark now shows.
#include "GuardedHandler.h"
#include "Mainform.h"
#include "RoomView.h"

#include <QAction>

namespace dov {

void Mainform::SetUpRoomCommands() {
    connect(M_DrawRoom, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), [this] { roomView_.DrawRoomCommand(); }));
    connect(M_RoomDrawLevel, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), [this] { roomView_.DrawLevelCommand(); }));
}

} // namespace dov
