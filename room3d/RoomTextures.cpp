// Opening and closing the rendering context: its fixed state, the textures of the texture extents, the
// viewport and the projection; and deleting what the view made.
#include "ExtentImage.h"
#include "view3DRoombas.h"

namespace dov::view3DRoombas {

namespace {

// Uploads one extent image as a new texture and returns its name.
GLuint UploadImage(const ExtentImage& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.Width, image.Height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.Rgb.data());
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLfloat(GL_CLAMP));
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLfloat(GL_CLAMP));
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLfloat(GL_NEAREST));
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLfloat(GL_NEAREST));
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_DECAL));
    return name;
}

} // namespace

void UploadTextures(ViewResources& resources, const LevelData& level) {
    const int count = level.TextureExtents.size();
    resources.Textures.reserve(resources.Textures.size() + std::size_t(count));
    for (int k = 1; k <= count; ++k) {
        const ExtentImage image = BuildExtentImage(level, k);
        const bool hasImage = image.Width > 0 && image.Height > 0;
        resources.Textures.push_back(hasImage ? UploadImage(image) : 0);
    }
}

void SetUpRenderContext(ViewResources& resources, const LevelData& level, int width, int height) {
    glClearColor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    UploadTextures(resources, level);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A surface without height has no aspect ratio; it shows nothing whatever the projection.
    const double aspect = height > 0 ? double(width) / double(height) : 1.0;
    gluPerspective(60.0, aspect, 1.0, 40960.0);
}

void ReleaseResources(ViewResources& resources) {
    for (GLuint name : resources.Textures)
        if (name != 0)
            glDeleteTextures(1, &name);
    for (GLuint list : resources.Lists)
        glDeleteLists(list, 1);
    resources.Textures.clear();
    resources.Lists.clear();
}

} // namespace dov::view3DRoombas
