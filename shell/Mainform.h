#pragma once
// The main window: a multiple-document window holding every other window, its menus, the status bar
// and the one file dialog that loading and saving a level share.
#include "Dialogs.h"
#include "FaceUsage.h"
#include "LevelDocument.h"
#include "PageBitmaps.h"
#include "PlatformServices.h"
#include "ProblemsWindow.h"
#include "RoomView.h"
#include "ShellHost.h"
#include "WindowRegistry.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QMdiArea;
class QMenu;

namespace dov {

class LevelProblems;
class HistoryKeys;
class StatusBar;

// The help texts: the keys and mouse actions, and the About text with the version and libraries.
QString KeysHelpText();
QString AboutText();
// The text of "Find Unused": the extents no face or animation range names and the tiles no extent names.
QString UnusedText(const LevelUsage& usage);

// Window > Tile: the shown child windows in a grid over the area's visible part, each within its own
// size limits; the area and the main window keep their size.
void TileWindows(QMdiArea& area);
// Window > Cascade: the shown child windows one below and right of another at their own sizes, inside the
// area.
void CascadeWindows(QMdiArea& area);

class Mainform : public QMainWindow, public ShellHost {
    Q_OBJECT
  public:
    // A main window running on services (its dialogs, drive root and handle table), which must outlive it.
    explicit Mainform(PlatformServices& services);
    ~Mainform() override;

    // ShellHost
    PlatformServices& Services() override { return services_; }
    const PageBitmaps& Bitmaps() override { return bitmaps_; }
    WindowRegistry& Registry() override { return registry_; }
    QMdiSubWindow* AddChildWindow(QWidget* window) override;
    void SetZoomMenuEnabled(bool enabled) override;
    bool DrawTextureExtentsChecked() const override;
    void SetDrawTextureExtentsChecked(bool checked) override;
    bool DrawLevelChecked() const override;
    void SetGraphicSetFileEntriesVisible(bool visible) override;
    void SetStatusPanel(int panel, const QString& text) override;
    FileSystemOps& FileOps() override { return *fileOps_; }
    void SelectFacesOfExtent(int k) override;

    // Makes every file the editor writes or reads whole go through ops (tests: a failing writer); ops
    // must outlive the window or be replaced first.
    void SetFileOps(FileSystemOps& ops) { fileOps_ = &ops; }

    QMdiArea* MdiArea() const { return mdi_; }
    // Whether a level has been loaded since the program started.
    bool LevelLoaded() const { return doc_.IsLoaded(); }
    LevelDocument& Document() { return doc_; }
    RoomView& Room3D() { return roomView_; }

    // Menus, under their control names.
    QMenu* FileMenu = nullptr;
    QAction* fileload = nullptr;
    QAction* FileDemo = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAS = nullptr;
    QMenu* RecentMenu = nullptr;
    QAction* sep1 = nullptr;
    QAction* fileloadbmp = nullptr;
    QAction* filesavebmp = nullptr;
    QAction* sep2 = nullptr;
    QMenu* hidemenu = nullptr;
    QAction* Filehideview = nullptr;
    QAction* filehideinfo = nullptr;
    QAction* sep3 = nullptr;
    QAction* FileExit = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QMenu* ViewMenu = nullptr;
    QAction* VFileInfo = nullptr;
    QMenu* M_palette = nullptr;
    QAction* viewPal = nullptr;
    QAction* M_editPalette = nullptr;
    QAction* M_savePal = nullptr;
    QAction* M_loadPalette = nullptr;
    QMenu* M_Graphics = nullptr;
    QAction* M_GraphicsSet = nullptr;
    QAction* graphsep1 = nullptr;
    QAction* M_AddTile = nullptr;
    QAction* M_delete_tile = nullptr;
    QAction* M_CopyTile = nullptr;
    QAction* M_saveTile = nullptr;
    QAction* M_LoadTile = nullptr;
    QAction* M_ReplaceTile = nullptr;
    QMenu* TextureMenu = nullptr;
    QAction* ViewTextures = nullptr;
    QMenu* textzoom = nullptr;
    QAction* VZ200 = nullptr;
    QAction* vz300 = nullptr;
    QAction* vz400 = nullptr;
    QAction* VZ500 = nullptr;
    QAction* vz1000 = nullptr;
    QAction* M_editTextExtent = nullptr;
    QAction* M_TextAnim = nullptr;
    QAction* viewsep1 = nullptr;
    QAction* M_TextExtent = nullptr;
    QMenu* M_RoomMenu = nullptr;
    QAction* M_DrawRoom = nullptr;
    QAction* M_RoomSep = nullptr;
    QAction* M_RoomDrawLevel = nullptr;
    QAction* M_RoomSep2 = nullptr;
    QAction* M_ApplyExtent = nullptr;   // "Apply Texture Extent": the shown extent to the selected faces
    QAction* M_RotateTexture = nullptr; // "Rotate Texture": the selected faces' mapping turned
    QAction* M_FindUnused = nullptr;    // "Find Unused": the extents and tiles nothing uses
    QMenu* WindowMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpKeys = nullptr;
    QAction* HelpAbout = nullptr;
    StatusBar* StatusBar1 = nullptr;
    // "Check Level" and the count of the level's errors and warnings beside the status bar's panels.
    QAction* M_CheckLevel = nullptr;
    QLabel* ProblemCountLabel = nullptr;
    // The file dialog that loading and saving a level share.
    CommonDialog CommonDialog1;

