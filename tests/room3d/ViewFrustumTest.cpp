// Which boxes the view's frustum leaves out: only those wholly outside one of its planes.
#include "ViewFrustum.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// The view's projection (60 degrees up and down, 4:3, near 1, far 40960), column-major.
std::array<double, 16> Perspective() {
    const double f = 1 / std::tan(30.0 * 3.14159265358979 / 180);
    const double aspect = 4.0 / 3.0, nearPlane = 1, farPlane = 40960;
    std::array<double, 16> m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    m[11] = -1;
    m[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    return m;
}

std::array<double, 16> Translation(double x, double y, double z) {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    return m;
}

struct BoxCase {
    const char* what;
    MeshBounds box;
    bool shown;
};

// The camera looks down -z from the origin.
const BoxCase kBoxes[] = {
    {"ahead", {{-100, -100, -600}, {100, 100, -500}}, true},
    {"around the camera", {{-100, -100, -100}, {100, 100, 100}}, true},
    {"behind the camera", {{-100, -100, 10}, {100, 100, 500}}, false},
    {"beside the picture on the left", {{-5000, -10, -1010}, {-4000, 10, -1000}}, false},
    {"beside the picture on the right", {{4000, -10, -1010}, {5000, 10, -1000}}, false},
    {"above the picture", {{-10, 3000, -1010}, {10, 4000, -1000}}, false},
    {"below the picture", {{-10, -4000, -1010}, {10, -3000, -1000}}, false},
    {"past the far plane", {{-100, -100, -60000}, {100, 100, -50000}}, false},
    {"reaching in from past the far plane", {{-100, -100, -60000}, {100, 100, -40000}}, true},
    {"a corner reaching into the picture", {{-5000, -10, -1010}, {-700, 10, -1000}}, true},
    {"empty", {{1, 1, 1}, {0, 0, 0}}, false},
};

TEST(ViewFrustumTest, LeavesOutOnlyBoxesWhollyOutsideOnePlane) {
    const ViewFrustum frustum = ViewFrustum::FromMatrices(Perspective(), Translation(0, 0, 0));
    for (const BoxCase& c : kBoxes)
        EXPECT_EQ(frustum.MayShow(c.box), c.shown) << c.what;
}

TEST(ViewFrustumTest, FollowsTheModelView) {
    // The world moved 1000 along +z: a box at z 500 now lies ahead.
    const ViewFrustum moved = ViewFrustum::FromMatrices(Perspective(), Translation(0, 0, -1000));
    EXPECT_TRUE(moved.MayShow({{-100, -100, 10}, {100, 100, 500}}));
    EXPECT_FALSE(moved.MayShow({{-100, -100, 1010}, {100, 100, 1500}}));
}

struct NearCase {
    const char* what;
    MeshBounds box;
    bool reaches;
};

// The near plane lies 1 ahead of the camera and its corners about 1.2 from it.
const NearCase kNearBoxes[] = {
    {"around the camera", {{-100, -100, -100}, {100, 100, 100}}, true},
    {"across the near plane", {{-100, -100, -1.1f}, {100, 100, -0.9f}}, true},
    {"a wall 2 units beside the camera", {{2, -100, -100}, {3, 100, 100}}, false},
    {"ahead", {{-100, -100, -600}, {100, 100, -500}}, false},
    {"beside the camera, reaching behind it", {{500, -100, -3000}, {900, 100, 3000}}, false},
    {"behind the camera", {{-100, -100, 10}, {100, 100, 500}}, false},
};

TEST(ViewFrustumTest, BoxesReachTheNearPlaneOnlyCloseToTheCamera) {
    const ViewFrustum frustum = ViewFrustum::FromMatrices(Perspective(), Translation(0, 0, 0));
    for (const NearCase& c : kNearBoxes)
        EXPECT_EQ(frustum.MayReachNearPlane(c.box), c.reaches) << c.what;
    // The world moved 550 along +z: the camera now stands inside the box ahead.
    const ViewFrustum moved = ViewFrustum::FromMatrices(Perspective(), Translation(0, 0, 550));
    EXPECT_TRUE(moved.MayReachNearPlane({{-100, -100, -600}, {100, 100, -500}}));
}

TEST(ViewFrustumTest, WithoutAPerspectiveEveryBoxMayReachTheNearPlane) {
    const std::array<double, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const ViewFrustum frustum = ViewFrustum::FromMatrices(identity, Translation(0, 0, 0));
    EXPECT_TRUE(frustum.MayReachNearPlane({{-100, -100, -600}, {100, 100, -500}}));
    // A scaled model-view is not a turned and moved camera.
    std::array<double, 16> scaled = Translation(0, 0, 0);
    scaled[0] = 2;
    EXPECT_TRUE(ViewFrustum::FromMatrices(Perspective(), scaled)
                    .MayReachNearPlane({{-100, -100, -600}, {100, 100, -500}}));
}

TEST(ViewFrustumTest, NearestDepthIsTheDistanceAheadOfTheNearestCorner) {
    const ViewFrustum frustum = ViewFrustum::FromMatrices(Perspective(), Translation(0, 0, -1000));
    EXPECT_NEAR(frustum.NearestDepth({{-100, -100, -600}, {100, 100, -500}}), 1500, 1e-6);
    EXPECT_NEAR(frustum.NearestDepth({{-100, -100, 800}, {100, 100, 1200}}), -200, 1e-6);
}

} // namespace
} // namespace dov::test
