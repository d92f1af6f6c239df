#include "RoomView.h"

#include "view3DRoom.h"

#include <QPointer>
#include <exception>

namespace dov {

namespace {

QPointer<view3DRoom>& Instance() {
    static QPointer<view3DRoom> view;
    return view;
}

} // namespace

view3DRoom* RoomViewWindow() {
    return Instance().data();
}

view3DRoom* EnsureRoomView() {
    if (!Instance()) {
        auto* view = new view3DRoom;
        // Placed before it is ever shown, so that its surface makes its context once, in its final place.
        view->Frame();
        Instance() = view;
    }
    return Instance().data();
}

void ForgetRoomView(view3DRoom* view) {
    if (Instance().data() == view)
        Instance() = nullptr;
}

void DrawRoomCommand() {
    try {
        EnsureRoomView()->ShowChild();
    } catch (const std::exception&) {
        // The view stays as it was; the command reports nothing.
    }
}

void DrawLevelCommand() {
    try {
        EnsureRoomView()->Form_Paint();
    } catch (const std::exception&) {
    }
}

} // namespace dov
