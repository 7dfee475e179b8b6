/*
 * Keeps each renderer listed with the world view from its construction to its destruction.
 */
#include "engine/render/Renderer.h"

#include "engine/render/WorldView.h"

namespace vask {

Renderer::Renderer(RenderLayer firstLayer) : layer(firstLayer) {
    WorldView::Get().Add(*this);
}

Renderer::~Renderer() {
    // The view may be gone before the last renderers are.
    if (WorldView::Exists()) WorldView::Get().Remove(*this);
}

}  // namespace vask
