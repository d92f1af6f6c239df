#pragma once
// The work of the texture animation window: the ranges of the current level, drawing one frame, building
// the strip of a range's frames with its labels, and handing a frame's extent to the texture window.
#include "TextureAnimView.h"

#include <QString>

namespace dov::textureanimviewbas {

// Playback speed.
constexpr int kFrameInterval = 250;
// Height of the row of frame numbers under the strip's frames, in pixels.
constexpr int kLabelRowHeight = 16;
// Width a frame takes in the strip when its extent has no rectangle to show, so that its number still
// shows and can be clicked.
constexpr int kEmptyCellWidth = 32;
// The strip ends where the next frame would pass this width: the strip scroll bar reaches no further.
constexpr int kLongestStrip = 32767;

// Texts of the range caption: as the window opens or is refreshed, and after the range was changed.
inline const QString kRangeCaption = QStringLiteral("Animation number :");
inline const QString kChangedRangeCaption = QStringLiteral("Animation number : ");

// Ranges of the current level the window can show (none when the count is 0 or below).
int RangeCount(const LevelDocument& doc);
// Frames of range r: the entries of its list; 0 for a range that does not exist.
int FrameCount(const LevelDocument& doc, int r);
// The extent of frame i of range r, 1-based (its list entry + 1); 0 when there is no such frame.
int FrameExtent(const LevelDocument& doc, int r, int i);

// Starts playback of the current range afresh, as the window opens and is refreshed: a current range of
// 0, or one beyond the ranges there are, becomes range 1 or the last; the first frame is shown, the
// strip built and the timer runs while the range has frames. Without ranges only the panel shows.
void RestartPlayback(TextureAnimView& window);

// Makes range scroll value + 1 current after the range scroll bar moved: new caption, new strip, the
// strip scrolled back to its start, and playback going on from frame 1.
void ChangeRange(TextureAnimView& window);

// Shows the frame FrameNumber (starting over after the last) and moves on to the next; nothing for a
// range without frames.
void ShowNextFrame(TextureAnimView& window);

// Draws extent n (1-based) at its own size in Picture1; an extent without a rectangle leaves Picture1
// empty, two pixels of border.
void DrawAnimFrame(TextureAnimView& window, int n);

// Lays out every frame of range r side by side in Picture3, each with a label of its extent number
// under it at the frame's own position, after removing the old strip and its labels.
void BuildFrameStrip(TextureAnimView& window, int r);

// Removes the strip's labels and cells.
void RemoveStripLabels(TextureAnimView& window);

// The strip cell under column x of Picture3, or null.
const StripCell* CellAt(const TextureAnimView& window, double x);

// Shows extent n (1-based) in the texture window, made and shown when needed, with its extent scroll
// bar and number box set to n. False, and nothing happens, when the level has no extent n.
bool ShowInTextureWindow(TextureAnimView& view, int n);

} // namespace dov::textureanimviewbas
