#pragma once
// Memory contexts with bitmaps for GDI tests, made from the built-in template (an 8-bit bitmap with a
// grey colour table) as the program makes its tiles. Every context and bitmap is released at the end of
// the test, and the test fails if any handle made during it is left alive. Each test has a table of its own.
#include "Gdi.h"
#include "TemplateBitmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace dov {

class GdiTest : public ::testing::Test {
  protected:
    struct Context {
        HDC dc = 0;
        HBITMAP bitmap = 0;
    };

    void SetUp() override {
        handlesBefore_ = gdi.LiveGdiHandles();
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath("template.bmp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TemplateBitmapFile());
        file.close();
        template_ = Keep(gdi.LoadImageA(0, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    }

    void TearDown() override {
        for (const Context& c : contexts_) {
            gdi.DeleteDC(c.dc);
            gdi.DeleteObject(c.bitmap);
        }
        EXPECT_EQ(gdi.LiveGdiHandles(), handlesBefore_) << "contexts or bitmaps left alive";
    }

    // A memory context holding `bitmap`, released at the end of the test.
    Context Keep(HBITMAP bitmap) {
        const Context c{gdi.CreateCompatibleDC(0), bitmap};
        gdi.SelectObject(c.dc, c.bitmap);
        contexts_.push_back(c);
        return c;
    }

    // An 8-bit bitmap, every pixel index `fill`, with the colour table of `model` (0: the template's greys).
    Context Indexed(int width, int height, uint8_t fill = 0, HDC model = 0) {
        const Context c = Keep(gdi.CreateCompatibleBitmap(model ? model : template_.dc, width, height));
        const std::vector<uint8_t> bytes(static_cast<size_t>(Row(c) * height), fill);
        gdi.SetBitmapBits(c.bitmap, static_cast<int>(bytes.size()), bytes.data());
        return c;
    }

    // A 32-bit bitmap with every pixel `fill`.
    Context Rgb(int width, int height, COLORREF fill = RGB(0, 0, 0)) {
        const Context c = Keep(gdi.CreateCompatibleBitmap(0, width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                gdi.SetPixel(c.dc, x, y, fill);
        return c;
    }

    int Row(const Context& c) {
        BITMAP description;
        gdi.GetObjectA(c.bitmap, sizeof description, &description);
        return description.bmWidthBytes;
    }

    // Index of pixel (x, y) of an 8-bit bitmap.
    int IndexAt(const Context& c, int x, int y) { return gdi.BitmapImage(c.bitmap).pixelIndex(x, y); }

    // Sets colour-table entry `index` of an 8-bit context.
    void SetEntry(const Context& c, int index, int red, int green, int blue) {
        const RGBQUAD entry{static_cast<uint8_t>(blue), static_cast<uint8_t>(green),
                            static_cast<uint8_t>(red), 0};
        gdi.SetDIBColorTable(c.dc, index, 1, &entry);
    }

    Gdi gdi;
    QTemporaryDir dir_;
    Context template_;

  private:
    std::vector<Context> contexts_;
    int handlesBefore_ = 0;
};

} // namespace dov
