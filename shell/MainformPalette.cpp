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
palettewin* PaletteWindow() {
    return dynamic_cast<palettewin*>(Registry().Ensure(RegistryEntry::Palette));
}

// Shows the palette window where it stands, its place and open flag untouched, then the adjustment
// window: an open one comes forward, otherwise a new one starts from the current left colour.
void EditPalette(QWidget& owner) {
    if (palettewin* palette = PaletteWindow())
        palette->ShowChild();
    PaletteAdjust* adjust = nullptr;
    for (PaletteAdjust* candidate : owner.findChildren<PaletteAdjust*>())
        if (candidate->IsShown())
            adjust = candidate;
    if (!adjust)
        adjust = new PaletteAdjust;
    adjust->ShowChild();
}

// The message of a failed palette command: the headline, then the file and the reason when there is one.
QString FailureMessage(const char* headline, const FileResult& result) {
    return result.reason.isEmpty() ? QString(headline) : QString(headline) + "\n" + result.reason;
}

void SavePalette() {
    FileResult saved = FileResult::Failed({});
    try {
        if (palettewin* palette = PaletteWindow())
            saved = palettewinbas::SavePaletteFile(*palette);
    } catch (const std::exception& error) {
        saved = FileResult::Failed(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        saved = FileResult::Failed({});
    }
    MsgBox(saved ? QString("Palette Saved") : FailureMessage("Error Saving Palette", saved));
}

void LoadPalette() {
    FileResult loaded = FileResult::Failed({});
    try {
        if (palettewin* palette = PaletteWindow())
            loaded = palettewinbas::LoadPaletteFile(*palette);
    } catch (const std::exception& error) {
        loaded = FileResult::Failed(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        loaded = FileResult::Failed({});
    }
    if (!loaded)
        MsgBox(FailureMessage("Error loading Palette", loaded));
}

} // namespace

void Mainform::SetUpPaletteCommands() {
    Registry().SetFactory(RegistryEntry::Palette, [] { return new palettewin; });
    // Every palette command works on the level's palette, so none does anything before the first load.
    connect(viewPal, &QAction::triggered, this, [this] {
        if (levelLoaded_)
            Registry().Open(RegistryEntry::Palette);
    });
    connect(M_editPalette, &QAction::triggered, this, [this] {
        if (levelLoaded_)
            EditPalette(*this);
    });
    connect(M_savePal, &QAction::triggered, this, [this] {
        if (levelLoaded_)
            SavePalette();
    });
    connect(M_loadPalette, &QAction::triggered, this, [this] {
        if (levelLoaded_)
            LoadPalette();
    });
}

} // namespace dov
