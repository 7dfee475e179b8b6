/*
 * Chooses a face for each character and caches its advance and its images. Measuring and drawing
 * both go through FaceOf, so they agree on the face, and the first need of one loads them all.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/text/RichText.h"

namespace vask {
namespace {

constexpr size_t kMostImages = 4096;
/// The fallback is a light face. Its strokes grow by this share of the size to stand beside the bold main one.
constexpr float kFallbackThickening = 0.022f;

Result<FontFace> OpenFace(std::string_view name) {
    const std::string stem = fmt::format("fonts/{}.", name);
    for (const std::string& path : Assets::Get().List("fonts")) {
        if (path == stem + "otf" || path == stem + "ttf") return FontFace::Open(Assets::Get().PathOf(path));
    }
    return Fail("{}otf or .ttf: no such file", stem);
}

}  // namespace

bool Fonts::HasGlyph(char32_t code) {
    return code == U'\n' || std::ranges::any_of(faces(), [&](const FontFace& face) { return face.HasGlyph(code); });
}

float Fonts::AdvanceOf(char32_t code) {
    // A character without a face keeps the advance 0, which is cached like any other.
    const auto [entry, isNew] = advances_.try_emplace(code, 0);
    if (FontFace* face = isNew ? FaceOf(code) : nullptr) entry->second = face->AdvanceOf(code);
    return entry->second;
}

const Fonts::GlyphImage& Fonts::ImageOf(char32_t code, float pixelSize, float outline) {
    const auto [entry, isNew] = images_.try_emplace({code, pixelSize, outline});
    GlyphImage& image = entry->second;
    if (FontFace* face = isNew ? FaceOf(code) : nullptr) {
        image.fill = face->Rasterise(code, pixelSize);
        // Only a face other than the first is thickened, by 1.1 pixels at size 50. The outline
        // then grows from the thickened fill. If main failed to open, the fallback is first and
        // stays as it is.
        if (face != &faces().front()) image.fill = image.fill.Grown(pixelSize * kFallbackThickening);
        image.outline = image.fill.Grown(outline);
    }
    return image;
}

void Fonts::TrimCache() {
    // Drops every image at once, so no reference from ImageOf may be held across this call.
    if (images_.size() > kMostImages) images_.clear();
}

FontFace* Fonts::FaceOf(char32_t code) {
    if (IsControlCharacter(code) || faces().empty()) return nullptr;
    for (FontFace& face : faces()) {
        if (face.HasGlyph(code)) return &face;
    }
    return &faces().front();
}

std::vector<FontFace>& Fonts::faces() {
    if (faces_) return *faces_;
    // Set before loading, so that fonts that fail to open are logged once and not tried again on
    // each call.
    faces_.emplace();
    for (const std::string_view name : {"main", "fallback"}) {
        if (Result<FontFace> face = OpenFace(name)) {
            faces_->push_back(std::move(*face));
        } else {
            LogError("{}", face.error().message);
        }
    }
    return *faces_;
}

}  // namespace vask
