/*
 * Hands out one shared pair of painting colours, created on first call.
 */
#include "PaintColours.h"

namespace dov {

PaintColours& Colours() {
    static PaintColours colours;
    return colours;
}

} // namespace dov
