// The main window's menu bar: every menu under its control name and caption, with its initial state.
#include "GuardedHandler.h"
#include "KeyTable.h"
#include "Mainform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dov {

namespace {

// Adds a command under its caption, read as UTF-8, and gives it the object name that findChild
// looks up. The key-table loop matches row.Action against this name, so renaming an entry without
// changing its table row drops the entry's shortcut.
QAction* Entry(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    return action;
}

// Separators are named like entries, so each one can also be found by name.
QAction* Separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

// The entry that opens the submenu is named after the menu with "_action" added: "RecentMenu"
// gives "RecentMenu_action". Both the menu and its entry can then be found by name, and the entry
// is what hides or shows the submenu in its parent.
QMenu* Submenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QString(name) + "_action");
    return menu;
}

// Uses the same naming as Submenu, for menus that sit on the menu bar.
QMenu* TopMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QString(name) + "_action");
    return menu;
}

} // namespace

// These are the twelve commands that act on a level. BuildMenus disables each of them at start. A
// new list is built on every call.
QList<QAction*> Mainform::LevelCommands() const {
    return {FileSaveAS,    filesavebmp, M_editPalette, M_savePal,  M_loadPalette, M_AddTile,
            M_delete_tile, M_CopyTile,  M_saveTile,    M_LoadTile, M_ReplaceTile, M_DrawRoom};
}

