#pragma once
// Faces drawn from a vertex buffer: the vertex layout, the runs of one texture and primitive type, and
// the buffer that holds them in the view's context.
#include "OGLheader.h"

#include <QOpenGLBuffer>
#include <cstdint>
#include <vector>

namespace dov {

// One corner of a face as the vertex arrays hold it: texture coordinates, then the position
// (the GL_T2F_V3F layout).
struct MeshVertex {
    GLfloat s, t;
    GLfloat x, y, z;
};

// Consecutive vertices of one texture number drawn with one primitive type.
struct MeshRun {
    uint16_t Texture; // stored texture number of the faces
    GLenum Mode;      // GL_TRIANGLES or GL_QUADS
    GLint First;
    GLsizei Count;
};

// Faces ready for the vertex arrays, grouped into runs.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<MeshRun> Runs;
};

// The vertices of a mesh in a buffer of the current context, and its runs.
class MeshBuffer {
  public:
    // Replaces the buffer's contents with mesh (a context current).
    void Upload(const MeshData& mesh);
    // Deletes the buffer (its context current).
    void Release();
    // Binds the buffer as the vertex and texture coordinate arrays; every run then binds the texture
    // that textureOf gives its texture number and draws. A bind that changes nothing is left out.
    template <typename TextureOf> void Draw(TextureOf textureOf) const {
        if (runs_.empty())
            return;
        BindArrays();
        GLuint bound = 0;
        bool anyBound = false;
        for (const MeshRun& run : runs_) {
            const GLuint name = textureOf(run.Texture);
            if (!anyBound || name != bound) {
                glBindTexture(GL_TEXTURE_2D, name);
                bound = name;
                anyBound = true;
            }
            glDrawArrays(run.Mode, run.First, run.Count);
        }
        UnbindArrays();
    }
    const std::vector<MeshRun>& Runs() const { return runs_; }

  private:
    void BindArrays() const;
    void UnbindArrays() const;

    mutable QOpenGLBuffer buffer_{QOpenGLBuffer::VertexBuffer};
    std::vector<MeshRun> runs_;
};

} // namespace dov
