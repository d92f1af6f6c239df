#pragma once
// Frames per second as the overlay of the 3D view shows them: the frames drawn in the second up to the
// latest one.
#include <cstdint>
#include <deque>

namespace dov {

class FrameRate {
  public:
    // A frame was drawn at millisecond ms (a steady clock; never earlier than the frame before).
    void Frame(int64_t ms);
    // Frames drawn in the second ending at the latest frame, that frame included; 0 before any frame.
    int PerSecond() const { return int(times_.size()); }

  private:
    std::deque<int64_t> times_;
};

} // namespace dov