// Each member action must be made before the key loop and the connection table below read it.
// LevelCommands also reads the member pointers, so it can only run after they are set.
void Mainform::BuildMenus() {
    QMenuBar* bar = menuBar();

    FileMenu = TopMenu(bar, "FileMenu", "&File");
    fileload = Entry(FileMenu, "fileload", "&Load KZ Data");
    FileDemo = Entry(FileMenu, "FileDemo", "Open &Demo Level");
    RecentMenu = Submenu(FileMenu, "RecentMenu", "Open &Recent");
    FileSave = Entry(FileMenu, "FileSave", "&Save");
    FileSave->setEnabled(false);
    FileSaveAS = Entry(FileMenu, "FileSaveAS", "Save KZ Data &As...");
    sep1 = Separator(FileMenu, "sep1");
    // Until something shows them, the separators and the import entry start hidden, so the File
    // menu shows only its basic commands.
    sep1->setVisible(false);
    fileloadbmp = Entry(FileMenu, "fileloadbmp", "&Import Graphic Set");
    fileloadbmp->setVisible(false);
    filesavebmp = Entry(FileMenu, "filesavebmp", "E&xport Graphic Set");
    sep2 = Separator(FileMenu, "sep2");
    sep2->setVisible(false);
    hidemenu = Submenu(FileMenu, "hidemenu", "&Hide");
    // The Hide submenu is hidden through its menu action. Calling setVisible on the QMenu itself
    // would only show or hide the popup, not the entry that opens it.
    hidemenu->menuAction()->setVisible(false);
    Filehideview = Entry(hidemenu, "Filehideview", "&Graphic Set Window");
    Filehideview->setVisible(false);
    filehideinfo = Entry(hidemenu, "filehideinfo", "KZ &Info");
    sep3 = Separator(FileMenu, "sep3");
    FileExit = Entry(FileMenu, "FileExit", "E&xit");

    EditMenu = TopMenu(bar, "EditMenu", "&Edit");
    EditUndo = Entry(EditMenu, "EditUndo", "&Undo");
    EditRedo = Entry(EditMenu, "EditRedo", "&Redo");

    ViewMenu = TopMenu(bar, "ViewMenu", "&View");
    VFileInfo = Entry(ViewMenu, "VFileInfo", "File &Info");
    VFileInfo->setEnabled(false);

    M_palette = Submenu(ViewMenu, "M_palette", "&Palette");
    viewPal = Entry(M_palette, "viewPal", "&Show Palette");
    viewPal->setEnabled(false);
    M_editPalette = Entry(M_palette, "M_editPalette", "&Edit Palette");
    M_savePal = Entry(M_palette, "M_savePal", "Sa&ve Palette");
    M_loadPalette = Entry(M_palette, "M_loadPalette", "&Load Palette");

    M_Graphics = Submenu(ViewMenu, "M_Graphics", "&Graphics");
    M_GraphicsSet = Entry(M_Graphics, "M_GraphicsSet", "Graphics &Set");
    M_GraphicsSet->setEnabled(false);
    graphsep1 = Separator(M_Graphics, "graphsep1");
    M_AddTile = Entry(M_Graphics, "M_AddTile", "&Add Texture Tile");
    M_delete_tile = Entry(M_Graphics, "M_delete_tile", "&Delete Current Tile");
    M_CopyTile = Entry(M_Graphics, "M_CopyTile", "&Copy Current Tile");
    M_saveTile = Entry(M_Graphics, "M_saveTile", "Sa&ve Current Tile");
    M_LoadTile = Entry(M_Graphics, "M_LoadTile", "&Load New Tile");
    M_ReplaceTile = Entry(M_Graphics, "M_ReplaceTile", "&Replace Current Tile...");

    TextureMenu = Submenu(ViewMenu, "TextureMenu", "&Textures");
    TextureMenu->setEnabled(false);
    ViewTextures = Entry(TextureMenu, "ViewTextures", "&View Texture Window");
    textzoom = Submenu(TextureMenu, "textzoom", "&Zoom");
    textzoom->setEnabled(false);
    VZ200 = Entry(textzoom, "VZ200", "200%");
    vz300 = Entry(textzoom, "vz300", "300%");
    vz400 = Entry(textzoom, "vz400", "400%");
    VZ500 = Entry(textzoom, "VZ500", "500%");
    vz1000 = Entry(textzoom, "vz1000", "1000%");
    M_editTextExtent = Entry(TextureMenu, "M_editTextExtent", "&Edit Texture Extents");
    M_TextAnim = Entry(TextureMenu, "M_TextAnim", "View Texture &Anim");
    viewsep1 = Separator(TextureMenu, "viewsep1");
    M_TextExtent = Entry(TextureMenu, "M_TextExtent", "&Draw Texture Extents");
    // Starts unchecked. The texture handler keeps this mark in step with the texture window.
    M_TextExtent->setCheckable(true);
    M_FindUnused = Entry(TextureMenu, "M_FindUnused", "&Find Unused");

    M_RoomMenu = TopMenu(bar, "M_RoomMenu", "&Room");
    M_DrawRoom = Entry(M_RoomMenu, "M_DrawRoom", "Draw &Room");
    M_RoomSep = Separator(M_RoomMenu, "M_RoomSep");
    M_RoomDrawLevel = Entry(M_RoomMenu, "M_RoomDrawLevel", "Draw &Level");
    // This is the one room entry that starts checked.
    M_RoomDrawLevel->setCheckable(true);
    M_RoomDrawLevel->setChecked(true);
    M_RoomSep2 = Separator(M_RoomMenu, "M_RoomSep2");
    M_ApplyExtent = Entry(M_RoomMenu, "M_ApplyExtent", "&Apply Texture Extent");
    M_RotateTexture = Entry(M_RoomMenu, "M_RotateTexture", "R&otate Texture");

    WindowMenu = TopMenu(bar, "WindowMenu", "&Window");
    // The Window entries are added here, so Window sits between Room and Help on the bar.
    BuildWindowMenu();

    HelpMenu = TopMenu(bar, "HelpMenu", "&Help");
    HelpKeys = Entry(HelpMenu, "HelpKeys", "&Keys and Mouse");
    HelpAbout = Entry(HelpMenu, "HelpAbout", "&About DOVurered");

    // Every menu key comes from the one key table, which the help window lists.
    for (const KeyRow& row : KeyRows(KeyPlace::MainWindow))
        if (auto* action = findChild<QAction*>(row.Action))
            action->setShortcuts(row.Keys);

    // The commands that act on a level wait for one.
    for (QAction* action : LevelCommands())
        action->setEnabled(false);

    // Every menu command runs through the one guard: a failure is shown with its reason.
    const std::pair<QAction*, void (Mainform::*)()> commands[] = {
        {FileSave, &Mainform::FileSave_Click},         {HelpKeys, &Mainform::HelpKeys_Click},
        {HelpAbout, &Mainform::HelpAbout_Click},       {fileload, &Mainform::fileload_Click},
        {FileSaveAS, &Mainform::FileSaveAS_Click},     {FileExit, &Mainform::FileExit_Click},
        {filehideinfo, &Mainform::filehideinfo_Click}, {Filehideview, &Mainform::Filehideview_Click},
        {VFileInfo, &Mainform::VFileInfo_Click},       {M_GraphicsSet, &Mainform::M_GraphicsSet_Click}};
    // The structured binding is copied into a named capture, because structured bindings cannot be
    // captured by a lambda before C++20. Each handler is wrapped by Guarded. Passing this as the
    // context ends each connection when the main window is destroyed.
    for (const auto& [action, command] : commands)
        connect(action, &QAction::triggered, this,
                Guarded(services_.UserDialogs(), [this, command = command] { (this->*command)(); }));
}

} // namespace dov
