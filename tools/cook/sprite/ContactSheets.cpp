#include "cook/sprite/ContactSheets.h"

#include <algorithm>

#include "cook/Fonts.h"
#include "cook/image/Filters.h"
#include "cook/image/Imaging.h"
#include "cook/sprite/Catalogue.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 1000;
constexpr int kPadding = 6;
constexpr int kGap = 2;
constexpr int kLabelSize = 12;

/// Opaque sprites up to this size are ground, shown two by two so that a seam would stand out.
constexpr int kLargestTile = 256;

constexpr Pixel kPaper = {0x1e, 0x19, 0x2c, 0xff};
constexpr Pixel kGrass = {0x96, 0xcb, 0x6c, 0xff};
constexpr Pixel kPanel = {0x52, 0x4a, 0x7e, 0xff};
constexpr Pixel kWhite = {0xff, 0xff, 0xff, 0xff};

/// Sets the frames of a strip in as many rows as the page needs.
Bitmap Folded(const Bitmap& strip, int frameWidth) {
    const int rowWidth = std::min(strip.width, std::max(1, (kPageWidth - 2 * kPadding) / frameWidth) * frameWidth);
    const int rows = (strip.width + rowWidth - 1) / rowWidth;
    Bitmap folded(rowWidth, rows * strip.height);
    for (int row = 0; row < rows; ++row) DrawOver(folded, strip, -row * rowWidth, row * strip.height);
    return folded;
}

Bitmap TwoByTwo(const Bitmap& tile) {
    Bitmap tiles(2 * tile.width, 2 * tile.height);
    for (int i = 0; i < 4; ++i) DrawOver(tiles, tile, i % 2 * tile.width, i / 2 * tile.height);
    return tiles;
}

/// One sprite above its name: on grass if it stands in the world, else on a panel.
Result<Bitmap> PaintCard(const SpriteDesign& design) {
    Result<Bitmap> strip = design.Paint();
    if (!strip) return strip;
    Result<Bitmap> label = RasteriseText(design.path, kMainFontFile, kLabelSize, design.isStanding ? kInk : kWhite);
    if (!label) return label;

    const bool isTile = design.isOpaque && std::max(strip->width, strip->height) <= kLargestTile;
    const Bitmap picture = isTile ? TwoByTwo(*strip) : Folded(*strip, design.width);
    Bitmap card(std::max(picture.width, label->width) + 2 * kPadding, picture.height + label->height + 2 * kPadding,
                design.isStanding ? kGrass : kPanel);
    DrawOver(card, picture, (card.width - picture.width) / 2, kPadding);
    DrawOver(card, *label, (card.width - label->width) / 2, picture.height + kPadding * 3 / 2);
    return card;
}

/// Sets cards in rows, and rows on pages that are no taller than they need to be.
std::vector<Bitmap> Paginate(const std::vector<Bitmap>& cards) {
    std::vector<Bitmap> pages;
    for (auto first = cards.begin(); first != cards.end();) {
        auto last = first;
        int height = 0;
        for (int width = 0; last != cards.end() && (last == first || width + last->width <= kPageWidth); ++last) {
            width += last->width + kGap;
            height = std::max(height, last->height + kGap);
        }
        if (pages.empty() || pages.back().height + height > kPageHeight) pages.emplace_back(kPageWidth, 0);
        Bitmap& page = pages.back();
        const int top = page.height;
        page.height += height;
        page.pixels.resize(static_cast<size_t>(page.width) * page.height, kPaper);
        for (int x = 0; first != last; x += first++->width + kGap) DrawOver(page, *first, x, top);
    }
    return pages;
}

Status SavePages(const std::vector<Bitmap>& pages, const fs::path& folder) {
    const auto fileOf = [&](size_t page) { return folder / fmt::format("sheet-{}.png", page + 1); };
    std::error_code ignored;  // Saving reports a folder that could not be made.
    fs::create_directories(folder, ignored);
    for (size_t page = 0; page < pages.size(); ++page) {
        if (Status saved = SavePng(pages[page], fileOf(page)); !saved) return saved;
        LogInfo("Wrote {}", fileOf(page).string());
    }
    // The further pages of an earlier, longer run would mislead.
    for (size_t page = pages.size(); fs::remove(fileOf(page), ignored);) ++page;
    return {};
}

}  // namespace

std::vector<Error> WriteContactSheets(const fs::path& art, std::string_view prefix, const fs::path& folder) {
    auto [sprites, errors] = ReadCatalogue(art);
    std::vector<Bitmap> cards;
    for (const SpriteDesign& design : sprites) {
        const std::string declaredIn = fs::path(design.file).lexically_relative(art);
        if (!design.path.starts_with(prefix) && !declaredIn.starts_with(prefix)) continue;
        if (Result<Bitmap> card = PaintCard(design)) {
            cards.push_back(*std::move(card));
        } else {
            errors.push_back(Fail("{}: {}", design.source(), card.error().message));
        }
    }
    if (cards.empty()) errors.push_back(Fail("{}: no sprite to show for \"{}\"", art.string(), prefix));
    if (const Status saved = SavePages(Paginate(cards), folder); !saved) errors.push_back(saved.error());
    return errors;
}

}  // namespace vask
