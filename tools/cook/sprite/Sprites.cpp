/*
 * Plans the jobs that paint the sprites and the index that describes them. The catalogue's errors
 * are reported, and the sprites it did read are still planned. Each design ends up owned by its
 * job, which paints only when Make is called, while its index entry is written straight away from
 * the measures.
 */
#include "cook/sprite/Sprites.h"

#include <fmt/format.h>

#include "cook/image/Imaging.h"
#include "cook/sprite/Catalogue.h"

namespace vask {
namespace {

/// Paints a sprite into the file that the game reads, or into a PNG.
class SpriteJob : public Job {
public:
    // The base is initialised first, so the path and the source are read from the design before it
    // is moved into the member.
    SpriteJob(SpriteDesign design, std::string_view extension)
        : Job(fmt::format("sprites/{}.{}", design.path, extension), design.source()),
          design_(std::move(design)),
          isPng_(extension == "png") {}

    // Names what the pixels depend on. The documents carry the size, the stroke and the drawings;
    // the two flags are added because Paint also acts on them outside the document. A new field
    // that changes the picture must show up here. The pivot and the border do not, as they go only
    // into the index.
    std::string Ingredients() const override {
        std::string ingredients = fmt::format("{} {}", design_.hasRim, design_.isOpaque);
        for (const SpriteDesign::Frame& frame : design_.frames) ingredients += design_.DocumentOf(frame);
        return ingredients;
    }

    Status Make(const std::filesystem::path& file) const override {
        const Result<Bitmap> strip = design_.Paint();
        if (!strip) return strip.error();
        return isPng_ ? SavePng(*strip, file) : SavePixelRuns(*strip, file);
    }

private:
    SpriteDesign design_;
    bool isPng_;
};

/// A path needs no escaping: `IsAssetPath` holds for it.
std::string IndexEntry(const SpriteDesign& design) {
    // Gives for example "hero":{"width":32,"height":32,"frames":1,"pivot":[16,29]}. A border of
    // zeros and a false opaque are left out, so whoever reads the index must take their absence as
    // that.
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
        // The PNG job takes a copy, so it must be planned before the design is moved into the last
        // job.
        if (design.isAlsoPng) plan.Add(std::make_unique<SpriteJob>(design, "png"));
        plan.Add(std::make_unique<SpriteJob>(std::move(design), "pix"));
    }
    plan.AddFile("sprites/index.json", folder, fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace vask
