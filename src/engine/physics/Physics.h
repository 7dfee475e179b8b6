#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "base/math/Vec2.h"

class b2Body;
class b2World;

namespace vask {

class Body;
class Collider;
class Touches;

/// Moves the enabled bodies among the enabled colliders and reports their contacts. It must outlive them all.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The colliders, triggers among them, that reach into a circle. A radius of 0 asks about a point.
    std::vector<Collider*> Overlapping(Vec2 centre, float radius = 0);
    /// The same at a fraction of the cost, when nothing has moved or appeared since `Overlapping` was asked.
    std::vector<Collider*> OverlappingAgain(Vec2 centre, float radius = 0) const;

    /// Puts each body's object back at its true position, before a frame's fixed steps.
    void BeginSteps();

    /// Moves the bodies and then delivers enters and exits, so that handlers are free to change anything.
    void Step(float seconds);

    /// Gives the colliders of a scene that has just started their shapes, and finds which of them touch, without
    /// moving anything. A map brings hundreds at once; this keeps their cost with the change of scene instead of
    /// leaving it to the first step of play.
    void Settle();

    /// Shows each body's object a fraction of the way through its last step, after a frame's fixed steps.
    void Interpolate(float fraction);

private:
    friend class Body;
    friend class Collider;

    b2Body& NextGround() { return *grounds_[groundTurn_++ % grounds_.size()]; }
    void BuildStaleColliders();
    void NoteContacts();
    void NoteContact(const Collider& collider, const Collider& other);

    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> grounds_;  ///< Carry the still colliders. Few, since Box2D visits each in each step.
    size_t groundTurn_ = 0;
    std::unique_ptr<Touches> touches_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
};

}  // namespace vask
