// The main window's palette commands: its windows registered, its menu entries wired.
#include "Dialogs.h"
#include "Mainform.h"
#include "PaletteAdjust.h"
#include "WindowRegistry.h"
#include "palettewin.h"
#include "palettewinbas.h"

#include <QAction>

namespace dov {

namespace {

// The palette window, made unshown when there is none: its dialog serves the file commands.
palettewin* PaletteWindow(WindowRegistry& registry) {
    return dynamic_cast<palettewin*>(registry.Ensure(RegistryEntry::Palette));
}

// Shows the palette window where it stands, its place and open flag untouched, then the adjustment
// window: an open one comes forward, otherwise a new one starts from the current left colour.
void EditPalette(Mainform& owner) {
    if (palettewin* palette = PaletteWindow(owner.Registry()))
        palette->ShowChild();
    PaletteAdjust* adjust = nullptr;
    for (PaletteAdjust* candidate : owner.findChildren<PaletteAdjust*>())
        if (candidate->IsShown())
            adjust = candidate;
    if (!adjust)
        adjust = new PaletteAdjust(owner.Document(), owner);
    adjust->ShowChild();
}

// The message with the reason on a second line, when there is one.
QString WithReason(const QString& message, const QString& why) {
    return why.isEmpty() ? message : message + "\n" + why;
}

void SavePalette(WindowRegistry& registry) {
    bool saved = false;
    QString why;
    try {
        palettewin* palette = PaletteWindow(registry);
        saved = palette && palettewinbas::SavePaletteFile(*palette, &why);
    } catch (const std::exception& error) {
        why = QString::fromUtf8(error.what());
    } catch (...) {
        why.clear();
    }
    MsgBox(saved ? QString("Palette Saved") : WithReason("Error Saving Palette", why));
}

void LoadPalette(WindowRegistry& registry) {
    bool loaded = false;
    QString why;
    try {
        palettewin* palette = PaletteWindow(registry);
        loaded = palette && palettewinbas::LoadPaletteFile(*palette, &why);
    } catch (const std::exception& error) {
        why = QString::fromUtf8(error.what());
    } catch (...) {
        why.clear();
    }
    if (!loaded)
        MsgBox(WithReason("Error loading Palette", why));
}

} // namespace

void Mainform::SetUpPaletteCommands() {
    registry_.SetFactory(RegistryEntry::Palette, [this] { return new palettewin(doc_, *this); });
    // Every palette command works on the level's palette, so none does anything before the first load.
    connect(viewPal, &QAction::triggered, this, [this] {
        if (LevelLoaded())
            registry_.Open(RegistryEntry::Palette);
    });
    connect(M_editPalette, &QAction::triggered, this, [this] {
        if (LevelLoaded())
            EditPalette(*this);
    });
    connect(M_savePal, &QAction::triggered, this, [this] {
        if (LevelLoaded())
            SavePalette(registry_);
    });
    connect(M_loadPalette, &QAction::triggered, this, [this] {
        if (LevelLoaded())
            LoadPalette(registry_);
    });
}

} // namespace dov
