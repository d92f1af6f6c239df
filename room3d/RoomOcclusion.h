#pragma once
// Leaving out of the whole-level frame the rooms out of sight or hidden behind nearer walls, worked out
// on the processor before anything is drawn, so that the frame never waits on the graphics card.
//
// The rooms that the frustum may show are taken nearest first. The rooms that the near plane cuts (the
// camera's own room among them) are drawn whatever; their faces go into an occlusion buffer, which keeps
// what they certainly cover at the picture's pixels. Each further room is then tested by its box, a
// little enlarged: a room none of whose box's pixels may show past what the buffer holds is hidden (a
// face lies inside its room's box, behind the box's front as seen from a camera outside it, so a hidden
// box hides every face in it); a room whose box may show is tested face by face, each face also against
// the planes of the faces drawn over it (a floor beyond a wall meets the wall's plane only along a line,
// where depth alone can never tell it hidden); a room a face of which may show is drawn, but only with
// the faces that may show (those facing away or hidden are left out), and those go into the buffer in
// turn.
// All the rooms kept are then drawn in one pass, in the buffer's fixed order, so that where faces lie at
// equal depth the same face shows whichever rooms were left out.
//
// Where the test leaves out little (from above or outside, where most rooms show), the frames draw every
// room in the frustum without it, and look again now and then.
#include "OcclusionBuffer.h"
#include "ViewFrustum.h"
#include "ViewState.h"

#include <functional>
#include <vector>

namespace dov {

// What a frame draws of a mesh, part (room) by part: nothing (0), every face (1), or
// MeshBuffer::kSomeFaces: the faces whose flag in Faces is not 0, by their place in the buffer's order.
struct ShownParts {
    std::vector<char> Parts;
    std::vector<char> Faces;
    bool FaceShown(int ordinal) const { return Faces[std::size_t(ordinal)] != 0; }
};

// Draws what shown keeps of a mesh, keeping the buffer's order of the faces; returns the number of
// vertices drawn.
using DrawParts = std::function<int(const ShownParts& shown)>;

// What one frame learned for the next, kept per view.
struct LevelVisibility {
    bool Occluding = true;   // the frames test hidden rooms; false while the tests leave out too little
    int FramesSinceLook = 0; // frames drawn without the test since the last look
    int LookEvery = 0;       // frames between two looks while the test is off
    OcclusionBuffer Buffer;  // kept to draw into again without allocating
    // By part: the distance at which it was last found to show (0: not yet). Rooms are tested no nearer
    // than that, so that a large room seen through a doorway goes into the buffer before the small rooms
    // whose boxes reach nearer but which lie behind its walls. The order changes only what is left out,
    // never whether what shows is drawn.
    std::vector<double> SeenAt;
    double SecondsPerVertex = 0; // what drawing took per vertex of the rooms drawn, over the last frames
                                 // (0: not yet known)
};

// Whether leaving out rooms paid in a frame: it left out at least a quarter of the frustum's vertices,
// and the test took less time than drawing them would have, counting the drawing twice over for the
// filling of their pixels, which happens later and is not timed (when the drawing's cost is not known
// yet, the share alone decides).
bool CullingPays(int frustumVertices, int shownVertices, double cullSeconds, double secondsPerVertex);

// The camera as each cluster of a mesh sees it, by cluster: its frustum, and projection x camera
// (column-major) for positions relative to the cluster's origin.
struct ClusterViews {
    std::vector<ViewFrustum> Frusta;
    std::vector<std::array<double, 16>> Clip;
};
ClusterViews ViewsOfClusters(const std::vector<MeshOrigin>& clusters, const ViewState& camera,
                             const std::array<double, 16>& projection);

// The mesh's parts as the culling sees them, and how the picture shows them.
struct LevelParts {
    const std::vector<MeshBounds>& Bounds;           // by part, relative to its cluster's origin
    const std::vector<int>& PartCluster;             // by part
    const std::vector<ViewFrustum>& Frusta;          // by cluster: the frustum of the camera relative to it
    const std::vector<std::array<double, 16>>& Clip; // by cluster: projection x camera, column-major
    const std::vector<int>& PartVertices;            // by part: vertices it draws
    const MeshFaces& Faces;
    int Width = 0, Height = 0; // the picture, in pixels
    bool BothSides = false;    // faces turning clockwise on screen are drawn too
    bool Outlines = false;     // faces are drawn as outlines, which hide nothing
    double DepthTie = 0;       // in 1 / w: depths closer than this may round either way (DepthTie())
};

// The parts of a mesh (MeshBuffer) as the culling sees them from camera, with views made for its
// clusters (both must outlive the result), for a picture of width x height pixels.
LevelParts PartsOfMesh(const MeshBuffer& mesh, const ClusterViews& views, int width, int height,
                       const ViewState& camera, double depthTie);

// The difference in 1 / w that a few steps of a depth buffer of bits bits span under projection
// (column-major): two depths closer than that may be drawn in either order.
double DepthTie(const std::array<double, 16>& projection, int bits);

// Draws the parts whose boxes the frustum may show and that nearer parts do not hide. Returns the number
// of vertices drawn.
int DrawUnhiddenParts(const LevelParts& parts, const DrawParts& draw, LevelVisibility& memory);

// What DrawUnhiddenParts would draw of the frame, without drawing.
ShownParts UnhiddenParts(const LevelParts& parts, LevelVisibility& memory);

// Forgets what the frames learned (a new mesh).
void ForgetVisibility(LevelVisibility& memory);

} // namespace dov
