/*
 * Replays logged drawings through plain SDL calls, in the order of the log. The loop keeps the
 * renderer's clip rectangle in step with the entries, while Repeat turns each entry into one fill
 * or one texture copy.
 */
#include "bench/BareBlits.h"

#include <SDL.h>

#include "engine/render/device/DrawLog.h"

namespace vask {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

void Repeat(const DrawLog::Entry& entry) {
    const SDL_Rect from = ToSdl(entry.source);
    const SDL_Rect to = ToSdl(entry.area);
    const SDL_BlendMode mode = entry.isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!entry.texture) {
        SDL_SetRenderDrawBlendMode(entry.renderer, mode);
        SDL_SetRenderDrawColor(entry.renderer, entry.color.r, entry.color.g, entry.color.b, entry.color.a);
        SDL_RenderFillRect(entry.renderer, &to);
        return;
    }
    SDL_SetTextureBlendMode(entry.texture, mode);
    if (entry.rotation == 0) {
        SDL_RenderCopy(entry.renderer, entry.texture, &from, &to);
    } else {
        // SDL turns clockwise for a positive angle, hence the minus: a logged rotation of 90 is
        // drawn as a quarter turn anticlockwise. The null centre means the middle of the target
        // rectangle.
        SDL_RenderCopyEx(entry.renderer, entry.texture, &from, &to, -entry.rotation, nullptr, SDL_FLIP_NONE);
    }
}

}  // namespace

void RepeatWithBareSdl(const DrawLog& log) {
    PixelRect clip;
    for (const DrawLog::Entry& entry : log.entries) {
        // The clip stays set in the renderer between calls, so it is sent again just when it
        // changes.
        if (entry.clip != clip) {
            clip = entry.clip;
            const SDL_Rect rect = ToSdl(clip);
            SDL_RenderSetClipRect(entry.renderer, &rect);
        }
        Repeat(entry);
    }
    // SDL may hold drawings back in a batch: they are done here, and not when the game presents its next frame.
    if (!log.entries.empty()) SDL_RenderFlush(log.entries.front().renderer);
}

}  // namespace vask
