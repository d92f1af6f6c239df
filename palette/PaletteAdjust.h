#pragma once
// The palette adjustment window: three scroll bars hold red, green and blue (0..63) of the colour picked
// with the left mouse button, a preview shows them, "Apply" writes them into the palette and "Revert"
// reloads them from it.
#include "ChildWindow.h"
#include "LevelDocument.h"

namespace dov {

class CommandButton;
class Label;
class PictureBox;
class ScrollBar;

class PaletteAdjust : public ChildWindow {
    Q_OBJECT
  public:
    PaletteAdjust(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }

    ScrollBar* HScroll1 = nullptr;     // red, 0..63
    ScrollBar* HScroll2 = nullptr;     // green, 0..63
    ScrollBar* HScroll3 = nullptr;     // blue, 0..63
    Label* Label1 = nullptr;           // "R"
    Label* Label2 = nullptr;           // "G"
    Label* Label3 = nullptr;           // "B"
    PictureBox* Picture1 = nullptr;    // preview: its background shows the bars' colour
    CommandButton* Command1 = nullptr; // "Apply"
    CommandButton* Command2 = nullptr; // "Revert"

  private:
    LevelDocument& doc_;
};

} // namespace dov
