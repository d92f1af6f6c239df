// The main window's file commands: load a level from a path (menu, command line, drop, recent files),
// save in place or under a new name, the recent files list and the folders last used.
#include "ChildWindow.h"
#include "Dialogs.h"
#include "DriveRoot.h"
#include "GDI_functions.h"
#include "GuardedHandler.h"
#include "LevelFile.h"
#include "Mainform.h"
#include "TemplateBitmap.h"
#include "TileStore.h"
#include "UserSettings.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace dov {

namespace {

const char* const kLevelFilter = "KZ Files|*.lvx|All Files|*.*";
const char* const kRecentKey = "RecentFiles";
constexpr int kMaxRecent = 8;

// The one local level file among dropped URLs, or empty.
QString DroppedLevel(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare("lvx", Qt::CaseInsensitive) == 0 ? path : QString();
}

// Builds the tile bitmaps; a template bitmap that cannot serve is first replaced by the built-in one, and
// when it cannot be replaced the built-in one is used from memory (templatePath is then empty); either is
// said at once. On failure the result says why the bitmaps cannot be made.
FileResult BuildTiles(PlatformServices& services, const LevelData& level, TileStore& built,
                      QString& templatePath) {
    templatePath = services.Drive().TemplateBitmapPath();
    if (const FileResult serves = CheckTemplateFile(templatePath); !serves) {
        const QString& problem = serves.reason;
        const QString shown = QDir::toNativeSeparators(templatePath);
        if (FileResult written = WriteBuiltInTemplate(templatePath); !written) {
            services.MsgBox(
                QString("The template bitmap %1 cannot be used (%2) and could not be replaced with "
                        "the built-in one (%3); the built-in one is used.")
                    .arg(shown, problem, written.reason));
            templatePath.clear();
        } else {
            services.MsgBox(
                QString("The template bitmap %1 cannot be used (%2); it has been replaced with the "
                        "built-in one.")
                    .arg(shown, problem));
        }
    }
    try {
        BuildTileBitmaps(level, services.Graphics(), templatePath, built);
    } catch (const GdiError& error) {
        return FileResult::Failed(GdiErrorText(error));
    }
    return {};
}

} // namespace

