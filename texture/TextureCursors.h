#pragma once
// The two mouse cursors of the texture window, drawn by the program itself.
#include <QCursor>

namespace dov {

// A 32 x 32 magnifying glass; its hot spot is the lens centre (9, 8).
QCursor MagnifierCursor();

// A 32 x 32 pencil pointing up and left; its hot spot is the tip (0, 0).
QCursor PencilCursor();

} // namespace dov
