/*
 * Picks the spots for props, makes a node for each and passes shadows and flat pictures on to the
 * ground. Kinds are read on first use and kept in `kinds_`, which the other steps rely on, so Load
 * comes before Choose or Plant. Single props stand without a check and reserve their crown, while
 * rows, scatters and layers go through PlantWhereFree, which skips occupied spots. A reservation
 * therefore affects only what is planted after it.
 */
#include "engine/map/tiled/PropPlanter.h"

#include <algorithm>
#include <cmath>

#include "engine/map/shape/Scatter.h"
#include "engine/map/tiled/MapNodes.h"

namespace vask {
namespace {

constexpr float kLeastSpacing = 16;
constexpr float kCornerShare =
    0.3f;  ///< Of a footprint's shorter side: cut off its corners, so that walkers slip past.
constexpr float kMostCorner = 12;

/// The disc that stands for a prop's picture when asking what it would hide.
Vec2 CrownOf(const PropKind& kind, Vec2 foot) {
    // The pivot lies on the foot, so subtracting it gives the picture's corner, and half the size
    // leads on to its middle.
    return foot - kind.sprite.pivot() + kind.sprite.size() / 2;
}
float CrownRadiusOf(const PropKind& kind) {
    return kind.sprite.size().x * 0.4f;
}

/// What a prop keeps to itself: less than its crown, so that trees may overlap a little.
float RoomOf(const PropKind& kind) {
    // A sprite 100 pixels wide has a crown radius of 40 and, with a footprint of at most 40, a
    // room of 20. Two such crowns may thus come within 60 pixels of each other, although the
    // pictures are 100 wide.
    return std::max(kind.footprint.x / 2, kind.sprite.size().x * 0.2f);
}

Shape FootprintOf(const PropKind& kind) {
    const auto [width, depth] = kind.footprint;
    const float side = width / 2;
    // A footprint of 40 by 20 gives min(12, 0.3 * 20) = 6, so its front edge runs from -14 to 14.
    // The shorter side sets the cut, which keeps opposite cuts from meeting.
    const float cut = std::min(kMostCorner, kCornerShare * std::min(width, depth));
    return {.points = {{cut - side, 0},
                       {side - cut, 0},
                       {side, -cut},
                       {side, cut - depth},
                       {side - cut, -depth},
                       {cut - side, -depth},
                       {-side, cut - depth},
                       {-side, -cut}},
            .isClosed = true};
}

}  // namespace

Result<Json> PropPlanter::PlantOne(const TiledObject& object) {
    if (Status status = Load(object.type); !status) return status.error();
    // Seeding with the object's id makes a mix give the same kind each time the map is built.
    Random random(object.id);
    const std::string& name = Choose(object.type, random);
    Reserve(CrownOf(kinds_.at(name), object.Position()), CrownRadiusOf(kinds_.at(name)));
    return Plant(name, object.Position());
}

Status PropPlanter::PlantMany(TiledObject object) {
    if (Status status = Load(object.type); !status) return status;
    float spacing = kinds_.at(object.type).spacing;
    int seed = object.id;
    if (Status status = TakeProperty(object.properties, "spacing", spacing); !status) return status;
    if (Status status = TakeProperty(object.properties, "seed", seed); !status) return status;
    // Load has checked the kind's own spacing, but the property may have replaced it since.
    if (spacing < kLeastSpacing) return Fail("property \"spacing\": must be {} or more", kLeastSpacing);

    Random random(seed);
    const Shape& shape = object.shape;
    std::vector<Vec2> feet = shape.isClosed ? PointsOver(shape.Bounds(), spacing, random) : PointsAlong(shape, spacing);
    // The points cover the whole bounding box, so those outside the outline must go.
    if (shape.isClosed) std::erase_if(feet, [&](Vec2 foot) { return shape.DistanceTo(foot, 1) > 0; });
    PlantWhereFree(object.type, feet, random);
    return RejectProperties(object.properties);
}

Status PropPlanter::PlantOnLayer(size_t index) {
    const std::string& name = ground_.layers()[index].look.props;
    if (name.empty()) return {};
    if (Status status = Load(name); !status) return status;

    // Also a little past the map's edge, where the crowns of unseen trees reach in.
    Random random(index);
    // With a spacing of 96 the area reaches 48 pixels past the top and sides but 144 past the
    // bottom, because a prop's picture rises from its foot into the map.
    const float spacing = kinds_.at(name).spacing;
    std::vector<Vec2> feet =
        PointsOver(Rect{0, 0, ground_.mapSize().x, ground_.mapSize().y + spacing}.Grown(spacing / 2), spacing, random);
    std::erase_if(feet, [&](Vec2 foot) { return !IsShowing(ground_.layers(), index, foot, 0); });
    PlantWhereFree(name, feet, random);
    return {};
}

Status PropPlanter::Load(const std::string& name) {
    if (kinds_.contains(name)) return {};
    if (!Knows(name)) return Fail("unknown prop \"{}\"", name);

    // The entry exists before its mix is followed, which ends the recursion for kinds that name
    // each other: the inner Load returns at once, and the check for a nested mix then fails.
    // `kind` stays valid meanwhile, since a std::map does not move its elements when it grows.
    PropKind& kind = kinds_[name];
    if (Status status = FromJson(kindsJson_[name], kind, UnknownFields::Reject); !status) {
        return Fail("prop \"{}\": {}", name, status.error().message);
    }
    // Both sides are true when there is neither a mix nor a sprite, and both are false when there
    // are both.
    if (kind.mix.empty() == !kind.sprite) return Fail("prop \"{}\": needs either a sprite or a mix", name);
    if (kind.spacing < kLeastSpacing) return Fail("prop \"{}\": its spacing must be {} or more", name, kLeastSpacing);
    for (const std::string& part : kind.mix) {
        if (Status status = Load(part); !status) return status;
        if (!kinds_.at(part).mix.empty()) return Fail("prop \"{}\": \"{}\" is itself a mix", name, part);
    }
    return {};
}

const std::string& PropPlanter::Choose(const std::string& name, Random& random) const {
    const PropKind& kind = kinds_.at(name);
    return kind.mix.empty() ? name : random.Pick(kind.mix);
}

void PropPlanter::PlantWhereFree(const std::string& name, const std::vector<Vec2>& feet, Random& random) {
    // Props of one row or scatter stand as close as their spacing says, so they take their places only afterwards.
    std::vector<Place> places;
    for (const Vec2 exact : feet) {
        const Vec2 foot{std::round(exact.x), std::round(exact.y)};
        // The kind is chosen before the check because its size decides what is free. A refused
        // foot stays empty; no other kind of the mix is tried there.
        const std::string& chosen = Choose(name, random);
        if (!IsFree(kinds_.at(chosen), foot)) continue;
        planted_.push_back({Plant(chosen, foot), foot});
        places.push_back({CrownOf(kinds_.at(chosen), foot), CrownRadiusOf(kinds_.at(chosen))});
    }
    taken_.insert(taken_.end(), places.begin(), places.end());
}

bool PropPlanter::IsFree(const PropKind& kind, Vec2 foot) const {
    const Vec2 crown = CrownOf(kind, foot);
    const float room = RoomOf(kind);
    const auto isNear = [&](const Place& place) { return Distance(place.centre, crown) < place.radius + room; };
    // The ground is asked about both ends of the prop, since a foot can stand clear of a kept
    // place while the crown above it covers that place.
    return std::ranges::none_of(taken_, isNear) && !ground_.IsKeptClear(foot, room) &&
           !ground_.IsKeptClear(crown, room);
}

Json PropPlanter::Plant(const std::string& name, Vec2 foot) {
    const PropKind& kind = kinds_.at(name);
    const Json& sprite = kindsJson_[name]["sprite"];
    Json node = Json::Object{{"name", name}};
    // A flat prop's picture becomes part of the ground, so its node gets no SpriteRenderer, though
    // it can still have a shadow and a collider.
    if (kind.isFlat) {
        ground_.AddDecal(sprite, foot);
    } else {
        node.Edit("SpriteRenderer").Set("sprite", sprite);
    }
    if (kind.shadow.x > 0 && kind.shadow.y > 0) ground_.AddShadow(Rect::Around(foot, kind.shadow));
    if (kind.footprint.x > 0 && kind.footprint.y > 0) node.Set("Collider", PolygonCollider(FootprintOf(kind), {}));
    return node;
}

}  // namespace vask
