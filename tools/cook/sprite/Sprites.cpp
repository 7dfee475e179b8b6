#include "cook/sprite/Sprites.h"

#include <fmt/format.h>

#include "cook/image/Imaging.h"
#include "cook/sprite/Catalogue.h"

namespace vask {
namespace {

class SpriteJob : public Job {
public:
    explicit SpriteJob(SpriteDesign design)
        : Job(fmt::format("sprites/{}.pix", design.path), design.source()), design_(std::move(design)) {}

    std::string Ingredients() const override {
        std::string ingredients = fmt::format("{} {}", design_.hasRim, design_.isOpaque);
        for (const SpriteDesign::Frame& frame : design_.frames) ingredients += design_.DocumentOf(frame);
        return ingredients;
    }

    Status Make(const std::filesystem::path& file) const override {
        const Result<Bitmap> strip = design_.Paint();
        return strip ? SavePixelRuns(*strip, file) : strip.error();
    }

private:
    SpriteDesign design_;
};

/// A path needs no escaping: `IsAssetPath` holds for it.
std::string IndexEntry(const SpriteDesign& design) {
    std::string entry = fmt::format(R"("{}":{{"width":{},"height":{},"frames":{},"pivot":[{}])", design.path,
                                    design.width, design.height, design.frames.size(), fmt::join(design.pivot, ","));
    if (design.border != std::array<int, 4>()) entry += fmt::format(R"(,"border":[{}])", fmt::join(design.border, ","));
    if (design.isOpaque) entry += R"(,"opaque":true)";
    return entry + "}";
}

}  // namespace

void PlanSprites(Plan& plan, const std::filesystem::path& folder) {
    Catalogue catalogue = ReadCatalogue(folder);
    for (Error& error : catalogue.errors) plan.Report(std::move(error));

    std::vector<std::string> entries;
    for (SpriteDesign& design : catalogue.sprites) {
        entries.push_back(IndexEntry(design));
        plan.Add(std::make_unique<SpriteJob>(std::move(design)));
    }
    plan.AddFile("sprites/index.json", folder, fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace vask
