#include "RoomOcclusion.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>

namespace dov {

namespace {

// A room not yet drawn: its part, its box enlarged and how far ahead that box starts.
struct Candidate {
    int Part;
    MeshBounds Box;
    double Depth;
};

// The box grows by this many units on every side, and by this share of its distance: its front then
// lies clearly before the faces on its walls, in depth and in the pixels it covers, whatever the rounding
// of rasterisation.
constexpr GLfloat kMarginUnits = 16;
constexpr double kMarginPerDepth = 1.0 / 64;

MeshBounds Enlarged(const MeshBounds& box, double depth) {
    const GLfloat margin = kMarginUnits + GLfloat(kMarginPerDepth * std::max(depth, 0.0));
    MeshBounds grown = box;
    for (int axis = 0; axis < 3; ++axis) {
        grown.Min[axis] -= margin;
        grown.Max[axis] += margin;
    }
    return grown;
}

QOpenGLExtraFunctions* QueryFunctions() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES() || context->format().version() < qMakePair(1, 5))
        return nullptr;
    return context->extraFunctions();
}

// The six sides of the box as quads, counter-clockwise as seen from outside.
void SendBox(const MeshBounds& box) {
    static constexpr int kSides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    glBegin(GL_QUADS);
    for (const auto& side : kSides)
        for (int corner : side)
            glVertex3f((corner & 1) ? box.Max[0] : box.Min[0], (corner & 2) ? box.Max[1] : box.Min[1],
                       (corner & 4) ? box.Max[2] : box.Min[2]);
    glEnd();
}

// Drops the candidates none of whose box's pixels passes the depth test against the depth drawn so far.
// Reading the answers waits for the drawing sent before them to finish.
void DropHidden(QOpenGLExtraFunctions& gl, std::vector<Candidate>& candidates) {
    std::vector<GLuint> queries(candidates.size());
    gl.glGenQueries(GLsizei(queries.size()), queries.data());
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_TEXTURE_2D);
    // The camera is outside every box tested: the sides facing it lie before everything in the box.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        gl.glBeginQuery(GL_SAMPLES_PASSED, queries[i]);
        SendBox(candidates[i].Box);
        gl.glEndQuery(GL_SAMPLES_PASSED);
    }
    glPopAttrib();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        GLuint samples = 0;
        gl.glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &samples);
        if (samples > 0)
            candidates[kept++] = candidates[i];
    }
    candidates.resize(kept);
    gl.glDeleteQueries(GLsizei(queries.size()), queries.data());
}

} // namespace

int DrawUnhiddenParts(const std::vector<MeshBounds>& bounds, const ViewFrustum& frustum,
                      const DrawParts& draw) {
    QOpenGLExtraFunctions* gl = QueryFunctions();
    std::vector<char> shown(bounds.size(), 0);
    std::vector<Candidate> further;
    for (std::size_t part = 0; part < bounds.size(); ++part) {
        if (!frustum.MayShow(bounds[part]))
            continue;
        const double depth = frustum.NearestDepth(bounds[part]);
        const MeshBounds box = Enlarged(bounds[part], depth);
        if (gl && !frustum.MayReachNearPlane(box))
            further.push_back({int(part), box, depth});
        else
            shown[part] = 1;
    }
    std::sort(further.begin(), further.end(),
              [](const Candidate& a, const Candidate& b) { return a.Depth < b.Depth; });
    // With nothing around the camera, the nearest room is drawn first: it hides nothing yet.
    if (std::find(shown.begin(), shown.end(), 1) == shown.end() && !further.empty()) {
        shown[std::size_t(further.front().Part)] = 1;
        further.erase(further.begin());
    }
    int drawn = draw(shown);
    while (!further.empty()) {
        DropHidden(*gl, further);
        // The nearer half of the rooms that may still show is drawn; the rest are tested again behind them.
        const std::size_t now = (further.size() + 1) / 2;
        std::fill(shown.begin(), shown.end(), 0);
        for (std::size_t i = 0; i < now; ++i)
            shown[std::size_t(further[i].Part)] = 1;
        if (now > 0)
            drawn += draw(shown);
        further.erase(further.begin(), further.begin() + std::ptrdiff_t(now));
    }
    return drawn;
}

} // namespace dov
