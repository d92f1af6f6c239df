// The main window's demo level: the building made in code, loaded from the File menu as an unnamed level,
// or at start with the 3D view and the texture window laid out beside each other.
#include "ChildWindow.h"
#include "DemoLevel.h"
#include "GuardedHandler.h"
#include "Mainform.h"
#include "view3DRoom.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

namespace dov {

void Mainform::SetUpDemoCommands() {
    connect(FileDemo, &QAction::triggered, this,
            Guarded(services_.UserDialogs(), [this] { OpenDemoLevel(); }));
}

bool Mainform::OpenDemoLevel() {
    if (!MaybeSave())
        return false;
    // No path: the level has no file yet, so Save asks for a name.
    return InstallLevel(MakeDemoLevel(), QString(), "Demo level");
}

bool Mainform::OpenDemoAtStart() {
    if (!OpenDemoLevel())
        return false;
    M_DrawRoom->trigger();
    ViewTextures->trigger();
    view3DRoom* view = roomView_.Window();
    ChildWindow* texture = registry_.Window(RegistryEntry::Texture);
    if (!view || !texture || !view->Frame() || !texture->Frame())
        return true;
    // The 3D view at the top left of the child area, the texture window to its right; the view is shown
    // last so that it has the keys.
    QMdiSubWindow* viewFrame = view->Frame();
    QMdiSubWindow* textureFrame = texture->Frame();
    viewFrame->move(0, 0);
    textureFrame->move(viewFrame->geometry().right() + 1, 0);
    // The main window grows, within the screen, until both windows fit in its child area.
    const QSize need(textureFrame->geometry().right() + 1,
                     std::max(viewFrame->geometry().bottom(), textureFrame->geometry().bottom()) + 1);
    const QSize have = mdi_->viewport()->size();
    if (!isMaximized() && !isFullScreen() && (need.width() > have.width() || need.height() > have.height())) {
        QSize size = this->size() + QSize(std::max(0, need.width() - have.width()),
                                          std::max(0, need.height() - have.height()));
        if (const QScreen* screen = this->screen())
            size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
    }
    view->ShowChild();
    return true;
}

} // namespace dov
