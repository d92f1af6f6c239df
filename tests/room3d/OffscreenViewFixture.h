#pragma once
// A current compatibility context drawing into a picture-sized framebuffer, set up for a level as the
// 3D view sets up its surface, for reading frames back.
#include "OGLheader.h"
#include "ViewResources.h"
#include "ViewState.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace dov::test {

class OffscreenViewFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    explicit OffscreenViewFixture(LevelData first) : level(std::move(first)) {}

    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "OpenGL needs an X server";
        surface.setFormat(OGLheader::PixelFormat());
        surface.create();
        context.setFormat(OGLheader::PixelFormat());
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&surface));
        target = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        target->bind();
        view3DRoombas::SetUpRenderContext(resources, level, kWidth, kHeight);
    }

    void TearDown() override {
        if (context.isValid() && context.makeCurrent(&surface)) {
            view3DRoombas::ReleaseResources(resources);
            target.reset();
            context.doneCurrent();
        }
    }

    // Starts again with another level: its textures, no buffers.
    void Use(LevelData next) {
        view3DRoombas::ReleaseResources(resources);
        level = std::move(next);
        view3DRoombas::UploadTextures(resources, level);
    }

    template <typename Draw> QImage Frame(const ViewState& camera, Draw draw) {
        view3DRoombas::SetCamera(camera);
        draw();
        glFinish();
        return target->toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels covered by something other than the clear colour.
    static int Covered(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)) > 0;
        return count;
    }

    LevelData level;
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    ViewResources resources;
};

} // namespace dov::test
