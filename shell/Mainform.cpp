#include "Mainform.h"

#include "ChildWindow.h"
#include "Dialogs.h"
#include "DriveRoot.h"
#include "GuardedHandler.h"
#include "Infowin.h"
#include "LevelFile.h"
#include "Settings.h"
#include "StatusBar.h"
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
const char* const kProgramName = "DOVurered";
} // namespace

Mainform::Mainform() {
    setObjectName("Mainform");
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setBackground(QBrush(QColor(128, 128, 128)));
    setCentralWidget(mdi_);
    StatusBar1 = new StatusBar(2, this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);
    BuildMenus();
    resize(1024, 768);

    RegisterWindows();
    SetUpTileCommands();
    SetUpPaletteCommands();
    SetUpTextureCommands();
    SetUpRoomCommands();
    connect(EditUndo, &QAction::triggered, this, Guarded([this] { doc_.History().undo(); }));
    connect(EditRedo, &QAction::triggered, this, Guarded([this] { doc_.History().redo(); }));
    connect(&doc_.History(), &EditHistory::changed, this, [this] { UpdateEditMenu(); });
    connect(&doc_, &LevelDocument::TitleChanged, this, [this] { UpdateTitle(); });
    UpdateEditMenu();
    UpdateTitle();
    EnsureDriveRoot();
    ReadSettings(registry_);
}

Mainform::~Mainform() {
    Shutdown();
    registry_.DestroyWindows();
    // Every child window refers to the document and the registry: they go first.
    delete mdi_;
    mdi_ = nullptr;
}

void Mainform::RegisterWindows() {
    registry_.SetFactory(RegistryEntry::Info, [this] { return new Infowin(doc_, *this); });
}

QMdiSubWindow* Mainform::AddChildWindow(QWidget* window) {
    QMdiSubWindow* frame = mdi_->addSubWindow(window);
    frame->hide();
    return frame;
}

void Mainform::SetZoomMenuEnabled(bool enabled) {
    textzoom->setEnabled(enabled);
}
bool Mainform::DrawTextureExtentsChecked() const {
    return M_TextExtent->isChecked();
}
void Mainform::SetDrawTextureExtentsChecked(bool checked) {
    M_TextExtent->setChecked(checked);
}
bool Mainform::DrawLevelChecked() const {
    return M_RoomDrawLevel->isChecked();
}

void Mainform::SetGraphicSetFileEntriesVisible(bool visible) {
    sep1->setVisible(visible);
    fileloadbmp->setVisible(visible);
    filesavebmp->setVisible(visible);
}

void Mainform::SetStatusPanel(int panel, const QString& text) {
    StatusBar1->SetPanelText(panel, text);
}

void Mainform::UpdateTitle() {
    if (!doc_.IsLoaded()) {
        setWindowTitle(kProgramName);
        setWindowModified(false);
        return;
    }
    setWindowTitle(QString("%1[*] - %2").arg(doc_.DisplayName(), kProgramName));
    setWindowModified(doc_.IsModified());
}

void Mainform::UpdateEditMenu() {
    const EditHistory& history = doc_.History();
    EditUndo->setEnabled(history.canUndo());
    EditUndo->setText(history.canUndo() ? "&Undo " + history.undoText() : QString("&Undo"));
    EditRedo->setEnabled(history.canRedo());
    EditRedo->setText(history.canRedo() ? "&Redo " + history.redoText() : QString("&Redo"));
}

bool Mainform::MaybeSave() {
    if (!doc_.IsLoaded() || !doc_.IsModified())
        return true;
    switch (ActiveDialogs().AskSaveChanges(doc_.DisplayName())) {
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Save:
        break;
    }
    return doc_.FilePath().isEmpty() ? SaveAs() : SaveTo(doc_.FilePath());
}

void Mainform::fileload_Click() {
    if (!MaybeSave())
        return;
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
    doc_.ReplaceLevel(std::move(fresh), std::move(built), name);

    registry_.Open(RegistryEntry::Info);
    VFileInfo->setEnabled(true);
    viewPal->setEnabled(true);
    M_GraphicsSet->setEnabled(true);
    TextureMenu->setEnabled(true);
    sep2->setVisible(true);
    hidemenu->menuAction()->setVisible(true);
    filehideinfo->setVisible(true);
    RefreshAfterLoad();
}

void Mainform::RefreshAfterLoad() {
    auto refresh = [&](RegistryEntry entry, bool placeFirst) {
        if (!registry_.IsFlaggedOpen(entry))
            return;
        ChildWindow* window = registry_.Ensure(entry);
        if (!window)
            return;
        if (placeFirst)
            registry_.PlaceWindow(entry);
        window->Refresh();
        if (!placeFirst)
            registry_.PlaceWindow(entry);
    };
    refresh(RegistryEntry::Texture, false);
    // The animation window shows the old level's ranges: it is closed, and stays closed until opened.
    if (registry_.IsFlaggedOpen(RegistryEntry::TextureAnim)) {
        if (ChildWindow* anim = registry_.Window(RegistryEntry::TextureAnim))
            anim->Unload();
        registry_.Place(RegistryEntry::TextureAnim).OpenFlag = 0;
    }
    refresh(RegistryEntry::Info, true);
    refresh(RegistryEntry::Palette, true);
    refresh(RegistryEntry::GraphicsSet, true);
    refresh(RegistryEntry::ExtentEditor, true);
}

void Mainform::FileSaveAS_Click() {
    // Before the first load there is no level to save.
    if (!doc_.IsLoaded())
        return;
    SaveAs();
}

bool Mainform::SaveAs() {
    PrepareLevelDialog("Save File");
    const QString name = CommonDialog1.ShowSave();
    if (name.isEmpty())
        return false;
    return SaveTo(name);
}

bool Mainform::SaveTo(const QString& path) {
    const FileResult saved = WriteLevelFile(path, doc_.Level(), FileOps());
    if (!saved) {
        MsgBox(FileFailureText("Error Saving File", path, saved));
        return false;
    }
    doc_.MarkSaved(path);
    MsgBox("File Saved Succesfully");
    return true;
}

void Mainform::PrepareLevelDialog(const QString& title) {
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = title;
    CommonDialog1.Filter = kLevelFilter;
    CommonDialog1.InitDir = MapDrivePath("c:\\vale\\data");
}

void Mainform::FileExit_Click() {
    if (!MaybeSave())
        return;
    Shutdown();
    emit ExitRequested();
    QApplication::exit(0);
}

void Mainform::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program as Exit does: the settings record is written too. Unsaved
    // changes are asked about first, unless Exit has asked already.
    if (!shutDown_ && !MaybeSave()) {
        event->ignore();
        return;
    }
    Shutdown();
    event->accept();
}

void Mainform::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // The window is going away: a record that cannot be written leaves the old file as it was.
    WriteSettings(registry_, SettingsFilePath(), FileOps());
    doc_.ReleaseTiles();
}

void Mainform::filehideinfo_Click() {
    if (ChildWindow* info = registry_.Window(RegistryEntry::Info))
        info->HideChild();
}

void Mainform::Filehideview_Click() {
    if (ChildWindow* view = registry_.Window(RegistryEntry::GraphicsSet))
        view->HideChild();
}

void Mainform::VFileInfo_Click() {
    registry_.Open(RegistryEntry::Info);
}

void Mainform::M_GraphicsSet_Click() {
    SetGraphicSetFileEntriesVisible(true);
    registry_.Open(RegistryEntry::GraphicsSet);
}

} // namespace dov
