#pragma once
// Edits of room faces: a texture extent given to faces ("Apply Texture Extent"), and the mapping of faces
// turned by rotating the order of their vertex numbers ("Rotate Texture"). One command holds every face
// it changes, so that the whole edit is one step of the history.
#include "EditHistory.h"
#include "FaceUsage.h"
#include "LevelData.h"

#include <vector>

namespace dov {

class LevelDocument;

// A face's record as the command keeps it: a triangle uses Vertex1..Vertex3 and Texture.
struct FaceRecord {
    uint16_t Vertex[4] = {0, 0, 0, 0};
    uint16_t Texture = 0;
    bool operator==(const FaceRecord&) const = default;
};

// Faces that take new records; every room they are in is announced changed after each step.
class FacesCommand : public LevelCommand {
  public:
    struct Change {
        FaceRef Face;
        FaceRecord Before;
        FaceRecord After;
    };
    FacesCommand(LevelDocument& doc, std::vector<Change> changes, const QString& text);
    void redo() override { Apply(false); }
    void undo() override { Apply(true); }
    std::size_t StoredBytes() const override { return changes_.size() * sizeof(Change); }
    int FaceCount() const { return static_cast<int>(changes_.size()); }

  private:
    void Apply(bool before);

    LevelDocument& doc_;
    std::vector<Change> changes_;
};

// The record of a face of level; false when the level has no such face.
bool ReadFace(const LevelData& level, const FaceRef& face, FaceRecord& record);

// "Apply Texture Extent": the faces' Texture becomes extent k (1-based, 1..65536). Faces the level does
// not have and faces already on k are left out; null when no face changes.
FacesCommand* MakeApplyExtentCommand(LevelDocument& doc, const std::vector<FaceRef>& faces, int k);
// "Rotate Texture": each quad's vertex numbers move one place (1 takes 2's, ..., 4 takes 1's), turning
// its mapping by a quarter; each triangle's likewise by a third. The winding and the geometry stay.
// Null when none of the faces exists.
FacesCommand* MakeRotateTextureCommand(LevelDocument& doc, const std::vector<FaceRef>& faces);

} // namespace dov
