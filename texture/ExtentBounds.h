#pragma once
// The rectangle of a page that a texture extent spans, in the form every extent display shares: the
// texture window, its outline and the texture extent editor.
#include <cstdint>

namespace dov {

class LevelDocument;

struct ExtentBoundsRecord {
    int16_t Left = 0;   // first column inside the page, 0..255
    int16_t Top = 0;    // first row inside the page, 0..255
    int16_t Width = 0;  // columns; 0 when the extent cannot be shown
    int16_t Height = 0; // rows; 0 when the extent cannot be shown
    int16_t LowX = 0;   // corner numbers 1..4 the sides were taken from; 0 when none was found
    int16_t HighX = 0;
    int16_t LowY = 0;
    int16_t HighY = 0;
    int Page = 0; // 1-based page the rectangle lies on; 0 when the extent cannot be shown

    // Whether there is a rectangle to show: the extent exists, its corners give a rectangle and its
    // tile has both bytes and a bitmap.
    bool Valid() const { return Page != 0; }
};

// The number of texture extents of the current level.
int ExtentCount(const LevelDocument& doc);

// The rectangle of extent n (1-based) of the current level: marker 1 makes a corner the low side of its
// axis and a marker above 254 the high side, a later corner overriding an earlier one; without a low
// corner the last of corners 1..3 whose marker is 0 stands in. An extent that does not exist, whose
// corners give no rectangle or whose tile is missing gives an invalid record, all sizes 0, so that
// nothing reads outside a page and no size is negative.
ExtentBoundsRecord FindExtentBounds(const LevelDocument& doc, int n);

// Whether page (1-based) is a page of the current level (its bitmap follows it).
bool PageAvailable(const LevelDocument& doc, int page);

} // namespace dov
