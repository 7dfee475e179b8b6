/*
 * Floods the ground of one map from its entries and reports what the hero cannot get to: exits,
 * people, gimmicks, chests and spawn areas. Barriers decides which walls are permanent, and only
 * those are laid on the floor plan, together with the exits that cannot be crossed. The order in
 * Run matters: obstacles first, then the floods from the entries, then the checks, which read the
 * finished plan. Warps within the map join separate pieces of ground during a flood. AuditWalks
 * first makes sure that there is an entry to start from and an area to lay the grid over.
 */
#include <algorithm>
#include <set>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraBounds.h"
#include "field/enemy/EnemyClearSwitchManager.h"
#include "field/enemy/EnemyCreater.h"
#include "playtest/audit/Findings.h"
#include "playtest/audit/maps/Atlas.h"
#include "playtest/audit/maps/FloorPlan.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/MapMoveTrap.h"
#include "world/exits/SceneChangeZone.h"
#include "world/exits/SceneChangeZone_PetAttribute.h"
#include "world/gimmicks/Passage.h"
#include "world/gimmicks/PetWarp.h"
#include "world/gimmicks/PresenceCheck.h"
#include "world/gimmicks/WarpZone.h"
#include "world/map/StartPointParent.h"
#include "world/npc/story/FlaggedNPC.h"
#include "world/story/EventFlagContent.h"
#include "world/story/RankStopObject.h"

namespace vask {
namespace {

// Where the circle of the hero's feet lies from his position. Entries are moved by it, and so are
// targets whose distance is measured from his middle.
constexpr Vec2 kHeroFeet{0, 0.2f};
constexpr float kSpawnAreaReach = 1.5f;
/// Entries 0 and 1 are the two ends of the road through a map. A later one may be the door of a nook of its own.
constexpr size_t kFirstSideEntry = 2;

/// Tells the walls that are there for good from those that the story, a pet or a fight takes away.
class Barriers {
public:
    // Collects the objects that other components switch or open. An empty reference merely adds a
    // null, which matches no object.
    explicit Barriers(const SceneObject& map) {
        for (const auto* passage : map.GetAllBelow<Passage>()) passing_.insert(passage->collisionObject.get());
        for (const auto* exit : map.GetAllBelow<SceneChangeZone_PetAttribute>()) passing_.insert(exit->colObj.get());
        for (const auto* flag : map.GetAllBelow<EventFlagContent>()) AddAll(flag->appeObjectList);
        for (const auto* fight : map.GetAllBelow<EnemyClearSwitchManager>()) AddAll(fight->objectsToToggle);
    }

    bool IsLasting(const SceneObject& object) const {
        if (!object.isActive() || passing_.contains(&object)) return false;
        if (object.Get<Body>() || object.Get<RankStopObject>() || object.Get<PresenceCheck>()) return false;
        const NPC* person = object.Get<NPC>();
        if (person && (person->disableRank > 0 || object.Get<FlaggedNPC>())) return false;
        // A wall lasts only if all its ancestors do. An active wall beneath an object that a fight
        // toggles goes away with it, so it does not count as lasting.
        return !object.parent() || IsLasting(*object.parent());
    }

private:
    void AddAll(const std::vector<Ref<SceneObject>>& objects) {
        for (const Ref<SceneObject>& object : objects) passing_.insert(object.get());
    }

    std::set<const SceneObject*> passing_;
};

/// What the hero must touch to set an object off.
Footprint ContactOf(const SceneObject& object) {
    const std::vector<Collider*> colliders = object.GetAllBelow<Collider>();
    // Only the first collider counts. Without one, the contact is the bare point of the object's
    // position.
    return colliders.empty() ? Footprint::Disc(object.position(), 0) : Footprint::Of(*colliders.front());
}

/// The checks on one map.
class WalkAudit {
public:
    WalkAudit(Findings& findings, const SceneObject& map, const StartPointParent& starts, Rect area)
        : findings_(findings), map_(map), area_(area), plan_(area) {
        for (const Ref<SceneObject>& entry : starts.startPointList) entries_.push_back(entry->position() + kHeroFeet);
    }

