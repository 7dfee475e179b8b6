#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec2.h"
#include "field/fighter/Neighbours.h"

namespace vask {

class SceneObject;
class SpriteRenderer;

/// The legs of a monster, be it an enemy, a pet or an arena fighter: it moves the object, turns the picture and makes
/// it hop. It remembers where the object stands, so nothing else may move that.
///
/// Walkers of one side shoulder one another aside, and pets step out of the hero's way, so that a crowd stands side by
/// side rather than in a heap in which no one can be told from the other. Foes close in on one another, and on the
/// hero, as they will: he shows through those in front of him.
class Walker {
public:
    Walker() = default;
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;
    ~Walker();

    // Sides.
    static constexpr int kAlone = -1;
    static constexpr int kEnemies = 0;
    static constexpr int kPets = 1;
    static constexpr int kFirstTeam = 2;  ///< Of a match; each team is a side.

    /// `picture` stands on a child of `body`. Unless it is `kAlone`, it keeps clear of the others of its `side`.
    void Init(SceneObject& body, SpriteRenderer& picture, int side = kAlone);

    Vec2 position() const { return position_; }
    float room() const { return room_; }
    int side() const { return side_; }
    /// Shown, and not on its way out.
    bool isStanding() const;
    /// One that cannot walk is not shouldered aside either; the others step round it.
    void SetRooted(bool isRooted) { isRooted_ = isRooted; }
    bool IsWithin(Vec2 point, float distance) const { return SquaredDistance(position_, point) < distance * distance; }

    void PlaceAt(Vec2 point);
    void Face(Vec2 point);

    /// This frame's step straight towards the point, never past it.
    void StepTowards(Vec2 point, float speed);

    /// Faces the point and steps towards it, unless it is within `stopDistance`. Tells whether it was.
    bool Chase(Vec2 point, float speed, float stopDistance);

    /// Throws the picture at the point and back, to show who struck.
    void Lunge(Vec2 point);

    /// Plays the hop and the lunge, and first makes room. Call it once a frame, after any step.
    void Animate();

private:
    /// Steps out of those that stand too close, each one going half of the way.
    void MakeRoom();

    Ref<SceneObject> body_;
    Ref<SpriteRenderer> picture_;
    Vec2 position_;
    Vec2 pictureRest_;
    Vec2 lungeDirection_;
    float hop_ = 0;        ///< How much of the present hop is done; 0 on the ground.
    float lungeLeft_ = 0;  ///< From 1 down to 0.
    bool hasStepped_ = false;
    float room_ = 0;  ///< The radius that it keeps to itself; 0 for none.
    int side_ = kAlone;
    bool isRooted_ = false;
    /// Tells two that stand on the very same spot which way each steps, the same in every run of the same game.
    uint64_t serial_ = 0;

    static inline uint64_t nextSerial_ = 0;
    static inline std::vector<Walker*> crowd_;  ///< Those that keep clear.
    static inline Neighbours neighbours_;
};

}  // namespace vask
