#include <cmath>

#include "bench/Budget.h"
#include "engine/render/device/Repaint.h"

namespace vask {
namespace {

constexpr int kScreenWidth = 720;

/// A round glow, opaque in the middle and clear at the edges, on a sheet with another picture beside it.
Bitmap MakeSheet(int side) {
    Bitmap sheet(side * 2, side, Pixel{40, 90, 200, 255});
    const float middle = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - middle, static_cast<float>(y) + 0.5f - middle);
            const float alpha = std::max(0.0f, 1 - distance / middle);
            sheet.at(x, y) = {static_cast<uint8_t>(120 + x % 100), static_cast<uint8_t>(200 - y % 80), 250,
                              static_cast<uint8_t>(255 * alpha * alpha)};
        }
    }
    return sheet;
}

/// Scales the glow to `state.range(0)` px across, as much of it as a screen shows.
void Scale(benchmark::State& state, int side, Pixel tint) {
    const Bitmap sheet = MakeSheet(side);
    const PixelView picture{sheet.pixels.data(), sheet.width};
    const int size = static_cast<int>(state.range(0));
    const Recipe recipe{.source = {0, 0, side, side},
                        .width = size,
                        .height = size,
                        .wanted = {0, 0, std::min(size, kScreenWidth), size},
                        .tint = tint};
    for (auto _ : state) benchmark::DoNotOptimize(Repaint(picture, recipe));
    state.SetItemsProcessed(state.iterations() * recipe.wanted.w * recipe.wanted.h);
}

/// The glow of the prologue at its largest, a third of it off the screen.
void ScaleGlowUp(benchmark::State& state) {
    SetBudget(state, 4);                          // Half of a frame.
    Scale(state, 128, Pixel{60, 200, 255, 255});  // Gold.
}
BENCHMARK(ScaleGlowUp)->Arg(1000);

/// A window that opens or closes with a tween, at two sizes below its own and one above.
void ScaleWindow(benchmark::State& state) {
    SetBudget(state, 2);  // A quarter of a frame, which draws the field and the window's contents besides.
    Scale(state, 256, Pixel{255, 255, 255, 255});
}
BENCHMARK(ScaleWindow)->Arg(96)->Arg(200)->Arg(400);

}  // namespace
}  // namespace vask
