#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/math/Color.h"
#include "engine/render/Sprite.h"

namespace vask {

/// One coat of paint over a ground's region: an edge, a bank, a wall's face. Lengths are in map pixels.
struct GroundBand {
    Color color;
    Sprite tile;       ///< Repeated over the band, tinted by the colour.
    float inset = 0;   ///< How far inside the region's edge the band begins; negative reaches outside it.
    float top = 0;     ///< Taken off the region's upper sides, where the coats beneath then show; negative adds.
    float bottom = 0;  ///< The same for its lower sides.

    FIELDS(color, tile, inset, top, bottom)
};

/// Soft blotches strewn over a ground's last band.
struct GroundPatches {
    Color color;
    float spacing = 300;
    float size = 110;

    FIELDS(color, spacing, size)
};

/// A small flat picture strewn over the part of a ground that no other covers.
struct GroundDecor {
    Sprite sprite;
    Color color;
    float spacing = 150;
    float margin = 10;  ///< Kept from the ground's edge.

    FIELDS(sprite, color, spacing, margin)
};

/// A kind of ground: how it is painted and what it does to those who walk.
struct GroundLook {
    std::vector<GroundBand> bands;  ///< Painted in order.
    std::vector<GroundPatches> patches;
    std::vector<GroundDecor> decor;
    float width = 96;          ///< Of a line that gives none of its own.
    bool isSmooth = true;      ///< Its lines and polygons are curves through their points.
    bool isSolid = false;      ///< Nobody walks where it shows.
    bool isKeptClear = false;  ///< No props are strewn on it, nor where they would hide it.
    std::string props;         ///< Strewn wherever it shows.

    FIELDS(bands, patches, decor, width, isSmooth, isSolid, isKeptClear, props)
};

}  // namespace vask
