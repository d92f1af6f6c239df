// The main window's room commands: "Draw Room" shows the 3D view, "Draw Level" repaints it in the mode
// its check mark now shows.
#include "FaceUsage.h"
#include "GuardedHandler.h"
#include "Mainform.h"
#include "RoomView.h"
#include "view3DRoom.h"

#include <QAction>

namespace dov {

// The Room entries and Find Unused are all wired here, each through Guarded.
void Mainform::SetUpRoomCommands() {
    connect(M_DrawRoom, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), [this] { roomView_.DrawRoomCommand(); }));
    connect(M_RoomDrawLevel, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), [this] { roomView_.DrawLevelCommand(); }));
    // The face commands work on the 3D view's selection; without the view nothing is selected.
    const auto onSelection = [this](void (view3DRoom::*command)()) {
        // Each call to onSelection builds a separate handler that holds its own member pointer.
        return [this, command] {
            // When there is no 3D view, the command does nothing and panel 3 of the status bar
            // says why.
            if (view3DRoom* view = roomView_.Window())
                (view->*command)();
            else
                SetStatusPanel(3, "No faces selected: click a face in the 3D view first");
        };
    };
    connect(M_ApplyExtent, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), onSelection(&view3DRoom::ApplyTextureExtent)));
    connect(M_RotateTexture, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), onSelection(&view3DRoom::RotateTexture)));
    connect(M_FindUnused, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this] {
                if (LevelLoaded())
                    services_.MsgBox(UnusedText(CountLevelUsage(doc_.Level())));
            }));
}

// Unlike the face commands, this one makes the 3D view if it is missing and shows it. The trailing
// () calls the guarded handler at once, so a failure is reported through the dialogs and is not
// thrown to the caller.
void Mainform::SelectFacesOfExtent(int k) {
    Guarded(services_.UserDialogs(), [this, k] {
        view3DRoom* view = roomView_.Ensure();
        view->ShowChild();
        view->SelectFaces(FacesUsingExtent(doc_.Level(), k));
    })();
}

// For example, with unused extents {3, 7} and no unused pages, the text reads "(2): 3, 7" for
// extents and "(0): none" for tiles.
QString UnusedText(const LevelUsage& usage) {
    const auto list = [](const std::vector<int>& numbers) {
        if (numbers.empty())
            return QStringLiteral("none");
        QStringList texts;
        for (int n : numbers)
            texts << QString::number(n);
        return texts.join(", ");
    };
    const std::vector<int> extents = UnusedExtents(usage);
    const std::vector<int> pages = UnusedPages(usage);
    return QString("Extents no face or animation range uses (%1): %2\n\nTiles no extent uses (%3): %4")
        .arg(extents.size())
        .arg(list(extents))
        .arg(pages.size())
        .arg(list(pages));
}

} // namespace dov
