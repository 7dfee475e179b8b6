#include "engine/render/device/Blitter.h"

#include "engine/render/Canvas.h"
#include "engine/render/device/DrawLog.h"
#include "engine/render/device/Overlay.h"
#include "engine/render/device/SdlHandles.h"
#include "engine/render/device/Wash.h"

namespace vask {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Blitter::Blitter(SDL_Renderer* renderer, SDL_Surface* offScreen)
    : renderer_(renderer), offScreen_(offScreen), isSoftware_(IsSoftware(renderer)) {}

Blitter::~Blitter() {
    copies_.Clear();
    SDL_DestroyRenderer(renderer_);
}

PixelRect Blitter::bounds() const {
    PixelRect bounds;
    SDL_GetRendererOutputSize(renderer_, &bounds.w, &bounds.h);
    return bounds;
}

void Blitter::SetClip(const PixelRect& clip) {
    // To SDL an empty clip is no clip at all, so the drawing operations test for it themselves.
    clip_ = clip;
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Blitter::Fill(const PixelRect& area, Pixel color) {
    const PixelRect visible = area.Intersection(clip_);
    if (visible.isEmpty() || color.a == 0) return;
    if (DrawLog::Exists()) {
        DrawLog::Get().entries.push_back(
            {.renderer = renderer_, .clip = clip_, .area = visible, .color = color, .isSolid = color.a == 255});
    }
    if (SDL_Surface* surface = color.a < 255 ? FrameBuffer() : nullptr) {
        SDL_RenderFlush(renderer_);
        return Wash(*surface, visible, color);
    }
    const SDL_Rect rect = ToSdl(visible);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void Blitter::Blit(const Texture& texture, const PixelRect& source, const PixelRect& area, const DrawOptions& options) {
    const Recipe recipe{.source = source.Intersection({0, 0, texture.width(), texture.height()}),
                        .width = area.w,
                        .height = area.h,
                        .wanted = {0, 0, area.w, area.h},
                        .tint = Pixel::From(options.color),
                        .flipX = options.flipX,
                        .flipY = options.flipY};
    if (!texture || recipe.source.isEmpty() || recipe.tint.a == 0 || area.isEmpty() || clip_.isEmpty()) return;

    const bool isTurned = options.rotation != 0;
    if (!isTurned && area.Intersection(clip_).isEmpty()) return;

    TextureData& data = *texture.data_;
    if (!data.Upload(*this)) return;
    if (!isSoftware_ || recipe.isPlain() || (isTurned && IsOversize(area))) {
        Submit(data, recipe, area, options);
    } else if (!isTurned && recipe.isScaled() && IsOneColour(data.pixels(), recipe.source)) {
        // The middle of a panel: large, and not worth a copy.
        Fill(area, Tinted(data.pixels().row(recipe.source.y)[recipe.source.x], recipe.tint));
    } else {
        BlitRepainted(data, recipe, area, options);
    }
}

void Blitter::BlitRepainted(TextureData& texture, Recipe recipe, PixelRect area, const DrawOptions& options) {
    if (IsOversize(area)) {
        const PixelRect visible = area.Intersection(clip_);
        recipe.wanted = {visible.x - area.x, visible.y - area.y, visible.w, visible.h};
        area = visible;
    }
    Recipe whole{.source = {0, 0, area.w, area.h}};
    // `Overlay` fades as it blends, so one copy serves every step of a fade.
    if (options.rotation == 0 && FrameBuffer()) std::swap(whole.tint.a, recipe.tint.a);
    Submit(copies_.Get(texture, recipe), whole, area, options);
}

void Blitter::Submit(TextureData& texture, const Recipe& recipe, const PixelRect& area, const DrawOptions& options) {
    SDL_Texture* native = texture.Upload(*this);
    if (!native) return;

    const bool isSolid = texture.isOpaque() && recipe.tint.a == 255 && options.rotation == 0;
    if (DrawLog::Exists()) {
        DrawLog::Get().entries.push_back(
            {renderer_, clip_, area, recipe.tint, native, recipe.source, options.rotation, isSolid});
    }
    if (SDL_Surface* surface = isSolid || options.rotation != 0 ? nullptr : FrameBuffer()) {
        // An upright picture that gets here is scaled, mirrored and coloured already.
        const PixelView pixels = texture.pixels();
        SDL_RenderFlush(renderer_);
        return Overlay(*surface, area, clip_, {pixels.row(recipe.source.y) + recipe.source.x, pixels.stride},
                       recipe.tint.a);
    }
    SDL_SetTextureBlendMode(native, isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, recipe.tint.r, recipe.tint.g, recipe.tint.b);
    SDL_SetTextureAlphaMod(native, recipe.tint.a);

    const SDL_Rect from = ToSdl(recipe.source);
    const SDL_Rect to = ToSdl(area);
    const int flip = (recipe.flipX ? SDL_FLIP_HORIZONTAL : 0) | (recipe.flipY ? SDL_FLIP_VERTICAL : 0);
    if (options.rotation == 0 && flip == 0) {
        SDL_RenderCopy(renderer_, native, &from, &to);
        return;
    }
    const SDL_Point centre{static_cast<int>(SDL_lroundf(options.origin.x * area.w)),
                           static_cast<int>(SDL_lroundf(options.origin.y * area.h))};
    SDL_RenderCopyEx(renderer_, native, &from, &to, -options.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

/// Whether a whole copy would be mostly out of sight, and possibly huge.
bool Blitter::IsOversize(const PixelRect& area) const {
    const PixelRect display = bounds();
    return int64_t{area.w} * area.h > int64_t{2} * display.w * display.h;
}

SDL_Surface* Blitter::FrameBuffer() const {
    if (!isSoftware_) return nullptr;
    SDL_Surface* surface = offScreen_ ? offScreen_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    return surface && CanWash(*surface) ? surface : nullptr;
}

Result<Bitmap> Blitter::ReadPixels() {
    const PixelRect area = bounds();
    Bitmap bitmap(area.w, area.h);
    if (SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, bitmap.pixels.data(), PitchOf(bitmap)) != 0) {
        return Fail("cannot read the screen: {}", SDL_GetError());
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Blitter::Present() {
    SDL_RenderPresent(renderer_);
    copies_.EndFrame();
}

}  // namespace vask