    void Run(const Arrivals& arrivals) {
        LayObstacles();
        WalkFromEntries(arrivals);
        CheckContacts<MapExit>("exit");
        CheckContacts<NPC>("person");
        CheckContacts<ContactGimmick>("gimmick");
        for (const TreasureBox* chest : map_.GetAllBelow<TreasureBox>()) {
            CheckWithin("chest", chest->object(), chest->triggerDistance);
        }
        for (const EnemyCreater* area : map_.GetAllBelow<EnemyCreater>()) {
            CheckWithin("spawn area", area->object(), kSpawnAreaReach);
            // An area without a sample has side 0, so only its middle is tested.
            if (!IsOpenGround(area->object().position(), area->sampleHani ? area->sampleHani->scale.x : 0)) {
                findings_.Add(map_.name, "the spawn area \"{}\" puts monsters out of reach", area->object().name);
            }
        }
        // A probe one unit in from the corner of the area. If the flood gets there, the walls do
        // not close the map off from its edge.
        if (plan_.Reaches(Vec2{area_.x + 1, area_.y + 1})) findings_.Add(map_.name, "it is open to its corner");
    }

private:
    void LayObstacles() {
        const Barriers barriers(map_);
        for (const Collider* collider : map_.GetAllBelow<Collider>()) {
            const SceneObject& object = collider->object();
            const bool isLasting = barriers.IsLasting(object);
            // Two rules in one: a trigger matters only if it is an exit, and a solid collider only
            // if it is lasting.
            if (collider->isTrigger ? !object.Get<MapExit>() : !isLasting) continue;

            const Footprint print = Footprint::Of(*collider);
            // Every entry is tested against every obstacle and exit, including exits that are not
            // blocked below. An entry inside an exit would send the hero off as soon as he
            // arrives.
            for (size_t entry = 0; entry < entries_.size(); ++entry) {
                if (!print.Touches(entries_[entry], FloorPlan::kHeroRadius)) continue;
                findings_.Add(map_.name, "entry {} is inside {}", entry, collider->isTrigger ? "an exit" : "a wall");
            }
            // Other exits ask first, and so can be walked across.
            if (!collider->isTrigger || (isLasting && object.Get<SceneChangeZone>())) plan_.Block(print);
        }
    }

    /// Pads, and exits that lead back into this very map.
    std::vector<std::pair<Footprint, Vec2>> Warps() const {
        std::vector<std::pair<Footprint, Vec2>> warps;
        for (const WarpZone* pad : map_.GetAllBelow<WarpZone>()) {
            // A pad without a target leads nowhere and is left out.
            if (pad->warpZone) warps.emplace_back(ContactOf(pad->object()), pad->warpZone->object().position());
        }
        for (const PetWarp* pad : map_.GetAllBelow<PetWarp>()) {
            if (pad->warpPos) warps.emplace_back(ContactOf(pad->object()), pad->warpPos->position());
        }
        const auto addExit = [&](const MapExit& exit, const std::string& scene, size_t entry) {
            // Exits to other maps do not extend the walk. A negative entry turns into a huge
            // number as size_t, so the same test drops it.
            if (scene != map_.name || entry >= entries_.size()) return;
            warps.emplace_back(ContactOf(exit.object()), entries_[entry]);
        };
        for (const auto* exit : map_.GetAllBelow<DirectedExit>())
            addExit(*exit, exit->nextSceneName, exit->startPosNumber);
        for (const auto* trap : map_.GetAllBelow<MapMoveTrap>()) addExit(*trap, trap->nextMapName, trap->startNum);
        return warps;
    }

