#pragma once
// An image owned by something else (a picture box) offered as a device context, so that block
// transfers draw into it; the owner hears of every change and repaints.
class QImage;

namespace dov {

class DeviceSurface {
  public:
    virtual QImage& SurfaceImage() = 0;
    virtual void SurfaceChanged() = 0;

  protected:
    ~DeviceSurface() = default;
};

} // namespace dov
