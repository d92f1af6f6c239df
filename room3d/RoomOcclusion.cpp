#include "RoomOcclusion.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>

namespace dov {

namespace {

// A room not yet drawn: its part, its cluster, its box enlarged and how far ahead that box starts.
struct Candidate {
    int Part;
    int Cluster;
    MeshBounds Box;
    double Depth;
};

// The box grows by this many units on every side, and by this share of its distance: its front then
// lies clearly before the faces on its walls, in depth and in the pixels it covers, whatever the rounding
// of rasterisation.
constexpr GLfloat kMarginUnits = 16;
constexpr double kMarginPerDepth = 1.0 / 64;
// The queries pay when they leave out at least this share of the vertices in the frustum; below it the
// frames draw the frustum's rooms without them.
constexpr double kWorthwhileShare = 0.25;
// Frames drawn without queries between two looks at what they would leave out.
constexpr int kLookEvery = 8;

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

// Sends one occlusion query per candidate box against the depth drawn so far (colour and depth writes
// off); the query names, in the candidates' order.
std::vector<GLuint> AskHidden(QOpenGLExtraFunctions& gl, const std::vector<Candidate>& candidates,
                              const EnterCluster& enter) {
    std::vector<GLuint> queries(candidates.size());
    if (queries.empty())
        return queries;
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
    int entered = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].Cluster != entered) {
            enter(candidates[i].Cluster);
            entered = candidates[i].Cluster;
        }
        gl.glBeginQuery(GL_SAMPLES_PASSED, queries[i]);
        SendBox(candidates[i].Box);
        gl.glEndQuery(GL_SAMPLES_PASSED);
    }
    glPopAttrib();
    return queries;
}

// Whether any pixel of the box queried passed; reading the answer waits for it.
bool Passed(QOpenGLExtraFunctions& gl, GLuint query) {
    GLuint samples = 0;
    gl.glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    return samples > 0;
}

// Drops the candidates none of whose box's pixels passes the depth test against the depth drawn so far;
// marks them unseen. Reading the answers waits for the drawing sent before them to finish.
void DropHidden(QOpenGLExtraFunctions& gl, std::vector<Candidate>& candidates, const EnterCluster& enter,
                std::vector<char>& seen) {
    std::vector<GLuint> queries = AskHidden(gl, candidates, enter);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (Passed(gl, queries[i]))
            candidates[kept++] = candidates[i];
        else
            seen[std::size_t(candidates[i].Part)] = 0;
    }
    candidates.resize(kept);
    gl.glDeleteQueries(GLsizei(queries.size()), queries.data());
}

// Reads the answers asked at the end of the last frame into memory.Seen, and decides from them whether
// the queries pay.
void ReadLastAnswers(QOpenGLExtraFunctions& gl, const LevelParts& parts, LevelVisibility& memory) {
    if (memory.Pending.empty())
        return;
    int visible = memory.PendingNearVertices;
    for (const auto& [part, query] : memory.Pending) {
        const bool passed = Passed(gl, query);
        memory.Seen[std::size_t(part)] = passed ? 1 : 0;
        visible += passed ? parts.PartVertices[std::size_t(part)] : 0;
        gl.glDeleteQueries(1, &query);
    }
    memory.Pending.clear();
    if (memory.PendingFrustumVertices > 0)
        memory.Occluding = 1.0 - double(visible) / memory.PendingFrustumVertices >= kWorthwhileShare;
}

} // namespace

void ForgetVisibility(LevelVisibility& memory) {
    QOpenGLExtraFunctions* gl = QueryFunctions();
    if (gl && memory.Context == QOpenGLContext::currentContext())
        for (const auto& pending : memory.Pending)
            gl->glDeleteQueries(1, &pending.second);
    memory = LevelVisibility{};
}

int DrawUnhiddenParts(const LevelParts& parts, const EnterCluster& enter, const DrawParts& draw,
                      LevelVisibility& memory) {
    QOpenGLExtraFunctions* gl = QueryFunctions();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const std::size_t count = parts.Bounds.size();
    if (memory.Context != context || memory.Seen.size() != count) {
        if (memory.Context != context)
            memory.Pending.clear(); // another context's queries end with it
        ForgetVisibility(memory);
        memory.Context = context;
        memory.Seen.assign(count, 0);
    }
    if (gl)
        ReadLastAnswers(*gl, parts, memory);

    std::vector<char> shown(count, 0);
    std::vector<Candidate> further;
    std::vector<Candidate> drawnFar; // rooms drawn that the near plane does not cut, boxes enlarged
    int frustumVertices = 0, nearVertices = 0;
    for (std::size_t part = 0; part < count; ++part) {
        const int cluster = parts.PartCluster[part];
        const ViewFrustum& frustum = parts.Frusta[std::size_t(cluster)];
        if (!frustum.MayShow(parts.Bounds[part])) {
            memory.Seen[part] = 0;
            continue;
        }
        frustumVertices += parts.PartVertices[part];
        const double depth = frustum.NearestDepth(parts.Bounds[part]);
        const Candidate candidate{int(part), cluster, Enlarged(parts.Bounds[part], depth), depth};
        if (!gl || frustum.MayReachNearPlane(candidate.Box)) {
            shown[part] = 1;
            nearVertices += parts.PartVertices[part];
        } else if (!memory.Occluding || memory.Seen[part]) {
            shown[part] = 1;
            drawnFar.push_back(candidate);
        } else {
            further.push_back(candidate);
        }
    }
    std::sort(further.begin(), further.end(),
              [](const Candidate& a, const Candidate& b) { return a.Depth < b.Depth; });
    // With nothing around the camera, the nearest room is drawn first: it hides nothing yet.
    if (std::find(shown.begin(), shown.end(), 1) == shown.end() && !further.empty()) {
        shown[std::size_t(further.front().Part)] = 1;
        drawnFar.push_back(further.front());
        further.erase(further.begin());
    }
    int drawn = draw(shown);
    bool grew = false;
    std::vector<char> round(count, 0);
    while (gl && !further.empty()) {
        DropHidden(*gl, further, enter, memory.Seen);
        // The nearer half of the rooms that may still show is drawn; the rest are tested again behind them.
        const std::size_t now = (further.size() + 1) / 2;
        std::fill(round.begin(), round.end(), 0);
        for (std::size_t i = 0; i < now; ++i) {
            round[std::size_t(further[i].Part)] = shown[std::size_t(further[i].Part)] = 1;
            drawnFar.push_back(further[i]);
        }
        if (now > 0) {
            draw(round);
            grew = true;
        }
        further.erase(further.begin(), further.begin() + std::ptrdiff_t(now));
    }
    if (grew) {
        // Once more in one pass, in the buffer's order.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawn = draw(shown);
    }
    for (const Candidate& candidate : drawnFar)
        memory.Seen[std::size_t(candidate.Part)] = 1;

    // The rooms drawn are asked about against the finished depth; the next frame reads the answers.
    const bool look = memory.Occluding || ++memory.FramesSinceLook >= kLookEvery;
    if (gl && look && !drawnFar.empty()) {
        memory.FramesSinceLook = 0;
        const std::vector<GLuint> queries = AskHidden(*gl, drawnFar, enter);
        for (std::size_t i = 0; i < drawnFar.size(); ++i)
            memory.Pending.push_back({drawnFar[i].Part, queries[i]});
        memory.PendingFrustumVertices = frustumVertices;
        memory.PendingNearVertices = nearVertices;
    }
    return drawn;
}

} // namespace dov
