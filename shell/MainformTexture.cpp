// The main window's texture commands: its windows registered, its menu entries wired.
#include "EditTextExtents.h"
#include "GuardedHandler.h"
#include "Mainform.h"
#include "TextureAnimView.h"
#include "Texturewin.h"
#include "WindowRegistry.h"

#include <QAction>

namespace dov {
namespace {

// The texture window, made unshown when it does not exist yet.
Texturewin* EnsureTexturewin() {
    return dynamic_cast<Texturewin*>(Registry().Ensure(RegistryEntry::Texture));
}

} // namespace

void Mainform::SetUpTextureCommands() {
    Registry().SetFactory(RegistryEntry::Texture, [] { return new Texturewin; });
    Registry().SetFactory(RegistryEntry::ExtentEditor, [] { return new EditTextExtents; });
    Registry().SetFactory(RegistryEntry::TextureAnim, [] { return new TextureAnimView; });

    connect(ViewTextures, &QAction::triggered, this, Guarded([this] {
                if (!LevelLoaded())
                    return;
                // A window that was made unshown (by a zoom entry) was not refreshed by later loads.
                const bool wasOpen = Registry().IsFlaggedOpen(RegistryEntry::Texture);
                const bool existed = Registry().Window(RegistryEntry::Texture) != nullptr;
                ChildWindow* window = Registry().Open(RegistryEntry::Texture);
                if (!window)
                    return;
                SetZoomMenuEnabled(true);
                if (existed && !wasOpen)
                    window->do_dirty();
            }));

    const std::pair<QAction*, int16_t> zooms[] = {
        {VZ200, 2}, {vz300, 3}, {vz400, 4}, {VZ500, 5}, {vz1000, 10}};
    for (const auto& [action, zoom] : zooms) {
        connect(action, &QAction::triggered, this, Guarded([this, zoom = zoom] {
                    if (!LevelLoaded())
                        return;
                    if (Texturewin* window = EnsureTexturewin()) {
                        window->TextureZoom = zoom;
                        window->Do_zoom(window->TextureZoom);
                    }
                }));
    }

    connect(M_editTextExtent, &QAction::triggered, this, Guarded([this] {
                if (LevelLoaded())
                    Registry().Open(RegistryEntry::ExtentEditor);
            }));

    connect(M_TextAnim, &QAction::triggered, this, Guarded([this] {
                if (LevelLoaded())
                    Registry().Open(RegistryEntry::TextureAnim);
            }));

    // The action flips its own check mark as it triggers; the texture window's command flips it, so the
    // action's flip is taken back first and the mark changes once per use.
    connect(M_TextExtent, &QAction::triggered, this, Guarded([this](bool checked) {
                SetDrawTextureExtentsChecked(!checked);
                if (!LevelLoaded())
                    return;
                if (Texturewin* window = EnsureTexturewin())
                    window->M_TextExtent();
            }));
}

} // namespace dov
