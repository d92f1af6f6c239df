#include "Mainform.h"

#include "ChildWindow.h"
#include "Dialogs.h"
#include "DriveRoot.h"
#include "Infowin.h"
#include "LevelFile.h"
#include "PaintColours.h"
#include "Settings.h"
#include "StatusBar.h"
#include "TileStore.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace dov {

namespace {
const char* const kLevelFilter = "KZ Files|*.lvx|All Files|*.*";
}

Mainform::Mainform() {
    setObjectName("Mainform");
    setWindowTitle("DOVurered");
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setBackground(QBrush(QColor(128, 128, 128)));
    setCentralWidget(mdi_);
    StatusBar1 = new StatusBar(2, this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);
    BuildMenus();
    resize(1024, 768);

    SetHost(this);
    RegisterWindows();
    SetUpTileCommands();
    SetUpPaletteCommands();
    SetUpTextureCommands();
    SetUpRoomCommands();
    EnsureDriveRoot();
    ReadSettings();
}

Mainform::~Mainform() {
    Shutdown();
    Registry().DestroyWindows();
    if (Host() == this)
        SetHost(nullptr);
}

void Mainform::RegisterWindows() {
    Registry().SetFactory(RegistryEntry::Info, [] { return new Infowin; });
}

QMdiSubWindow* Mainform::AddChildWindow(QWidget* window) {
    QMdiSubWindow* frame = mdi_->addSubWindow(window);
    frame->hide();
    return frame;
}

void Mainform::SetZoomMenuEnabled(bool enabled) { textzoom->setEnabled(enabled); }
bool Mainform::DrawTextureExtentsChecked() const { return M_TextExtent->isChecked(); }
void Mainform::SetDrawTextureExtentsChecked(bool checked) { M_TextExtent->setChecked(checked); }
bool Mainform::DrawLevelChecked() const { return M_RoomDrawLevel->isChecked(); }

void Mainform::SetGraphicSetFileEntriesVisible(bool visible) {
    sep1->setVisible(visible);
    fileloadbmp->setVisible(visible);
    filesavebmp->setVisible(visible);
}

void Mainform::SetStatusPanel(int panel, const QString& text) { StatusBar1->SetPanelText(panel, text); }

void Mainform::fileload_Click() {
    PrepareLevelDialog("Load File");
    const QString name = CommonDialog1.ShowOpen();
    if (name.isEmpty())
        return;
    // The new level and its tile store are built aside and replace the current ones only when both
    // succeeded; otherwise everything stays as it was.
    LevelData fresh;
    LevelError error;
    if (!ReadLevelFile(name, fresh, &error, FileOps())) {
        const QString why = QString::fromStdString(error.message);
        MsgBox(FileFailureText("Error Loading file", name,
                               FileResult::Failed(error.unreadable ? why
                                                                   : QString("%1 (at byte %2)").arg(why).arg(error.offset))));
        return;
    }
    TileStore built;
    try {
        BuildTileBitmaps(fresh, built);
    } catch (const GdiError& error) {
        ReportGdiError(error);
        MsgBox("Error Loading file");
        return;
    }
    CurrentLevel() = std::move(fresh);
    ReplaceStore(std::move(built));
    levelLoaded_ = true;

    Registry().Open(RegistryEntry::Info);
    VFileInfo->setEnabled(true);
    viewPal->setEnabled(true);
    M_GraphicsSet->setEnabled(true);
    TextureMenu->setEnabled(true);
    sep2->setVisible(true);
    hidemenu->menuAction()->setVisible(true);
    filehideinfo->setVisible(true);
    Colours() = PaintColours{};
    RefreshAfterLoad();
}

void Mainform::RefreshAfterLoad() {
    WindowRegistry& registry = Registry();
    auto refresh = [&](RegistryEntry entry, bool placeFirst) {
        if (!registry.IsFlaggedOpen(entry))
            return;
        ChildWindow* window = registry.Ensure(entry);
        if (!window)
            return;
        if (placeFirst)
            registry.PlaceWindow(entry);
        window->do_dirty();
        if (!placeFirst)
            registry.PlaceWindow(entry);
    };
    refresh(RegistryEntry::Texture, false);
    // The animation window shows the old level's ranges: it is closed, and stays closed until opened.
    if (registry.IsFlaggedOpen(RegistryEntry::TextureAnim)) {
        if (ChildWindow* anim = registry.Window(RegistryEntry::TextureAnim))
            anim->Unload();
        registry.Place(RegistryEntry::TextureAnim).OpenFlag = 0;
    }
    refresh(RegistryEntry::Info, true);
    refresh(RegistryEntry::Palette, true);
    refresh(RegistryEntry::GraphicsSet, true);
    refresh(RegistryEntry::ExtentEditor, true);
}

void Mainform::FileSaveAS_Click() {
    // Before the first load there is no level to save.
    if (!levelLoaded_)
        return;
    PrepareLevelDialog("Save File");
    const QString name = CommonDialog1.ShowSave();
    if (name.isEmpty())
        return;
    const FileResult saved = SaveLevel(name, FileOps());
    MsgBox(saved ? QString("File Saved Succesfully") : FileFailureText("Error Saving File", name, saved));
}

void Mainform::PrepareLevelDialog(const QString& title) {
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = title;
    CommonDialog1.Filter = kLevelFilter;
    CommonDialog1.InitDir = MapDrivePath("c:\\vale\\data");
}

void Mainform::FileExit_Click() {
    Shutdown();
    emit ExitRequested();
    QApplication::exit(0);
}

void Mainform::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program as Exit does: the settings record is written too.
    Shutdown();
    event->accept();
}

void Mainform::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // The window is going away: a record that cannot be written leaves the old file as it was.
    WriteSettings(SettingsFilePath(), FileOps());
    Store().Release();
}

void Mainform::filehideinfo_Click() {
    if (ChildWindow* info = Registry().Window(RegistryEntry::Info))
        info->HideChild();
}

void Mainform::Filehideview_Click() {
    if (ChildWindow* view = Registry().Window(RegistryEntry::GraphicsSet))
        view->HideChild();
}

void Mainform::VFileInfo_Click() { Registry().Open(RegistryEntry::Info); }

void Mainform::M_GraphicsSet_Click() {
    SetGraphicSetFileEntriesVisible(true);
    Registry().Open(RegistryEntry::GraphicsSet);
}

} // namespace dov
