/*
 * Keeps the frame times, dropping each one 1000 ms or more before the newest.
 */
#include "FrameRate.h"

namespace dov {

void FrameRate::Frame(int64_t ms) {
    times_.push_back(ms);
    while (times_.front() <= ms - 1000)
        times_.pop_front();
}

} // namespace dov
