#pragma once
// The texture animation window: plays the level's texture animation ranges, one frame every 250
// milliseconds, with a strip of every frame of the chosen range; a click on a frame shows its extent in
// the texture window. Its work is done by textureanimviewbas.
#include "ChildWindow.h"
#include "ControlArray.h"
#include "LevelDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dov {

class Frame;
class Label;
class PictureBox;
class ScrollBar;
class Timer;

// One frame's place in the strip.
struct StripCell {
    int Left = 0;   // first column of the frame in Picture3
    int Width = 0;  // columns the frame takes
    int Extent = 0; // the frame's extent, 1-based
};

class TextureAnimView : public ChildWindow {
    Q_OBJECT
  public:
    TextureAnimView(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }
    ~TextureAnimView() override;

    // Restarts playback at frame 1 of the current range with the level as it is now.
    void do_dirty() override;

    int16_t AnimNumber = 0;  // the range shown, 1-based
    int16_t AnimCount = 0;   // frames of the range less one; -1 when its list is empty
    int16_t FrameNumber = 0; // the frame the next tick shows, 1-based

    std::vector<StripCell> Cells; // the frames of the strip, in order

    Timer* Timer1 = nullptr;        // the playback clock, 250 ms
    PictureBox* Picture1 = nullptr; // the current frame at its own size
    PictureBox* Picture2 = nullptr; // viewport of the strip
    PictureBox* Picture3 = nullptr; // the strip, inside Picture2; clicks pick a frame
    ScrollBar* HScroll1 = nullptr;  // the range: value + 1
    ScrollBar* HScroll2 = nullptr;  // how far the strip is scrolled, in pixels
    // One label per frame of the strip, inside Picture3.
    std::unique_ptr<ControlArray<Label>> Label5;
    Label* Label6 = nullptr;      // "Animation number :" and the range
    Label* Label1 = nullptr;      // the frame shown last
    Label* Label4 = nullptr;      // "Frame no:"
    Label* label2 = nullptr;      // "Frames in Animation"
    dov::Frame* Frame1 = nullptr; // shown alone when the level has no ranges
    Label* Label3 = nullptr;      // "No Animations in this LVX", inside Frame1

  protected:
    void Form_Unload() override;

  private:
    LevelDocument& doc_;
    void BuildControls();
    void ConnectControls();
    void Form_Load();

    void Timer1_Timer();
    void HScroll1_Change();
    void HScroll2_Change();
    void Picture3_MouseDown(double x);
};

} // namespace dov
