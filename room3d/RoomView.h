#pragma once
// The one 3D room view of the program, made on demand. Closing the view ends it; the next request makes
// a new one, which opens afresh.
namespace dov {

class view3DRoom;

// The open view, or null.
view3DRoom* RoomViewWindow();
// The open view, made (and placed among the main window's child windows, unshown) when there is none.
view3DRoom* EnsureRoomView();
// Called by a closing view: the program no longer hands it out.
void ForgetRoomView(view3DRoom* view);

// "Draw Room": shows the view, opening it when it is not open; an open view is only brought forward.
void DrawRoomCommand();
// "Draw Level" after its check mark has been toggled: the view repaints in the new mode, opening unshown
// when it is not open.
void DrawLevelCommand();

} // namespace dov
