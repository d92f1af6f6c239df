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
Texturewin* EnsureTexturewin(WindowRegistry& registry) {
    return dynamic_cast<Texturewin*>(registry.Ensure(RegistryEntry::Texture));
}

} // namespace

void Mainform::SetUpTextureCommands() {
    registry_.SetFactory(RegistryEntry::Texture, [this] { return new Texturewin(doc_, *this); });
    registry_.SetFactory(RegistryEntry::ExtentEditor, [this] { return new EditTextExtents(doc_, *this); });
    registry_.SetFactory(RegistryEntry::TextureAnim, [this] { return new TextureAnimView(doc_, *this); });

    connect(ViewTextures, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this] {
                if (!LevelLoaded())
                    return;
                // A window made unshown earlier (by a zoom entry) is brought up to date as it is shown.
                if (registry_.Open(RegistryEntry::Texture))
                    SetZoomMenuEnabled(true);
            }));

    const std::pair<QAction*, int16_t> zooms[] = {
        {VZ200, 2}, {vz300, 3}, {vz400, 4}, {VZ500, 5}, {vz1000, 10}};
    for (const auto& [action, zoom] : zooms) {
        connect(action, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this, zoom = zoom] {
                    if (!LevelLoaded())
                        return;
                    if (Texturewin* window = EnsureTexturewin(registry_)) {
                        window->TextureZoom = zoom;
                        window->Do_zoom(window->TextureZoom);
                    }
                }));
    }

    connect(M_editTextExtent, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this] {
                if (LevelLoaded())
                    registry_.Open(RegistryEntry::ExtentEditor);
            }));

    connect(M_TextAnim, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this] {
                if (LevelLoaded())
                    registry_.Open(RegistryEntry::TextureAnim);
            }));

    // The action flips its own check mark as it triggers; the texture window's command flips it, so the
    // action's flip is taken back first and the mark changes once per use.
    connect(M_TextExtent, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this](bool checked) {
                SetDrawTextureExtentsChecked(!checked);
                if (!LevelLoaded())
                    return;
                if (Texturewin* window = EnsureTexturewin(registry_))
                    window->M_TextExtent();
            }));
}

} // namespace dov
