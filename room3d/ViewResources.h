#pragma once
// What one opening of the 3D view has made in its rendering context: a texture per texture extent and
// the display lists recorded so far. The context shares its objects with the program's other contexts,
// so the view deletes exactly these when it closes and every opening starts empty.
#include "OGLheader.h"

#include <vector>

namespace dov {

struct ViewResources {
    std::vector<GLuint> Textures; // entry k - 1: texture of extent k; 0 when the extent has no image
    std::vector<GLuint> Lists;    // display lists recorded while the view is open
};

// The display list of the whole level: no room number (1..32767) can name it.
constexpr GLuint kLevelList = 32768;

} // namespace dov
