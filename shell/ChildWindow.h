#pragma once
// A child window of the main window. Registered windows record their place and open flag as they
// unload (the user closes them); every child window redraws itself from the level in do_dirty.
#include "WindowRegistry.h"

#include <QWidget>

#include <optional>

class QMdiSubWindow;

namespace dov {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // A window with a registry entry, or none (windows that the settings record does not keep).
    explicit ChildWindow(std::optional<RegistryEntry> entry = std::nullopt);

    // Redraws everything from the current level data.
    virtual void do_dirty() {}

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
    // Called as the window unloads, before it is destroyed.
    virtual void Form_Unload() {}

private:
    std::optional<RegistryEntry> entry_;
    QMdiSubWindow* frame_ = nullptr;
    bool unloading_ = false;
};

} // namespace dov
