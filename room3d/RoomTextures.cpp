// Opening and closing the rendering context: its fixed state, the textures of the texture extents, the
// viewport and the projection; and deleting what the view made.
#include "ExtentImage.h"
#include "RoomGeometry.h"
#include "view3DRoombas.h"

namespace dov::view3DRoombas {

namespace {

bool HasImage(const ExtentImage& image) {
    return image.Width > 0 && image.Height > 0;
}

// Uploads one extent image into texture name, or into a new texture when name is 0; returns the name.
// Smooth textures are filtered and mipmapped (the mipmaps made from the image), their edges clamped to
// the edge texels so that filtering brings in no border colour.
GLuint UploadImage(const ExtentImage& image, bool smooth, GLuint name = 0) {
    if (name == 0)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, smooth ? GL_TRUE : GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.Width, image.Height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.Rgb.data());
    const GLfloat wrap = GLfloat(smooth ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLfloat(smooth ? GL_LINEAR : GL_NEAREST));
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    GLfloat(smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST));
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_DECAL));
    return name;
}

} // namespace

void UploadTextures(ViewResources& resources, const LevelData& level) {
    const int count = level.TextureExtents.size();
    resources.Textures.reserve(resources.Textures.size() + std::size_t(count));
    for (int k = 1; k <= count; ++k) {
        const ExtentImage image = BuildExtentImage(level, k);
        resources.Textures.push_back(HasImage(image) ? UploadImage(image, resources.SmoothTextures) : 0);
    }
}

void UpdateTexture(ViewResources& resources, const LevelData& level, int k) {
    if (k < 1)
        return;
    const std::size_t index = std::size_t(k) - 1;
    if (k > level.TextureExtents.size()) {
        if (index < resources.Textures.size() && resources.Textures[index] != 0) {
            glDeleteTextures(1, &resources.Textures[index]);
            resources.Textures[index] = 0;
        }
        return;
    }
    if (index >= resources.Textures.size())
        resources.Textures.resize(index + 1, 0);
    GLuint& name = resources.Textures[index];
    const ExtentImage image = BuildExtentImage(level, k);
    if (HasImage(image)) {
        name = UploadImage(image, resources.SmoothTextures, name);
    } else if (name != 0) {
        glDeleteTextures(1, &name);
        name = 0;
    }
}

void UpdateTextures(ViewResources& resources, const LevelData& level) {
    const int count = level.TextureExtents.size();
    for (int k = int(resources.Textures.size()); k > count; --k)
        UpdateTexture(resources, level, k);
    resources.Textures.resize(std::size_t(count), 0);
    for (int k = 1; k <= count; ++k)
        UpdateTexture(resources, level, k);
}

std::vector<int> ExtentsMeeting(const LevelData& level, int page, const QRect& rect) {
    std::vector<int> extents;
    for (int k = 1; k <= level.TextureExtents.size(); ++k) {
        const TextureExtent& extent = level.TextureExtents(k);
        if (int(extent.Tile) + 1 != page)
            continue;
        const ExtentRect found = FindExtentRect(extent);
        if (found.Valid && QRect(found.Left, found.Top, found.Width, found.Height).intersects(rect))
            extents.push_back(k);
    }
    return extents;
}

void SetUpRenderContext(ViewResources& resources, const LevelData& level, int width, int height) {
    UploadTextures(resources, level);
    SetUpDrawingState(width, height);
}

void SetUpDrawingState(int width, int height) {
    glClearColor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_TEXTURE_2D);
    // Decal texturing is state of the context, not of a texture: set where the faces are drawn.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_DECAL));
    glShadeModel(GL_FLAT);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_CULL_FACE);
    SetProjection(width, height);
}

void UploadMesh(ViewResources& resources, const LevelData& level, int key) {
    if (resources.Meshes.contains(key))
        return;
    if (key == kLevelMesh)
        resources.Meshes[key].Upload(BuildLevelMesh(level), true);
    else if (level.Rooms.contains(key))
        resources.Meshes[key].Upload(BuildRoomMesh(level.Rooms(key)), false);
}

void SetProjection(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A surface without height has no aspect ratio; it shows nothing whatever the projection.
    const double aspect = height > 0 ? double(width) / double(height) : 1.0;
    gluPerspective(60.0, aspect, 1.0, 40960.0);
    glMatrixMode(GL_MODELVIEW);
}

void ReleaseResources(ViewResources& resources) {
    for (GLuint name : resources.Textures)
        if (name != 0)
            glDeleteTextures(1, &name);
    ForgetVisibility(resources.Visibility);
    for (auto& [key, mesh] : resources.Meshes)
        mesh.Release();
    resources.Textures.clear();
    resources.Meshes.clear();
}

} // namespace dov::view3DRoombas
