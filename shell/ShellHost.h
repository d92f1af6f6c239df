#pragma once
// What child windows may ask of the main window: a place among its child windows, the few menu states
// they touch and the platform services of the program (dialogs, drive root). The main window implements it;
// tests install a small stand-in.
#include "FileIO.h"

#include <QString>

class QMdiSubWindow;
class QWidget;

namespace dov {

class PageBitmaps;
class PlatformServices;
class WindowRegistry;

class ShellHost {
  public:
    virtual ~ShellHost() = default;

    // The dialogs, the drive root and the handle table the program runs with.
    virtual PlatformServices& Services() = 0;
    // The bitmaps of the level's pages, kept up to date with the document, that windows draw tiles from.
    virtual const PageBitmaps& Bitmaps() = 0;
    // The registry of the child windows whose places the settings record keeps.
    virtual WindowRegistry& Registry() = 0;
    // Puts a window into the main window's child area, unshown; returns its frame.
    virtual QMdiSubWindow* AddChildWindow(QWidget* window) = 0;
    // The "Zoom" submenu of the Textures menu.
    virtual void SetZoomMenuEnabled(bool enabled) = 0;
    // The check mark of "Draw Texture Extents".
    virtual bool DrawTextureExtentsChecked() const = 0;
    virtual void SetDrawTextureExtentsChecked(bool checked) = 0;
    // The check mark of "Draw Level".
    virtual bool DrawLevelChecked() const = 0;
    // The File menu entries that belong to the graphics set window: its separator, "Import Graphic Set"
    // and "Export Graphic Set".
    virtual void SetGraphicSetFileEntriesVisible(bool visible) = 0;
    // Text of a status bar panel, 1-based.
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    // The operations every file the editor writes or reads whole goes through: the system's, or a test's.
    virtual FileSystemOps& FileOps() { return SystemFileOps(); }
    // "Select Faces Using This Extent": the 3D view selects the faces of extent k (1-based) and goes to
    // the first one's room; nothing where there is no 3D view.
    virtual void SelectFacesOfExtent(int k) { (void)k; }
};

} // namespace dov
