/*
 * Turns one recipe into a design that is ready to paint, or into the first error met. DesignSprite
 * measures first, since the pivot and the limit on the strip's width need the final size, then
 * lists the poses, one for each frame, and builds every pose's layers from the drawing files. The
 * later steps rely on the checks in Measure: PosesOf stays within the list of frames because
 * Measure has refused frames together with a tween.
 */
#include "cook/sprite/Designer.h"

#include <algorithm>
#include <cmath>

#include "base/store/Files.h"
#include "cook/Text.h"
#include "cook/drawing/Drawing.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

/// How far above the bottom of the canvas the feet stand.
constexpr float kFootRoom = 8;

/// In pixels. The upper one holds for a whole strip of frames, which must fit a texture.
constexpr int kSmallestSide = 4;
constexpr int kLargestSide = 4096;

constexpr int kLongestTween = 64;

/// What sets one frame apart from the others.
struct Pose {
    std::vector<LayerRecipe> layers;
    std::string view;  ///< Of a walker: the drawing to take from each layer's folder.
    bool isFlipped = false;
    int step = 0;
    // Runs from 0 in the first frame to 1 in the last, for a list of frames as well as for a
    // tween. A walk leaves it at 0.
    float progress = 0;
};

// Gives 12 poses, three steps for each direction, so a pose is frame 3 * direction + step + 1: the
// left drawing at step 1 is frame 5. The third direction mirrors the left drawings and needs none
// of its own.
std::vector<Pose> WalkPoses(const PictureRecipe& picture) {
    const Pose directions[] = {
        {picture.layers, "/down"}, {picture.layers, "/left"}, {picture.layers, "/left", true}, {picture.layers, "/up"}};
    std::vector<Pose> poses;
    for (const Pose& direction : directions) {
        for (const int step : {-1, 0, 1}) poses.emplace_back(direction).step = step;
    }
    return poses;
}

std::vector<Pose> PosesOf(const SpriteRecipe& recipe) {
    if (recipe.walk) return WalkPoses(recipe.draw);
    // There is at least one pose, since tween is at least 1. With frames the tween is 1, so there
    // are as many poses as frames.
    std::vector<Pose> poses(std::max<size_t>(recipe.frames.size(), recipe.tween), Pose{recipe.draw.layers});
    for (size_t i = 0; i < poses.size(); ++i) {
        // A tween of 5 gives 0, 0.25, 0.5, 0.75 and 1. Past the first pose there are at least two,
        // so the divisor is not zero.
        if (i > 0) poses[i].progress = static_cast<float>(i) / static_cast<float>(poses.size() - 1);
        if (recipe.frames.empty()) continue;
        const std::vector<LayerRecipe>& own = recipe.frames[i].layers;
        // A frame's own layers go after the shared ones and so are painted over them.
        poses[i].layers.insert(poses[i].layers.end(), own.begin(), own.end());
    }
    return poses;
}

Result<SpriteDesign::Layer> DesignLayer(const LayerRecipe& layer, const Pose& pose, const SpriteRecipe& recipe,
                                        const fs::path& folder, const Palette& palette) {
    // With the view "/left" a layer "hero" is read from hero/left.svg; with no view it is
    // hero.svg.
    const std::string file = (folder / (layer.draw + pose.view + ".svg")).lexically_normal();
    const Result<std::string> fragment = ReadFile(file);
    if (!fragment) return fragment.error();

    const auto ramp = [](const std::string& own, const std::string& shared) { return own.empty() ? shared : own; };
    const DrawingInputs inputs{.slots = {ramp(layer.A, recipe.A), ramp(layer.B, recipe.B), ramp(layer.C, recipe.C)},
                               .canvas = recipe.canvas,
                               .step = pose.step,
                               .progress = pose.progress};
    const Result<std::string> markup = ExpandDrawing(*fragment, palette, inputs);
    if (!markup) return Fail("{}: {}", file, markup.error().message);

    // Maps x to the canvas width minus x: on a canvas of 128, 30 lands on 98. It stands before the
    // layer's own transform, which SVG therefore applies first, so the layer is mirrored together
    // with its placement.
    const std::string flip = pose.isFlipped ? fmt::format("matrix(-1 0 0 1 {} 0) ", recipe.canvas[0]) : "";
    return SpriteDesign::Layer{file, fmt::format(R"(<g transform="{}{}">{}</g>)", flip, layer.transform, *markup)};
}

