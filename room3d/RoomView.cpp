#include "RoomView.h"

#include "GuardedHandler.h"
#include "LevelDocument.h"
#include "view3DRoom.h"
#include "view3DRoombas.h"

namespace dov {

view3DRoom* RoomView::Window() const {
    return view_.data();
}

view3DRoom* RoomView::Ensure() {
    if (!view_) {
        auto* view = new view3DRoom(doc_, host_, state_);
        // Placed before it is ever shown, so that its surface makes its context once, in its final place.
        view->Frame();
        view_ = view;
    }
    return view_.data();
}

void RoomView::DrawRoomCommand() {
    Guarded(host_.Services().UserDialogs(), [this] { Ensure()->ShowChild(); })();
}

void RoomView::DrawLevelCommand() {
    Guarded(host_.Services().UserDialogs(), [this] { Ensure()->Form_Paint(); })();
}

void RoomView::GoToRoom(int16_t room) {
    Guarded(host_.Services().UserDialogs(), [this, room] {
        if (!doc_.Level().Rooms.contains(room))
            return;
        // Opening a view puts its camera where opening puts it; the room is entered after that.
        view3DRoom* view = Ensure();
        view->ShowChild();
        view3DRoombas::EnterRoom(state_, doc_.Level(), room);
        view->RoomChanged();
    })();
}

} // namespace dov
