#include "RoomView.h"

#include "GuardedHandler.h"
#include "view3DRoom.h"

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

} // namespace dov