bool Mainform::MaybeSave() {
    // A stroke still being painted is part of what is asked about.
    doc_.EndOpenStroke();
    if (!doc_.IsLoaded() || !doc_.IsModified())
        return true;
    switch (services_.UserDialogs().AskSaveChanges(doc_.DisplayName())) {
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
    PrepareLevelDialog("Load File", false);
    const QString name = CommonDialog1.ShowOpen();
    if (name.isEmpty())
        return;
    // Changes were asked about before the dialog.
    LoadLevelFile(name);
}

bool Mainform::LoadPath(const QString& path) {
    if (!MaybeSave())
        return false;
    return LoadLevelFile(path);
}

bool Mainform::LoadLevelFile(const QString& path) {
    // The new level and its tile store are built aside and replace the current ones only when both
    // succeeded; otherwise everything stays as it was.
    LevelData fresh;
    if (const std::optional<LevelError> error = ReadLevelFile(path, fresh, FileOps())) {
        const QString why = QString::fromStdString(error->message);
        services_.MsgBox(FileFailureText(
            "Error Loading file", path,
            FileResult::Failed(error->unreadable ? why
                                                 : QString("%1 (at byte %2)").arg(why).arg(error->offset))));
        return false;
    }
    if (!InstallLevel(std::move(fresh), path, QDir::toNativeSeparators(path)))
        return false;
    AddRecentFile(path);
    return true;
}

bool Mainform::InstallLevel(LevelData&& level, const QString& path, const QString& name) {
    TileStore built;
    QString templatePath;
    if (const FileResult made = BuildTiles(services_, level, built, templatePath); !made) {
        // The reason first, then what it means for the load.
        services_.MsgBox(made.reason);
        services_.MsgBox(QString("Error Loading file\n%1: the tile bitmaps could not be made").arg(name));
        return false;
    }
    PrepareWindowsForLoad();
    // The bitmaps built here are the new level's; the document's signal brings every open window up to
    // date (RefreshOpenWindows, once).
    bitmaps_.Adopt(std::move(built), templatePath);
    doc_.ReplaceLevel(std::move(level), path);
    // The texture window is placed after its refresh, which may have changed its size.
    registry_.PlaceWindow(RegistryEntry::Texture);
    registry_.Open(RegistryEntry::Info);
    EnableLevelMenus();
    return true;
}

void Mainform::PrepareWindowsForLoad() {
    // The animation window shows the old level's ranges: it is closed, and stays closed until opened.
    if (registry_.IsFlaggedOpen(RegistryEntry::TextureAnim)) {
        if (ChildWindow* anim = registry_.Window(RegistryEntry::TextureAnim))
            anim->Unload();
        registry_.Place(RegistryEntry::TextureAnim).OpenFlag = 0;
    }
    // The other flagged windows are placed before the load refreshes them.
    for (RegistryEntry entry : {RegistryEntry::Info, RegistryEntry::Palette, RegistryEntry::GraphicsSet,
                                RegistryEntry::ExtentEditor}) {
        if (registry_.IsFlaggedOpen(entry) && registry_.Ensure(entry))
            registry_.PlaceWindow(entry);
    }
}

bool Mainform::OpenAtStart(const QString& path) {
    if (path.isEmpty())
        return false;
    return LoadPath(QFileInfo(path).absoluteFilePath());
}

void Mainform::EnableLevelMenus() {
    VFileInfo->setEnabled(true);
    viewPal->setEnabled(true);
    M_GraphicsSet->setEnabled(true);
    TextureMenu->setEnabled(true);
    FileSave->setEnabled(true);
    for (QAction* action : LevelCommands())
        action->setEnabled(true);
    sep2->setVisible(true);
    hidemenu->menuAction()->setVisible(true);
    filehideinfo->setVisible(true);
}

void Mainform::FileSave_Click() {
    if (!doc_.IsLoaded())
        return;
    if (doc_.FilePath().isEmpty())
        SaveAs();
    else
        SaveTo(doc_.FilePath());
}

void Mainform::FileSaveAS_Click() {
    // Before the first load there is no level to save.
    if (!doc_.IsLoaded())
        return;
    SaveAs();
}

bool Mainform::SaveAs() {
    PrepareLevelDialog("Save File", true);
    const QString name = CommonDialog1.ShowSave();
    if (name.isEmpty())
        return false;
    return SaveTo(name);
}

bool Mainform::SaveTo(const QString& path) {
    // A stroke still being painted is saved whole, as one step.
    doc_.EndOpenStroke();
    // The level is written to a temporary file that replaces the target only when whole.
    const FileResult saved = WriteLevelFile(path, doc_.Level(), FileOps());
    if (!saved) {
        services_.MsgBox(FileFailureText("Error Saving File", path, saved));
        return false;
    }
    doc_.MarkSaved(path);
    AddRecentFile(path);
    services_.MsgBox("File Saved Succesfully");
    return true;
}

void Mainform::PrepareLevelDialog(const QString& title, bool save) {
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = title;
    CommonDialog1.Filter = kLevelFilter;
    CommonDialog1.DefaultExt = save ? ".lvx" : QString();
    CommonDialog1.InitDir = services_.Drive().MapDrivePath("c:\\vale\\data");
    CommonDialog1.FolderKind = "Level";
}

QStringList Mainform::RecentFiles() const {
    // Up to the eight the menu shows, however many the file holds.
    return OpenUserSettings(services_.Drive())->value(kRecentKey).toStringList().mid(0, kMaxRecent);
}

void Mainform::SetRecentFiles(const QStringList& files) {
    OpenUserSettings(services_.Drive())->setValue(kRecentKey, files);
    UpdateRecentMenu();
}

void Mainform::AddRecentFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kMaxRecent)
        files.removeLast();
    SetRecentFiles(files);
}

void Mainform::UpdateRecentMenu() {
    RecentMenu->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* action = RecentMenu->addAction(
            QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace("&", "&&")));
        action->setObjectName(QString("FileRecent%1").arg(i + 1));
        action->setData(path);
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this,
                Guarded(services_.UserDialogs(), [this, path] { OpenRecent(path); }));
    }
    RecentMenu->setEnabled(!files.isEmpty());
}

void Mainform::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        QStringList files = RecentFiles();
        files.removeAll(path);
        SetRecentFiles(files);
        services_.MsgBox(QString("The file %1 no longer exists; it has been removed from the recent files.")
                             .arg(QDir::toNativeSeparators(path)));
        return;
    }
    LoadPath(path);
}

void Mainform::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedLevel(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Mainform::dropEvent(QDropEvent* event) {
    if (DroppedLevel(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    Guarded(services_.UserDialogs(), [this, event] { LoadDropped(event->mimeData()); })();
}

bool Mainform::LoadDropped(const QMimeData* mime) {
    const QString path = DroppedLevel(mime);
    return !path.isEmpty() && LoadPath(path);
}

void Mainform::RestoreMainGeometry() {
    const QByteArray geometry =
        OpenUserSettings(services_.Drive())->value("MainWindow/Geometry").toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void Mainform::SaveMainGeometry() {
    OpenUserSettings(services_.Drive())->setValue("MainWindow/Geometry", saveGeometry());
}

} // namespace dov
