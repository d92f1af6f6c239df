#pragma once
// The palette window: the level's 256 colours as a grid of 32 x 8 squares, the two painting colours as
// swatches, picking with the left and right mouse buttons, and the dialog of the palette files.
#include "ChildWindow.h"
#include "Dialogs.h"
#include "LevelDocument.h"

namespace dov {

class PictureBox;

class palettewin : public ChildWindow {
    Q_OBJECT
  public:
    palettewin(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }

    // Redraws the grid and both swatches from the current palette.
    void do_dirty() override;

    PictureBox* Picture1 = nullptr;         // the colour grid, 10 x 10 pixels a colour
    PictureBox* Picture2 = nullptr;         // swatch of the left painting colour
    PictureBox* Picture3 = nullptr;         // swatch of the right painting colour
    CommonDialog CommonDialog1{Services()}; // the palette file dialog

  private:
    void Picture1_MouseDown(int button, double x, double y);

    LevelDocument& doc_;
};

} // namespace dov
