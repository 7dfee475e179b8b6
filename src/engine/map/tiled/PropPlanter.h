#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/math/Random.h"
#include "engine/map/tiled/GroundBuilder.h"
#include "engine/map/tiled/PropKind.h"

namespace vask {

/// Decides where a map's props stand and makes their objects. Their shadows go to the ground.
class PropPlanter {
public:
    /// A prop of a row or a scatter: its object, not yet placed, and the place of its foot in map pixels.
    struct Planted {
        Json node;
        Vec2 foot;
    };

    /// `kinds` holds every kind of prop by name.
    PropPlanter(Json kinds, GroundBuilder& ground) : kindsJson_(std::move(kinds)), ground_(ground) {}

    bool Knows(std::string_view name) const { return kindsJson_.Find(name) != nullptr; }

    /// Keeps later rows and scatters away from a place.
    void Reserve(Vec2 centre, float radius) { taken_.push_back({centre, radius}); }

    /// One prop, wherever the map says. Gives its object, not yet placed.
    Result<Json> PlantOne(const TiledObject& object);

    /// A row along a line or a scatter over an area.
    Status PlantMany(TiledObject object);

    /// The props that a layer of the ground carries.
    Status PlantOnLayer(size_t index);

    std::vector<Planted> TakePlanted() { return std::move(planted_); }

private:
    struct Place {
        Vec2 centre;
        float radius = 0;
    };

    /// Reads a kind, and those of its mix, into `kinds_`.
    Status Load(const std::string& name);
    const std::string& Choose(const std::string& name, Random& random) const;
    void PlantWhereFree(const std::string& name, const std::vector<Vec2>& feet, Random& random);
    bool IsFree(const PropKind& kind, Vec2 foot) const;
    Json Plant(const std::string& name, Vec2 foot);

    Json kindsJson_;
    GroundBuilder& ground_;
    std::map<std::string, PropKind> kinds_;
    std::vector<Place> taken_;
    std::vector<Planted> planted_;
};

}  // namespace vask