    // Commands.
    void fileload_Click();
    // Loads the level at path with the load messages, asking about unsaved changes first; true when
    // loaded. The one way in for the menu, the command line, a dropped file and the recent files.
    bool LoadPath(const QString& path);
    // The file named on the command line: loaded as the menu would; an empty path does nothing.
    bool OpenAtStart(const QString& path);
    // "Open Demo Level": the built-in demo building becomes the level, unnamed (Save asks for a name),
    // after the question about unsaved changes. True when loaded.
    bool OpenDemoLevel();
    // The demo at start (--demo): loaded, then the 3D view opened on its first room with the texture
    // window beside it.
    bool OpenDemoAtStart();
    // Loads the one local .lvx file among dropped data, as a drop on the window does; other data is
    // ignored. True when a level was loaded.
    bool LoadDropped(const QMimeData* mime);
    // Saves the loaded file in place; an unnamed level asks for a name as Save As does.
    void FileSave_Click();
    // The recent files, newest first (at most eight).
    QStringList RecentFiles() const;
    // Opens a recent file; one that no longer exists is removed from the list with a message.
    void OpenRecent(const QString& path);
    // The help window listing the 3D view's keys and mouse actions, and the About box.
    void HelpKeys_Click();
    void HelpAbout_Click();
    void FileSaveAS_Click();
    void FileExit_Click();
    void filehideinfo_Click();
    void Filehideview_Click();
    void VFileInfo_Click();
    void M_GraphicsSet_Click();
    // Shows where a problem of the level is: its room in the 3D view, its extent in the texture window
    // and the extent editor, its animation range or its tile.
    void GoToProblem(const Problem& problem);
    // The problems window, when it is open.
    ProblemsWindow* Problems() const { return problemsWindow_.data(); }

  signals:
    // Emitted when Exit has written the settings and the program is to end.
    void ExitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Before the level in memory is given up: when it has unsaved changes, asks "Save changes to
    // <name>?". True when the program may go on (saved, or discarded); false for Cancel or a save that
    // failed or was cancelled.
    bool MaybeSave();
    // Asks for a name and saves the level there; false when cancelled or failed (with its message).
    bool SaveAs();
    // Writes the level to path with the save messages; true when written.
    bool SaveTo(const QString& path);
    // Reads path and puts its level in place, with the load messages; no question asked.
    bool LoadLevelFile(const QString& path);
    // Builds the tile bitmaps for level and makes it the document's level from path (empty: unnamed),
    // with the windows a load opens and refreshes; name is what a failure message calls it. False (after
    // its message) with everything as it was when the bitmaps cannot be made.
    bool InstallLevel(LevelData&& level, const QString& path, const QString& name);
    // The title: the file's name with the modified marker, or the program's name alone before a load.
    void UpdateTitle();
    // The Edit menu's entries name the command they would undo or redo.
    void UpdateEditMenu();
    void BuildMenus();
    void BuildWindowMenu();
    // Fills the Window menu's list of child windows when it opens.
    void UpdateWindowMenu();
    // The recent files kept, a path put first, and the menu rebuilt from them.
    void AddRecentFile(const QString& path);
    void SetRecentFiles(const QStringList& files);
    void UpdateRecentMenu();
    // The main window's own size and place, kept between runs.
    void RestoreMainGeometry();
    void SaveMainGeometry();
    // The menus and windows a loaded level makes available.
    void EnableLevelMenus();
    // The commands beyond the four of the menu table that need a level: disabled until the first load.
    QList<QAction*> LevelCommands() const;
    // Each area registers its windows and wires its menu commands (one file each).
    void SetUpTileCommands();
    void SetUpPaletteCommands();
    void SetUpTextureCommands();
    void SetUpRoomCommands();
    void SetUpDemoCommands();
    void SetUpCheckCommands();
    // Sets up the level file dialog: name emptied, the title, the level filter and folder (the folder
    // last used for a level, or the level folder the first time).
    void PrepareLevelDialog(const QString& title, bool save);
    void RegisterWindows();
    // Before a new level takes the place of the old: the animation window closed, the other flagged
    // windows placed at their stored places (the load's refresh then reaches them through the document).
    void PrepareWindowsForLoad();
    // Releases the tile bitmaps and writes the settings record.
    void Shutdown();

    // The services, the document and the registry come first: the windows made below use them, and are
    // deleted (with the child area) before them.
    PlatformServices& services_;
    LevelDocument doc_;
    // The page bitmaps follow the document before any window does, so that windows draw them up to date.
    PageBitmaps bitmaps_{doc_, services_.Graphics(), services_.Drive().TemplateBitmapPath()};
    WindowRegistry registry_;
    RoomView roomView_{doc_, *this};
    QMdiArea* mdi_ = nullptr;
    bool shutDown_ = false;
    FileSystemOps* fileOps_ = &SystemFileOps();
    LevelProblems* problems_ = nullptr;
    QPointer<ProblemsWindow> problemsWindow_;
    // Undo and redo keys sent to the history from every control; goes before the actions it triggers.
    std::unique_ptr<HistoryKeys> historyKeys_;
};

} // namespace dov
