#pragma once
// Leaving out of the whole-level frame the rooms out of sight or hidden behind nearer walls, without
// waiting on the graphics card where the last frame already knows the answer.
//
// A frame draws in one pass the rooms that the near plane cuts (the camera's own room among them) and
// the rooms that the last frame found in view. The boxes of the other rooms in the frustum, a little
// enlarged, are then tested against the depth drawn with occlusion queries (colour and depth writes
// off); a room none of whose box's pixels passes is hidden: a face lies inside its room's box, behind the
// box's front as seen from a camera outside it, so a hidden box hides every face in it. Rooms that pass
// are drawn in rounds, nearest first; after such rounds the frame is drawn once more in one pass, so that
// the faces always reach the picture in the buffer's fixed order and, where faces lie at equal depth,
// the same face shows whichever rooms were left out. At the end of the frame the boxes of the rooms drawn
// are queried against the finished depth; the next frame reads those answers, by then long ready, to
// know which rooms are in view.
//
// Where the answers show that the queries leave out little (from above or outside, where most rooms
// show), the frames draw every room in the frustum without queries, and look again now and then.
#include "ViewFrustum.h"

#include <functional>
#include <vector>

class QOpenGLContext;

namespace dov {

// Draws the parts (rooms) of a mesh whose flag in shown is not 0, keeping the buffer's order of the
// faces; returns the number of vertices drawn.
using DrawParts = std::function<int(const std::vector<char>& shown)>;
// Makes the camera of a cluster current (its vertices relative to the cluster's origin).
using EnterCluster = std::function<void(int cluster)>;

// What one frame learned for the next: kept per view, for the context that drew it.
struct LevelVisibility {
    QOpenGLContext* Context = nullptr;             // the context the queries belong to
    std::vector<char> Seen;                        // by part: found in view by the last answers
    std::vector<std::pair<int, unsigned>> Pending; // parts queried at the end of the last frame
    bool Occluding = true;   // the frames test hidden rooms; false while the tests leave out too little
    int FramesSinceLook = 0; // frames drawn without queries since the last look
    int PendingFrustumVertices = 0; // vertices of the rooms in the frustum when Pending was asked
    int PendingNearVertices = 0;    // of those, the vertices of rooms that the near plane cuts
};

// The mesh's parts as the culling sees them.
struct LevelParts {
    const std::vector<MeshBounds>& Bounds;  // by part, relative to its cluster's origin
    const std::vector<int>& PartCluster;    // by part
    const std::vector<ViewFrustum>& Frusta; // by cluster: the frustum of the camera relative to it
    const std::vector<int>& PartVertices;   // by part: vertices it draws
};

// Draws, with a context current, the parts whose boxes the frustum may show and that nearer parts do not
// hide. Without occlusion queries (OpenGL before 1.5) every part the frustum may show is drawn. Returns
// the number of vertices drawn.
int DrawUnhiddenParts(const LevelParts& parts, const EnterCluster& enter, const DrawParts& draw,
                      LevelVisibility& memory);

// Forgets what the frames learned (a new mesh, or the context gone); queries of a context that is not
// current are left to end with it.
void ForgetVisibility(LevelVisibility& memory);

} // namespace dov
