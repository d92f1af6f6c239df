#pragma once
// What the faces drawn so far certainly cover, kept on the processor at the picture's own pixels, for
// leaving out rooms every pixel of which lies behind them without asking the graphics card.
//
// The picture is cut into blocks of 8 x 8 pixels. A block keeps a depth nearer than which something is
// drawn at each of its pixels (once faces have covered all of it), and the pixels that faces have
// covered so far together with the farthest depth among those faces. A pixel counts as covered only
// where its centre lies inside a face by more than the rounding of the graphics card could move the
// face's edge; only along an edge that a neighbouring face drawn too shares, whose pixels one face or the
// other takes, is nothing held back. Depths are kept as 1 / w (w: the distance along the line of sight),
// which changes linearly across a flat face on screen.
#include <array>
#include <cstdint>
#include <vector>

namespace dov {

// A point in clip coordinates, as the projection and the camera make it.
struct ClipPoint {
    double x, y, z, w;
};

// 1 / w across a flat face on screen: A x + B y + C, over the whole plane the face lies in.
struct ScreenPlane {
    double A = 0, B = 0, C = 0;
    double At(double x, double y) const { return A * x + B * y + C; }
};

// A face as it reaches the picture: its corners in pixels after the near plane has cut it, each with
// 1 / w, and for each edge the face's own edge it lies on (or -1 where the near plane cut).
struct ScreenFace {
    static constexpr int kMost = 8; // four corners and a cut at each of their edges
    int Count = 0;
    std::array<double, kMost> X{}, Y{}, Near{};
    std::array<int, kMost> Edge{};
    double Area = 0;   // positive when the corners run counter-clockwise on screen (y up)
    bool Flat = false; // it has an area and lies in Plane
    ScreenPlane Plane;
};

// The plane of a projected face; false when the face has no area or is not flat.
bool FitPlane(const ScreenFace& face, ScreenPlane& plane);
// Sets face.Flat and face.Plane.
void FitFacePlane(ScreenFace& face);

// How much nearer than it is a face is taken: by Units plus PerDepth times its distance.
struct DepthMargin {
    double Units = 0, PerDepth = 0;
    // 1 / w taken nearer (infinity where the margin reaches the camera).
    double Nearer(double near) const;
};

// A rectangle of the picture, in pixels (y up).
struct ScreenArea {
    double X0, X1, Y0, Y1;
    bool Empty() const { return X0 > X1 || Y0 > Y1; }
    // The smallest rectangle holding both.
    ScreenArea Joined(const ScreenArea& other) const;
};

class OcclusionBuffer {
  public:
    // Empties the buffer for a picture of width x height pixels. tie: the difference in 1 / w within
    // which the graphics card's depths may round either way; a face that close to a plane counts as
    // lying in it.
    void Reset(int width, int height, double tie = 0);

    // The face with corners (count at most 4) in clip coordinates as the picture shows it: false when
    // nothing of it lies before the near plane. Without withPlane, the face's plane is left to
    // FitFacePlane (until then the face counts as not flat: it hides nothing and is never proven hidden).
    bool Project(const ClipPoint* corners, int count, ScreenFace& face, bool withPlane = true) const;

    // Adds a projected face as covering what lies behind it. shared[k] tells whether the face's edge from
    // corner k to the next is shared with a neighbouring face that is drawn too and lies beyond that edge
    // on screen. Faces that are not flat and convex on screen add nothing.
    void Add(const ScreenFace& face, const bool* shared);

    // Where the box with these corners (clip coordinates) may show: the whole picture when a corner lies
    // before the near plane.
    ScreenArea Outline(const std::array<ClipPoint, 8>& corners) const;
    // Faces added from now on go only into the blocks that area (and a pixel around it) touches: the
    // only place where anything is asked about afterwards.
    void LimitTo(const ScreenArea& area) { limit_ = area; }

    // Whether anything inside the box (clip coordinates) may show past what was added:
    // true when a corner lies before the near plane or a block the box may cover is not certainly covered
    // by something nearer than the box's nearest corner.
    bool MayShow(const std::array<ClipPoint, 8>& corners) const;
    // Whether the projected face, taken nearer by the margin, may show anywhere past what was added.
    // Where depth is not enough, the face still counts as hidden at the pixels covered by faces whose
    // planes it lies behind: it may touch such a plane (a floor beyond a wall meets the wall along a line)
    // but not lie in it, unless only at pixels it reaches by rounding.
    // Without planes, only depth counts, block by block: along the line where a face touches a nearer
    // one, the rounding of depths may let either show a pixel.
    bool MayShow(const ScreenFace& face, const DepthMargin& margin, bool planes = true) const;

  private:
    static constexpr int kCovers = 4;
    struct Block {
        uint64_t Mask;  // pixels covered by the faces gathered since the block was last settled
        float MaskNear; // the farthest 1 / w among those faces
        float Settled;  // every pixel is covered by something with 1 / w at least this (0: none)
        int Covers;     // the first faces that covered pixels of the block: how many are kept
        std::array<uint64_t, kCovers> CoverMask; // the pixels each covered
        std::array<int, kCovers> CoverPlane;     // its plane in planes_
    };
    void AddToBlock(Block& block, uint64_t mask, float near, int plane);
    // Whether the face may show in the block, at the pixels of outer (those it may reach) and core (those
    // whose centres it holds), judged by the planes of the faces that cover them.
    bool MayShowPastCovers(const Block& block, const ScreenFace& face, uint64_t outer, uint64_t core) const;
    // Whether a pixel from x0 to x1, y0 to y1 (a pixel more on every side) may show something at nearest.
    bool MayShowArea(double x0, double x1, double y0, double y1, double nearest) const;

    int width_ = 0, height_ = 0;
    double tie_ = 0;
    ScreenArea limit_{};
    int columns_ = 0, rows_ = 0;
    std::vector<Block> blocks_;
    std::vector<ScreenPlane> planes_; // of the faces added
    std::vector<uint64_t> outside_;   // by block: the bits of pixels beyond the picture's edge
};

} // namespace dov
