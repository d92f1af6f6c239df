// The main window's palette commands: its windows registered, its menu entries wired.
#include "Dialogs.h"
#include "GuardedHandler.h"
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

// The message of a failed palette command: the headline, then the file and the reason when there is one.
QString FailureMessage(const char* headline, const FileResult& result) {
    return result.reason.isEmpty() ? QString(headline) : QString(headline) + "\n" + result.reason;
}

// Runs a palette file command of the palette window (made unshown when there is none); an exception on
// the way becomes the failure's reason.
FileResult PaletteFileCommand(WindowRegistry& registry, FileResult (*command)(palettewin&)) {
    try {
        if (palettewin* palette = PaletteWindow(registry))
            return command(*palette);
        return FileResult::Failed({});
    } catch (const std::exception& error) {
        return FileResult::Failed(QString::fromLocal8Bit(error.what()));
    }
}

void SavePalette(WindowRegistry& registry, PlatformServices& services) {
    const FileResult saved = PaletteFileCommand(registry, palettewinbas::SavePaletteFile);
    services.MsgBox(saved ? QString("Palette Saved") : FailureMessage("Error Saving Palette", saved));
}

void LoadPalette(WindowRegistry& registry, PlatformServices& services) {
    const FileResult loaded = PaletteFileCommand(registry, palettewinbas::LoadPaletteFile);
    if (!loaded)
        services.MsgBox(FailureMessage("Error loading Palette", loaded));
}

} // namespace

void Mainform::SetUpPaletteCommands() {
    registry_.SetFactory(RegistryEntry::Palette, [this] { return new palettewin(doc_, *this); });
    // Every palette command works on the level's palette, so none does anything before the first load.
    Dialogs& dialogs = services_.UserDialogs();
    connect(viewPal, &QAction::triggered, this, Guarded(dialogs, [this] {
                if (LevelLoaded())
                    registry_.Open(RegistryEntry::Palette);
            }));
    connect(M_editPalette, &QAction::triggered, this, Guarded(dialogs, [this] {
                if (LevelLoaded())
                    EditPalette(*this);
            }));
    connect(M_savePal, &QAction::triggered, this, Guarded(dialogs, [this] {
                if (LevelLoaded())
                    SavePalette(registry_, services_);
            }));
    connect(M_loadPalette, &QAction::triggered, this, Guarded(dialogs, [this] {
                if (LevelLoaded())
                    LoadPalette(registry_, services_);
            }));
}

} // namespace dov
