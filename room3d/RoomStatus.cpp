// The main window's status bar describing the room shown alone.
#include "NumberText.h"
#include "ShellHost.h"
#include "view3DRoombas.h"

#include <cmath>

namespace dov::view3DRoombas {

// Panel 1 reads like "Room 3  X:… Y:… Floor:… Ceiling:…": each value goes through PositionText,
// and fields are separated by two blanks.
QString RoomStatusPanel1(const Room& room, int16_t r) {
    return "Room" + PositionText(r) + "  X:" + PositionText(room.x) + "  Y:" + PositionText(room.y) +
           "  Floor:" + PositionText(room.floor) + "  Ceiling:" + PositionText(room.ceiling);
}

QString RoomStatusPanel2(const Room& room) {
    return "Sectors X:" + PositionText(room.NumXSectors) + "  Z:" + PositionText(room.NumZSectors) +
           "  Portals:" + PositionText(room.NumPortals) + "  Alternate:" + PositionText(room.AlternateRoom);
}

// When room r is missing, whole-level mode shows "Whole level" and clears panel 2; outside that
// mode both panels keep their previous text.
void ShowRoomStatus(ShellHost& host, const LevelData& level, int16_t r, bool wholeLevel) {
    if (!level.Rooms.contains(r)) {
        if (wholeLevel) {
            host.SetStatusPanel(1, "Whole level");
            host.SetStatusPanel(2, {});
        }
        return;
    }
    const Room& room = level.Rooms(r);
    // In whole-level mode the panel says so before the room the camera was set in.
    host.SetStatusPanel(1, (wholeLevel ? QString("Whole level  ") : QString()) + RoomStatusPanel1(room, r));
    host.SetStatusPanel(2, RoomStatusPanel2(room));
}

// X, Y and Pitch are rounded to whole numbers before formatting, while Z and Turn are passed to
// PositionText as they are.
QString OverlayText(const ViewState& state, int framesPerSecond) {
    return QString::number(framesPerSecond) + " fps  X:" + PositionText(std::round(state.ViewX)) +
           "  Y:" + PositionText(std::round(state.ViewY)) + "  Z:" + PositionText(state.ViewZ) +
           "  Turn:" + PositionText(state.ViewAngle) + "  Pitch:" + PositionText(std::round(state.ViewPitch));
}

// Every number in the status bar and overlay goes through here, so they all share
// SignedBlankNumber's format.
QString PositionText(double value) {
    return SignedBlankNumber(value);
}

} // namespace dov::view3DRoombas