Status Measure(const SpriteRecipe& recipe, SpriteDesign& design) {
    // Each of the three counts as 0 or 1, and a tween of 1 counts as none.
    if (recipe.walk + (recipe.tween != 1) + !recipe.frames.empty() > 1)
        return Fail("use one of walk, tween and frames");
    if (recipe.tween < 1 || recipe.tween > kLongestTween) return Fail("tween must be from 1 to {}", kLongestTween);

    const float width = recipe.size ? static_cast<float>(*recipe.size) : recipe.canvas[0];
    const float height = width * recipe.canvas[1] / recipe.canvas[0];
    // Tested before rounding, while a huge value is still a float that need not fit an int.
    // Infinity and NaN fail the test too, which refuses a canvas whose width is zero.
    const auto fits = [](float side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!fits(width) || !fits(height)) {
        return Fail("a sprite's sides must be from {} to {} pixels", kSmallestSide, kLargestSide);
    }
    design.width = static_cast<int>(std::lround(width));
    design.height = static_cast<int>(std::lround(height));

    const auto [left, top, right, bottom] = recipe.border;
    // With negative borders refused first, the subtractions cannot overflow as a sum of two huge
    // borders could. One pixel must remain: on a width of 32, borders of 15 and 16 pass, 16 and 16
    // do not.
    if (std::min({left, top, right, bottom}) < 0 || left >= design.width - right || top >= design.height - bottom) {
        return Fail("the border leaves no middle to stretch");
    }
    return {};
}

// Needs the size, the canvas and hasRim set in the design, because ToPixels reads them. For feet
// on a canvas of 128 by 128, painted at 128 pixels with a rim, y is 1.5 + 120 * 125 / 128, which
// rounds to 119.
std::array<int, 2> PivotOf(const PivotRecipe& pivot, const SpriteDesign& design) {
    const auto at = [&](float coordinate, int axis) {
        return static_cast<int>(std::lround(design.ToPixels(coordinate, axis)));
    };
    if (pivot.kind == PivotRecipe::Kind::Point) return {at(pivot.point[0], 0), at(pivot.point[1], 1)};
    return {design.width / 2, design.isStanding ? at(design.canvas[1] - kFootRoom, 1) : design.height / 2};
}

}  // namespace

Result<SpriteDesign> DesignSprite(const std::string& path, const SpriteRecipe& recipe, const fs::path& file,
                                  const Palette& palette) {
    if (!IsAssetPath(path)) return Fail("not a valid path");
    SpriteDesign design{.path = path,
                        .file = file,
                        .border = recipe.border,
                        .canvas = recipe.canvas,
                        .stroke = recipe.stroke,
                        .hasRim = recipe.rim.value_or(!recipe.opaque),
                        .isOpaque = recipe.opaque,
                        .isAlsoPng = recipe.png,
                        .isStanding = recipe.pivot.kind == PivotRecipe::Kind::Feet};
    if (const Status measured = Measure(recipe, design); !measured) return measured.error();
    design.pivot = PivotOf(recipe.pivot, design);

    const std::vector<Pose> poses = PosesOf(recipe);
    // For a walk of 12 frames the widest frame is 341 pixels, as 12 * 341 is 4092.
    if (design.width * poses.size() > kLargestSide) return Fail("its frames are over {} pixels wide", kLargestSide);
    for (const Pose& pose : poses) {
        SpriteDesign::Frame& frame = design.frames.emplace_back();
        for (const LayerRecipe& layer : pose.layers) {
            Result<SpriteDesign::Layer> designed = DesignLayer(layer, pose, recipe, file.parent_path(), palette);
            if (!designed) return designed.error();
            frame.push_back(*std::move(designed));
        }
    }
    return design;
}

}  // namespace vask
