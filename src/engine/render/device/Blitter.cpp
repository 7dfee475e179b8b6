/*
 * Queues fills and blits, and at `Flush()` draws the parts that have changed since the last frame
 * and are not hidden by later opaque drawings. `Blit()` sends a picture on as it is, turns it into
 * a fill, or has `BlitRepainted()` fetch a scaled, mirrored or tinted copy from `copies_`;
 * `Submit()` then queues it. `ReadPixels()` and `Present()` both flush first. Where a software
 * renderer's surface can be reached, many drawings are written straight into its pixels, and the
 * rest go through SDL, so SDL's own queue must be emptied before each direct write.
 */
#include "engine/render/device/Blitter.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/device/DrawLog.h"
#include "engine/render/device/Occlusion.h"
#include "engine/render/device/Overlay.h"
#include "engine/render/device/SdlHandles.h"
#include "engine/render/device/Solid.h"
#include "engine/render/device/Turn.h"
#include "engine/render/device/Wash.h"

namespace vask {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

bool IsSoftware(SDL_Renderer* renderer) {
    // Zeroed, so that a failed query counts as not being software.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Blitter::Blitter(SDL_Renderer* renderer, SDL_Surface* offScreen)
    : renderer_(renderer), offScreen_(offScreen), isSoftware_(IsSoftware(renderer)) {
    // A window that changes size is given a new, cleared surface, which may lie where the old one lay.
    if (!offScreen_) SDL_AddEventWatch(&Blitter::WatchWindow, this);
}

// The watch goes first, so that no event reaches a blitter that is half gone. `waiting_` is
// cleared before `copies_` because its drawings may point at those copies, and both before the
// renderer, since SDL destroys a renderer's textures with it.
Blitter::~Blitter() {
    if (!offScreen_) SDL_DelEventWatch(&Blitter::WatchWindow, this);
    waiting_.clear();
    copies_.Clear();
    SDL_DestroyRenderer(renderer_);
}

PixelRect Blitter::bounds() const {
    PixelRect bounds;
    SDL_GetRendererOutputSize(renderer_, &bounds.w, &bounds.h);
    return bounds;
}

void Blitter::SetClip(const PixelRect& clip) {
    // Only noted here: each drawing takes its own copy of the clip, and SDL is told of it when
    // that drawing is made.
    clip_ = clip;
}

void Blitter::Fill(const PixelRect& area, Pixel color) {
    const PixelRect visible = area.Intersection(clip_);
    if (visible.isEmpty() || color.a == 0 || isRehearsing_) return;
    // The area is stored already cut to the clip. Full alpha makes it solid, so it can hide what
    // was queued before it.
    waiting_.push_back({.clip = clip_, .area = visible, .color = color, .isSolid = color.a == 255});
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
    // A turned picture can reach into the clip from an area outside it, so only an upright one is
    // dropped here.
    if (!isTurned && area.Intersection(clip_).isEmpty()) return;

    TextureData& data = *texture.data_;
    if (!data.Upload(*this)) return;
    // Queued without a repainted copy when the renderer is not a software one, when the recipe
    // asks for no change, or when a turned picture is so large that a copy would cost too much.
    if (!isSoftware_ || recipe.isPlain() || (isTurned && IsOversize(area))) {
        Submit(data, texture.data_, recipe, area, options);
    } else if (!isTurned && recipe.isScaled() && IsOneColour(data.pixels(), recipe.source)) {
        // The middle of a panel: large, and not worth a copy.
        Fill(area, Tinted(data.pixels().row(recipe.source.y)[recipe.source.x], recipe.tint));
    } else {
        BlitRepainted(data, recipe, area, options);
    }
}

void Blitter::BlitRepainted(TextureData& texture, Recipe recipe, PixelRect area, const DrawOptions& options) {
    // Repaints just the part in sight when the whole would be too large or its size keeps
    // changing. Only upright pictures come here oversize, as `Blit()` sends turned ones elsewhere,
    // so cutting to the clip is right for them.
    if (IsOversize(area) || (options.rotation == 0 && copies_.IsResizing(texture, recipe))) {
        const PixelRect visible = area.Intersection(clip_);
        // `wanted` is counted from the corner of the full area: with an area at x -50 that is 400
        // wide and a clip from 0 to 300, it starts at 50 and is 300 wide.
        recipe.wanted = {visible.x - area.x, visible.y - area.y, visible.w, visible.h};
        area = visible;
    }
    // The copy already has its final size, so it is drawn from its own corner without scaling.
    Recipe whole{.source = {0, 0, area.w, area.h}};
    // `Overlay` fades as it blends, so one copy serves every step of a fade.
    if (options.rotation == 0 && FrameBuffer()) std::swap(whole.tint.a, recipe.tint.a);
    // No keeper is needed, as the cache holds the copy.
    Submit(copies_.Get(texture, recipe), nullptr, whole, area, options);
}

void Blitter::Submit(TextureData& texture, std::shared_ptr<TextureData> keeper, const Recipe& recipe,
                     const PixelRect& area, const DrawOptions& options) {
    // A copy from the cache has not been through the upload in `Blit()`, so it is done here. A
    // rehearsal stops after it, with copy and upload ready and nothing queued.
    if (!texture.Upload(*this) || isRehearsing_) return;
    // Solid means that every pixel of the area is replaced, which lets `Flush()` leave out what
    // lies beneath. A turned picture leaves corners of its area bare, so it does not count as
    // solid.
    waiting_.push_back({.clip = clip_,
                        .area = area,
                        .texture = &texture,
                        .keeper = std::move(keeper),
                        .recipe = recipe,
                        .rotation = options.rotation,
                        .origin = options.origin,
                        .isSolid = texture.isOpaque() && recipe.tint.a == 255 && options.rotation == 0});
}

void Blitter::Flush() {
    if (waiting_.empty()) return;  // The frame is read before it is presented.
    const Redraw redraw = FindChanges();
    // The frame shown is already the one wanted, so the queue is just emptied.
    if (redraw.isNothing()) return waiting_.clear();
    std::vector<DrawnArea> areas;
    std::vector<PixelRect> clips;  ///< As they were before any was drawn in pieces.
    areas.reserve(waiting_.size());
    clips.reserve(waiting_.size());
    for (const Drawing& drawing : waiting_) {
        // `DrawWithin()` overwrites a drawing's clip, and a turned picture needs the first one
        // again for the next changed place.
        clips.push_back(drawing.clip);
        areas.push_back({.visible = drawing.area.Intersection(drawing.clip),
                         .isOpaque = drawing.isSolid,
                         .isExact = drawing.rotation == 0});
    }
    const std::vector<Uncovered> uncovered = FindUncovered(areas);
    // Each changed place is drawn from the bottom up in turn, so that where two overlap the second paints over the
    // first from its opaque background, and nothing see-through is blended twice.
    const std::vector<PixelRect> everywhere{bounds()};
    for (const PixelRect& changed : redraw.isWhole ? everywhere : redraw.areas) {
        for (size_t index = 0; index < waiting_.size(); ++index) {
            Drawing& drawing = waiting_[index];
            // With the whole frame to redraw and nothing hiding it, the drawing keeps its own clip
            // and needs no cutting.
            if (uncovered[index].isWhole && redraw.isWhole) {
                Draw(drawing);
                continue;
            }
            if (uncovered[index].isWhole) {
                // A turned picture reaches past its area, up to its clip.
                const PixelRect& reach = drawing.rotation == 0 ? areas[index].visible : clips[index];
                DrawWithin(drawing, reach.Intersection(changed));
                continue;
            }
            // What is in sight of an upright drawing is drawn through a clip round each piece, which leaves the same
            // pixels as the whole drawing would there.
            for (const PixelRect& piece : uncovered[index].parts()) DrawWithin(drawing, piece.Intersection(changed));
        }
    }
    waiting_.clear();
}

int Blitter::WatchWindow(void* blitter, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        static_cast<Blitter*>(blitter)->changes_.Forget();
    }
    // SDL ignores what an event watch returns.
    return 1;
}

Redraw Blitter::FindChanges() {
    const SDL_Surface* surface = FrameBuffer();
    // A renderer of its own may keep nothing from one frame to the next; a log wants every drawing.
    if (!surface || DrawLog::Exists()) {
        changes_.Forget();
        return {};
    }
    drawn_.clear();
    for (const Drawing& drawing : waiting_) {
        // Textures are told apart by id, since the address of a freed one may be used again. A
        // fill has 0, which `NextTextureId()` does not give out, as it starts at 1.
        drawn_.push_back({.clip = drawing.clip,
                          .area = drawing.area,
                          .color = drawing.color,
                          .textureId = drawing.texture ? drawing.texture->id() : 0,
                          .recipe = drawing.recipe,
                          .rotation = drawing.rotation,
                          .origin = drawing.origin,
                          .isSolid = drawing.isSolid});
    }
    // The address and size of the pixels go along, so that a frame can be matched to the surface
    // it was drawn on.
    return changes_.Compare({surface->pixels, surface->w, surface->h}, drawn_);
}

void Blitter::DrawWithin(Drawing& drawing, const PixelRect& piece) {
    if (piece.isEmpty()) return;
    drawing.clip = piece;
    // A fill shrinks to the piece, because the routines that write it straight to the surface are
    // given an area and no clip. A picture keeps its area, from which its position and scale are
    // worked out, and is narrowed by the clip alone.
    if (!drawing.texture) drawing.area = piece;
    Draw(drawing);
}

void Blitter::Draw(const Drawing& drawing) {
    if (drawing.texture) {
        DrawBlit(drawing);
    } else {
        DrawFill(drawing);
    }
}

void Blitter::DrawFill(const Drawing& fill) {
    const Pixel color = fill.color;
    if (DrawLog::Exists()) {
        DrawLog::Get().entries.push_back(
            {.renderer = renderer_, .clip = fill.clip, .area = fill.area, .color = color, .isSolid = fill.isSolid});
    }
    if (SDL_Surface* surface = FrameBuffer()) {
        // SDL gathers its drawings and carries them out later. Without this, earlier ones could
        // land on top of the pixels written here.
        SDL_RenderFlush(renderer_);
        return fill.isSolid ? FillSolid(*surface, fill.area, color) : Wash(*surface, fill.area, color);
    }
    UseClip(fill.clip);
    const SDL_Rect rect = ToSdl(fill.area);
    // A solid colour replaces what is there, so blending it would be wasted work.
    SDL_SetRenderDrawBlendMode(renderer_, fill.isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void Blitter::DrawBlit(const Drawing& blit) {
    const Recipe& recipe = blit.recipe;
    if (DrawLog::Exists()) {
        DrawLog::Get().entries.push_back({renderer_, blit.clip, blit.area, recipe.tint, blit.texture->Native(),
                                          recipe.source, blit.rotation, blit.isSolid});
    }
    const PixelView pixels = blit.texture->pixels();
    // Starts at the first pixel of the source, so the routines below can count from 0.
    const PixelView picture{pixels.row(recipe.source.y) + recipe.source.x, pixels.stride};
    if (SDL_Surface* surface = blit.isSolid || blit.rotation != 0 ? nullptr : FrameBuffer()) {
        // An upright picture that gets here is scaled, mirrored and coloured already.
        SDL_RenderFlush(renderer_);
        return Overlay(*surface, blit.area, blit.clip, picture, recipe.tint.a);
    }
    // A solid picture that still has to be scaled, mirrored or coloured is not ready and falls
    // through to SDL.
    if (SDL_Surface* surface = blit.isSolid && blit.isReady() ? FrameBuffer() : nullptr) {
        SDL_RenderFlush(renderer_);
        return CopySolid(*surface, blit.area, blit.clip, picture);
    }
    // Likewise for a turned picture: one too large for a copy may still need scaling, which is
    // left to SDL.
    if (SDL_Surface* surface = blit.rotation != 0 && blit.isReady() ? FrameBuffer() : nullptr) {
        SDL_RenderFlush(renderer_);
        const Turning turning{
            .area = blit.area,
            .degrees = blit.rotation,
            .pivot = {blit.origin.x * static_cast<float>(blit.area.w), blit.origin.y * static_cast<float>(blit.area.h)},
            .opacity = recipe.tint.a};
        return OverlayTurned(*surface, blit.clip, picture, turning);
    }
    SDL_Texture* native = blit.texture->Native();
    if (!native) return;
    UseClip(blit.clip);
    SDL_SetTextureBlendMode(native, blit.isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, recipe.tint.r, recipe.tint.g, recipe.tint.b);
    SDL_SetTextureAlphaMod(native, recipe.tint.a);

    const SDL_Rect from = ToSdl(recipe.source);
    const SDL_Rect to = ToSdl(blit.area);
    const int flip = (recipe.flipX ? SDL_FLIP_HORIZONTAL : 0) | (recipe.flipY ? SDL_FLIP_VERTICAL : 0);
    if (blit.rotation == 0 && flip == 0) {
        SDL_RenderCopy(renderer_, native, &from, &to);
        return;
    }
    // The same pivot as above, but SDL wants it in whole pixels.
    const SDL_Point centre{static_cast<int>(SDL_lroundf(blit.origin.x * blit.area.w)),
                           static_cast<int>(SDL_lroundf(blit.origin.y * blit.area.h))};
    // SDL turns clockwise for a positive angle and `rotation` counts the other way, hence the
    // minus.
    SDL_RenderCopyEx(renderer_, native, &from, &to, -blit.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

bool Blitter::Drawing::isReady() const {
    // Opacity is left out of the test: the routines that blend take it as a number of their own,
    // and a solid picture has it full.
    return texture && recipe.source.w == area.w && recipe.source.h == area.h && !recipe.flipX && !recipe.flipY &&
           recipe.tint.r == 255 && recipe.tint.g == 255 && recipe.tint.b == 255;
}

void Blitter::UseClip(const PixelRect& clip) {
    // Most neighbours in the queue may share a clip, so SDL is told only of a change. `sdlClip_`
    // must therefore match what the renderer really has.
    if (clip == sdlClip_) return;
    sdlClip_ = clip;
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(renderer_, &rect);
}

/// Whether a whole copy would be mostly out of sight, and possibly huge.
bool Blitter::IsOversize(const PixelRect& area) const {
    const PixelRect display = bounds();
    // Multiplied in 64 bits, as a picture scaled to 70000 by 70000 pixels would overflow an `int`.
    // On a display of 1920 by 1080 the limit is 4147200 pixels.
    return int64_t{area.w} * area.h > int64_t{2} * display.w * display.h;
}

SDL_Surface* Blitter::FrameBuffer() const {
    if (!isSoftware_) return nullptr;
    // Asked for at each use and not stored, because SDL replaces a window's surface when the
    // window changes size.
    SDL_Surface* surface = offScreen_ ? offScreen_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    return surface && CanWash(*surface) ? surface : nullptr;
}

Result<Bitmap> Blitter::ReadPixels() {
    // Drawings still in the queue would otherwise be absent from the picture.
    Flush();
    const PixelRect area = bounds();
    Bitmap bitmap(area.w, area.h);
    if (SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, bitmap.pixels.data(), PitchOf(bitmap)) != 0) {
        return Fail("cannot read the screen: {}", SDL_GetError());
    }
    // The alpha left in a frame says nothing about the picture seen, so the result is made opaque.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Blitter::Present() {
    Flush();
    SDL_RenderPresent(renderer_);
    sdlClip_ = {};  // A window that changed size may have a renderer that forgot it.
    const PixelRect screen = bounds();
    // The queue is empty by now, so no drawing still points at a copy when the cache ends its
    // frame. The sides are held at 0 or more, since a negative one would become a huge count when
    // made unsigned.
    copies_.EndFrame(static_cast<size_t>(std::max(screen.w, 0)) * static_cast<size_t>(std::max(screen.h, 0)));
}

}  // namespace vask
