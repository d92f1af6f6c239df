#include "Mainform.h"

#include "ChildWindow.h"
#include "Dialogs.h"
#include "FollowDocument.h"
#include "GuardedHandler.h"
#include "HistoryKeys.h"
#include "Infowin.h"
#include "LevelFile.h"
#include "Settings.h"
#include "StatusBar.h"
#include "UserSettings.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace dov {

namespace {
const char* const kProgramName = "DOVurered";
} // namespace

Mainform::Mainform(PlatformServices& services) : CommonDialog1(services), services_(services) {
    setObjectName("Mainform");
    Dialogs& dialogs = services_.UserDialogs();
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setBackground(QBrush(QColor(128, 128, 128)));
    // A window brought forward keeps its own state: a maximised one does not maximise the next.
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdi_);
    StatusBar1 = new StatusBar(3, this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);
    BuildMenus();
    resize(1024, 768);

    RegisterWindows();
    SetUpTileCommands();
    SetUpPaletteCommands();
    SetUpTextureCommands();
    SetUpRoomCommands();
    SetUpDemoCommands();
    SetUpCheckCommands();
    connect(EditUndo, &QAction::triggered, this, Guarded(dialogs, [this] { doc_.Undo(); }));
    connect(EditRedo, &QAction::triggered, this, Guarded(dialogs, [this] { doc_.Redo(); }));
    RefreshOnEveryChange(doc_, registry_, dialogs, *this);
    // Bitmaps that cannot be brought up to date after a change leave the change done and say why.
    connect(&bitmaps_, &PageBitmaps::Failed, this,
            [this](uint32_t number) { ReportGdiError(services_.UserDialogs(), GdiError(number)); });
    connect(&doc_.History(), &EditHistory::changed, this, [this] { UpdateEditMenu(); });
    historyKeys_ = std::make_unique<HistoryKeys>(*this, *EditUndo, *EditRedo);
    connect(&doc_, &LevelDocument::TitleChanged, this, [this] { UpdateTitle(); });
    UpdateEditMenu();
    UpdateTitle();
    services_.Drive().EnsureDriveRoot();
    // Settings files that cannot be read are ignored with a message; the editor starts all the same.
    const QString settingsPath = services_.Drive().SettingsFilePath();
    if (FileResult read = ReadSettings(registry_, settingsPath); !read)
        services_.MsgBox(FileFailureText("The settings file is ignored.", settingsPath, read));
    if (const FileResult read = CheckUserSettingsFile(services_.Drive()); !read)
        services_.MsgBox(
            FileFailureText("The preferences file is ignored; recent files and folders are not kept.",
                            UserSettingsPath(services_.Drive()), read));
    setAcceptDrops(true);
    UpdateRecentMenu();
    RestoreMainGeometry();
}

Mainform::~Mainform() {
    historyKeys_.reset();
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
    // The frame's own menu would take the Window menu's keys (Ctrl+W, Ctrl+F4) as a second, ambiguous
    // owner: the Window menu keeps them, the frame's menu keeps its entries.
    if (QMenu* menu = frame->systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcuts({});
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
    // A failure on the way is shown with its reason and the window stays.
    bool accepted = false;
    Guarded(services_.UserDialogs(), [this, &accepted] {
        if (!shutDown_ && !MaybeSave())
            return;
        Shutdown();
        accepted = true;
    })();
    if (accepted)
        event->accept();
    else
        event->ignore();
}

void Mainform::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // The window is going away: a record that cannot be written leaves the old file as it was.
    WriteSettings(registry_, services_.Drive().SettingsFilePath(), FileOps());
    SaveMainGeometry();
    bitmaps_.Release();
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
