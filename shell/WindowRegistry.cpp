#include "WindowRegistry.h"

#include "ChildWindow.h"
#include "NumberText.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace dov {

int16_t ClampTwips(double twips) {
    return RoundToInt16(twips);
}

ChildWindow* WindowRegistry::Window(RegistryEntry entry) const {
    return windows_.at(Index(entry)).data();
}

ChildWindow* WindowRegistry::Ensure(RegistryEntry entry) {
    auto& window = windows_.at(Index(entry));
    if (!window) {
        const Factory& make = factories_.at(Index(entry));
        if (!make)
            return nullptr;
        window = make();
    }
    return window.data();
}

void WindowRegistry::PlaceWindow(RegistryEntry entry) {
    if (ChildWindow* window = Window(entry))
        window->MoveToTwips(Place(entry).Top, Place(entry).Left);
}

ChildWindow* WindowRegistry::Open(RegistryEntry entry) {
    ChildWindow* window = Ensure(entry);
    if (!window)
        return nullptr;
    // A window on screen stays where the person put it; only a window coming up is placed.
    if (!window->IsShown())
        PlaceWindow(entry);
    Place(entry).OpenFlag = -1;
    window->ShowChild();
    return window;
}

void WindowRegistry::Unloaded(RegistryEntry entry, int topTwips, int leftTwips) {
    WindowPlace& place = Place(entry);
    place.Top = ClampTwips(topTwips);
    place.Left = ClampTwips(leftTwips);
    place.OpenFlag = 0;
    // The window is on its way out; the next use makes a new one.
    windows_.at(Index(entry)).clear();
}

void WindowRegistry::RefreshOpenWindows() {
    static constexpr RegistryEntry kOrder[] = {RegistryEntry::Texture,     RegistryEntry::TextureAnim,
                                               RegistryEntry::Info,        RegistryEntry::Palette,
                                               RegistryEntry::GraphicsSet, RegistryEntry::ExtentEditor};
    for (RegistryEntry entry : kOrder) {
        if (!IsFlaggedOpen(entry)) {
            // A window that lives without its flag (made unshown for its dialog, or shown without being
            // opened) is brought up to date now when shown, else when it is shown.
            if (ChildWindow* window = Window(entry))
                window->LevelChanged();
            continue;
        }
        if (ChildWindow* window = Ensure(entry))
            window->Refresh();
    }
}

void WindowRegistry::DestroyWindows() {
    for (auto& window : windows_) {
        if (!window)
            continue;
        QWidget* outer = window->parentWidget() ? window->parentWidget() : window.data();
        delete outer;
    }
}

} // namespace dov
