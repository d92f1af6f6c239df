// Making an image into a tile page: an indexed image with the level palette (index for index), a 24-bit
// image of palette colours, and the worst case, a 24-bit image whose 65,536 pixels all differ and take
// the nearest of 256 palette colours; and a 24-bit image put over the page it came from, keeping its indices.
#include "TileImage.h"
#include "TilePageImport.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

std::array<dov::PaletteEntry, 256> Palette() {
    std::array<dov::PaletteEntry, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = {uint8_t(i & 63), uint8_t(i >> 2), uint8_t((i * 5 + 3) & 63)};
    return palette;
}

QImage Indexed() {
    std::vector<uint8_t> page(dov::kTileBytes);
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = uint8_t(i * 7 + i / 256);
    return dov::PageImage(page.data(), dov::PaletteColorTable(Palette()));
}

// current: the page the image replaces (its indices kept where they have the pixel's colour), or null.
void Run(benchmark::State& state, const QImage& image, const uint8_t* current = nullptr) {
    const auto palette = Palette();
    for (auto _ : state) {
        dov::PageImport result = dov::ImageToPage(image, palette, current);
        benchmark::DoNotOptimize(result.Page.data());
    }
}

void BM_IndexedWithLevelPalette(benchmark::State& state) {
    Run(state, Indexed());
}

void BM_RgbOfPaletteColours(benchmark::State& state) {
    Run(state, Indexed().convertToFormat(QImage::Format_RGB888));
}

// Replace Current Tile and tiles --set: the same picture over the page it came from.
void BM_RgbOverItsOwnPage(benchmark::State& state) {
    std::vector<uint8_t> page(dov::kTileBytes);
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = uint8_t(i * 7 + i / 256);
    Run(state, Indexed().convertToFormat(QImage::Format_RGB888), page.data());
}

void BM_RgbEveryPixelDifferent(benchmark::State& state) {
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    Run(state, image);
}

BENCHMARK(BM_IndexedWithLevelPalette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbOfPaletteColours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbOverItsOwnPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbEveryPixelDifferent)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
