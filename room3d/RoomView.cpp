#include "RoomView.h"

#include "view3DRoom.h"

#include <exception>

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
    try {
        Ensure()->ShowChild();
    } catch (const std::exception&) {
        // The view stays as it was; the command reports nothing.
    }
}

void RoomView::DrawLevelCommand() {
    try {
        Ensure()->Form_Paint();
    } catch (const std::exception&) {
    }
}

} // namespace dov
