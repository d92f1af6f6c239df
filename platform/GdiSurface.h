#pragma once
// An image owned by something else (a picture box) offered as a device context, so that block
// transfers draw into it; the owner hears of every change and repaints.
class QImage;
class QRect;

namespace dov {

class DeviceSurface {
  public:
    virtual QImage& SurfaceImage() = 0;
    // The pixels of rect (image coordinates) changed.
    virtual void SurfaceChanged(const QRect& rect) = 0;

  protected:
    ~DeviceSurface() = default;
};

} // namespace dov
