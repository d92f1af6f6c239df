#pragma once
// The one 3D room view of the program, made on demand, and the view state that outlives it. Closing the
// view ends it; the next request makes a new one, which opens afresh.
#include "ViewState.h"

#include <QPointer>
#include <cstdint>

namespace dov {

class LevelDocument;
class ShellHost;
class view3DRoom;

class RoomView {
  public:
    RoomView(LevelDocument& doc, ShellHost& host) : doc_(doc), host_(host) {}

    ViewState& State() { return state_; }
    // The open view, or null.
    view3DRoom* Window() const;
    // The open view, made (and placed among the main window's child windows, unshown) when there is none.
    view3DRoom* Ensure();

    // "Draw Room": shows the view, opening it when it is not open; an open view is only brought forward.
    void DrawRoomCommand();
    // "Draw Level" after its check mark has been toggled: the view repaints in the new mode, opening
    // unshown when it is not open.
    void DrawLevelCommand();
    // Shows the view (opening it when it is not open) on room `room` (1-based), the camera over its
    // origin and the room's contents listed; a room the level lacks changes nothing.
    void GoToRoom(int16_t room);

  private:
    LevelDocument& doc_;
    ShellHost& host_;
    ViewState state_;
    QPointer<view3DRoom> view_;
};

} // namespace dov
