#pragma once
// The faces selected in the 3D view: view state, not level data. A click selects the face under the
// pointer, Shift+click adds or removes one, Escape clears; Apply Texture Extent and Rotate Texture work on
// them.
#include "FaceUsage.h"
#include "LevelData.h"

#include <QString>
#include <vector>

namespace dov {

class TreeView;

class FaceSelection {
  public:
    // The selected faces in order (rooms, then triangles before quads, then index), each once.
    const std::vector<FaceRef>& Faces() const { return faces_; }
    int Count() const { return static_cast<int>(faces_.size()); }
    bool Contains(const FaceRef& face) const;

    // The face alone becomes the selection.
    void Select(const FaceRef& face);
    // The face is added, or removed when it is selected.
    void Toggle(const FaceRef& face);
    void Clear() { faces_.clear(); }
    void SelectAll(std::vector<FaceRef> faces);

  private:
    std::vector<FaceRef> faces_;
};

// The status bar's text: "3 faces selected, extents 4, 7" (the extents they show, 1-based, ascending; at
// most eight named), or empty without a selection.
QString SelectionStatusText(const LevelData& level, const FaceSelection& selection);

// Shows in the contents tree of room (1-based) which of its faces are selected: their nodes in bold.
void MarkSelectedFaces(TreeView& tree, const LevelData& level, int16_t room, const FaceSelection& selection);

} // namespace dov