    void WalkFromEntries(const Arrivals& arrivals) {
        // A copy with the obstacles but no flood. Each entry that is cut off gets a fresh one, so
        // that its own ways out are not mixed up with ground reached from elsewhere.
        const FloorPlan untrodden = plan_;
        // Relies on the check in AuditWalks that the list of entries is not empty.
        Walk(plan_, entries_.front());
        for (size_t entry = 1; entry < entries_.size(); ++entry) {
            if (plan_.Reaches(entries_[entry])) continue;
            // Entry 1 is reported whenever entry 0 does not lead to it. Entry 2 or later is
            // excused if some way arrives at it, since it can be the door of a separate room.
            const bool isDoor = entry >= kFirstSideEntry && arrivals.contains({map_.name, static_cast<int>(entry)});
            if (!isDoor) findings_.Add(map_.name, "no way to entry {}", entry);

            FloorPlan nook = untrodden;
            Walk(nook, entries_[entry]);
            const auto isReached = [&nook](const MapExit* exit) { return nook.Reaches(ContactOf(exit->object())); };
            // Even an excused entry needs an exit within its own ground, or the hero would be
            // stuck there.
            if (std::ranges::none_of(map_.GetAllBelow<MapExit>(), isReached)) {
                findings_.Add(map_.name, "no way out from entry {}", entry);
            }
            // Adds this ground to the common plan, so the later checks accept what can be reached
            // from any entry. Further entries in the same nook then count as reached and are not
            // reported again.
            Walk(plan_, entries_[entry]);
        }
    }

    void Walk(FloorPlan& plan, Vec2 start) const {
        plan.FloodFrom(start);
        auto warps = Warps();
        const auto isReached = [&plan](const auto& warp) { return plan.Reaches(warp.first); };
        // Takes one reached warp at a time, floods from its far end and searches again from the
        // beginning, because the new ground may reach a pad that was passed over before. If pad B
        // lies beyond pad A, B is found after A is used. A used warp is erased, so the loop ends,
        // and the next search replaces the iterator that the erasure made invalid.
        for (auto next = warps.begin(); (next = std::ranges::find_if(warps, isReached)) != warps.end();) {
            plan.FloodFrom(next->second);
            warps.erase(next);
        }
    }

    /// Whether the hero can get within a blow of every part of a square.
    bool IsOpenGround(Vec2 centre, float side) const {
        // Samples the square one unit apart, starting at its lower edge. A side of 3 gives -1.5,
        // -0.5, 0.5 and 1.5 on each axis, 16 points in all, and a side of 0 gives just the middle.
        for (float y = -side / 2; y <= side / 2; ++y) {
            for (float x = -side / 2; x <= side / 2; ++x) {
                if (!plan_.Reaches(Footprint::Disc(centre + Vec2{x, y}, kSpawnAreaReach - FloorPlan::kHeroRadius)))
                    return false;
            }
        }
        return true;
    }

    template <class T>
    void CheckContacts(std::string_view kind) {
        for (const T* target : map_.GetAllBelow<T>()) Check(kind, target->object(), ContactOf(target->object()));
    }

    /// For what goes by its distance from the hero's middle.
    void CheckWithin(std::string_view kind, const SceneObject& object, float distance) {
        // Touching already allows for the hero's own radius, so it is taken off the distance. A
        // distance of 2 becomes a disc of 1.35.
        Check(kind, object, Footprint::Disc(object.position() + kHeroFeet, distance - FloorPlan::kHeroRadius));
    }

    void Check(std::string_view kind, const SceneObject& object, const Footprint& contact) {
        if (plan_.Reaches(contact)) return;
        const Vec2 place = object.position();
        findings_.Add(map_.name, "no way to the {} \"{}\" at ({:.1f}, {:.1f})", kind, object.name, place.x, place.y);
    }

    Findings& findings_;
    const SceneObject& map_;
    Rect area_;
    FloorPlan plan_;
    std::vector<Vec2> entries_;
};

}  // namespace

void AuditWalks(Findings& findings, const SceneObject& map, const Arrivals& arrivals) {
    const std::vector<StartPointParent*> starts = map.GetAllBelow<StartPointParent>();
    // Only the first set of start points is used, and it must hold at least one entry, as the
    // first flood starts there.
    if (starts.empty() || starts.front()->startPointList.empty()) return findings.Add(map.name, "it has no entry");
    const std::vector<CameraBounds*> bounds = map.GetAllBelow<CameraBounds>();
    // The bounds give the grid its area, so without them there is nothing to flood.
    if (bounds.empty()) return findings.Add(map.name, "it has no bounds");
    WalkAudit(findings, map, *starts.front(), bounds.front()->area).Run(arrivals);
}

}  // namespace vask
