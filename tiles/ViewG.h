#pragma once
// The graphics set window ("View Graphics Set"): one tile at a time at actual size, chosen with a vertical
// scroll bar whose value is the current tile (SelectedTile). It also owns the file dialog of the tile and
// graphic set commands, which create it unshown when they need it.
#include "ChildWindow.h"
#include "Dialogs.h"
#include "LevelDocument.h"

namespace dov {

class Label;
class PictureBox;
class ScrollBar;

class ViewG : public ChildWindow {
    Q_OBJECT
  public:
    ViewG(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }

    // Scroll maximum back to the last tile, a position past it back to 0, the current tile drawn.
    void do_dirty() override;

    PictureBox* Picture2 = nullptr;         // frame around the picture area
    PictureBox* Picture1 = nullptr;         // the tile at 1:1, inside Picture2
    ScrollBar* VScroll1 = nullptr;          // value = SelectedTile, 0 .. NumTiles - 1
    Label* TileUsage = nullptr;             // how many texture extents use the shown tile
    CommonDialog CommonDialog1{Services()}; // the bitmap file dialog of the tile and graphic set commands

    // Whether a new scroll value draws its tile; off while an import fits the range to its picture, so
    // that the picture stays in view.
    bool DrawsOnScroll = true;

  protected:
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void VScroll1_Change();

    LevelDocument& doc_;
};

} // namespace dov
