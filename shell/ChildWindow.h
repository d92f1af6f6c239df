#pragma once
// A child window of the main window. Registered windows record their place and open flag as they
// unload (the user closes them); every child window redraws itself from the level in do_dirty.
#include "PlatformServices.h"
#include "ShellHost.h"
#include "WindowRegistry.h"

#include <QWidget>
#include <optional>

class QMdiSubWindow;

namespace dov {

class ChildWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of host's child area with a registry entry, or none (windows that the settings record
    // does not keep).
    explicit ChildWindow(ShellHost& host, std::optional<RegistryEntry> entry = std::nullopt);

    ShellHost& Host() const { return host_; }
    WindowRegistry& Registry() const { return host_.Registry(); }
    PlatformServices& Services() const { return host_.Services(); }

    // Redraws everything from the current level data.
    virtual void do_dirty() {}
    // do_dirty, and the window is up to date.
    void Refresh();
    // The level changed: a shown window redraws now, a hidden one when it is shown again.
    virtual void LevelChanged();

    // The frame that holds this window in the main window's child area (made on first use).
    QMdiSubWindow* Frame();
    // Shows the window as a modeless child and brings it forward.
    void ShowChild();
    // Hides the window; it stays loaded.
    void HideChild();
    bool IsShown() const;
    // Position inside the main window's child area, in twips.
    int TopTwips();
    int LeftTwips();
    void MoveToTwips(int topTwips, int leftTwips);
    // Sets the outer size of the child window in twips (the frame included).
    void ResizeTwips(int widthTwips, int heightTwips);
    // Unloads the window as closing it does.
    void Unload();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Called as the window unloads, before it is destroyed.
    virtual void Form_Unload() {}

  private:
    ShellHost& host_;
    std::optional<RegistryEntry> entry_;
    bool stale_ = false;
    QMdiSubWindow* frame_ = nullptr;
    bool unloading_ = false;
};

} // namespace dov
