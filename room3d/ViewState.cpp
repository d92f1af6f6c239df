/*
 * Gives every caller the same ViewState, made at first call and kept until the program ends.
 */
#include "ViewState.h"

namespace dov {

ViewState& RoomViewState() {
    // Constructed once, even if first calls race.
    static ViewState state;
    return state;
}

} // namespace dov
