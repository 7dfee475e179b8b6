/*
 * Builds a graph of the ways between maps, then reports maps that the first map does not lead to
 * and maps that do not lead home. Run adds the fixed routes, then for each map the exits that name
 * their goal, the exits whose goal follows from a rule, and the people who send the hero on. Every
 * way passes through Link, which checks its goal and stores it in both directions. The searches
 * come after all linking, since a way added later would be missed. The entries that the ways
 * arrive at go back to the caller.
 */
#include <set>

#include "model/Destinations.h"
#include "model/ResourcesMaster.h"
#include "model/dungeon/EndlessRules.h"
#include "playtest/audit/Findings.h"
#include "playtest/audit/maps/Atlas.h"
#include "world/depths/EndDungeonExits.h"
#include "world/endless/MugenNextPoint.h"
#include "world/exits/MapMoveTrap.h"
#include "world/exits/SceneChangeZone_Map05.h"
#include "world/exits/SceneChangeZone_Map05Ex.h"
#include "world/exits/SceneChangeZone_WaitRoom.h"
#include "world/map/HosuLimitMaker.h"
#include "world/map/StartPointParent.h"
#include "world/npc/services/NPC_OpenPanel.h"

namespace vask {
namespace {

constexpr std::string_view kFirstMap = "Prologue";
constexpr std::string_view kHome = "Home";

/// From a map, to where the story or the end of a fight takes the hero.
constexpr std::pair<std::string_view, std::string_view> kUnwalkedRoutes[] = {
    {kFirstMap, kHome}, {kHome, "Cosmo"}, {"Arena", "Castle"}, {"PetBattle", "WaitRoom"}};
constexpr std::string_view kEndHalls[] = {"MugenEnd", "MugenEndTreasure", "MugenEnd10000", "MugenEnd100000",
                                          "MugenEnd1000000"};
/// One for each door of the luck gate.
constexpr int64_t kLucks[] = {0, 1'000, 1'000'000};

using Links = std::multimap<std::string, std::string, std::less<>>;

// Collects all names that can be reached from the start, which is itself included. A name is
// opened only when it is first seen, so circles of maps do not keep the search going.
std::set<std::string> Spread(const Links& links, std::string_view start) {
    std::set<std::string> seen{std::string(start)};
    for (std::vector<std::string> open{std::string(start)}; !open.empty();) {
        // The lookup comes before the pop because its key is the very string that the pop
        // destroys. The range points into the links and stays valid.
        const auto [first, last] = links.equal_range(open.back());
        open.pop_back();
        for (auto link = first; link != last; ++link) {
            if (seen.insert(link->second).second) open.push_back(link->second);
        }
    }
    return seen;
}

/// The ways between the maps. The travel list, items and death do not count: they would hide a broken road.
class RouteAudit {
public:
    RouteAudit(Findings& findings, const Atlas& atlas) : findings_(findings), atlas_(atlas) {}

    Arrivals Run() {
        for (const auto& [from, to] : kUnwalkedRoutes) Link(std::string(from), {to});
        for (const auto& [name, map] : atlas_) {
            LinkDirectedExits(*map);
            LinkRuledExits(*map);
            LinkServices(*map);
        }
        const std::set<std::string> reached = Spread(forward_, kFirstMap);
        // Following the ways backwards from home finds all maps that lead there in one search,
        // instead of one search for each map.
        const std::set<std::string> left = Spread(backward_, kHome);
        for (const auto& [name, map] : atlas_) {
            if (!reached.contains(name)) findings_.Add(name, "it cannot be reached");
            if (!left.contains(name)) findings_.Add(name, "it cannot be left for home");
        }
        for (const MapNameData& row : ResourcesMaster::Get().mapNameTable.All) {
            // This catches the opposite case: a row in the table with no map behind it.
            if (!atlas_.contains(row.ID)) findings_.Add(row.ID, "the map table names it, but there is no such map");
        }
        return arrivals_;
    }

private:
    void LinkDirectedExits(const SceneObject& map) {
        for (const auto* exit : map.GetAllBelow<DirectedExit>())
            Link(map.name, {exit->nextSceneName, exit->startPosNumber});
        for (const auto* trap : map.GetAllBelow<MapMoveTrap>()) Link(map.name, {trap->nextMapName, trap->startNum});
    }

    void LinkRuledExits(const SceneObject& map) {
        for (const auto* stairs : map.GetAllBelow<SceneChangeZone_MugenNext>()) {
            // All the halls are linked from each such stairway, so a hall that is missing is
            // reported at every map that has one.
            for (const std::string_view hall : kEndHalls) Link(map.name, {hall, stairs->startPosNumber});
        }
        if (Has<SceneChangeZone_Map05>(map)) {
            for (const int64_t luck : kLucks) Link(map.name, LuckGateDestination(luck));
        }
        if (Has<SceneChangeZone_Map05Ex>(map)) Link(map.name, kManorAttic);
        if (Has<SceneChangeZone_WaitRoom>(map)) Link(map.name, {"WaitRoom"});
        if (Has<HosuLimitMaker>(map)) Link(map.name, kWayBackFromWalk);
        if (Has<MugenNextPoint>(map)) {
            // The endless floors form a chain: the scene of floor 4 leads to that of floor 5.
            // Where the atlas has no next floor, the way goes to the cave mouth instead, so the
            // last floor is not reported as a broken way.
            const std::string next = EndlessSceneName(EndlessFloorOfScene(map.name) + 1);
            Link(map.name, atlas_.contains(next) ? Destination{next} : kCaveMouth);
        }
    }

    void LinkServices(const SceneObject& map) {
        for (const NPC_OpenPanel* person : map.GetAllBelow<NPC_OpenPanel>()) {
            if (person->panelType == OpenPanelType::mugen) Link(map.name, {EndlessSceneName(0)});
            if (person->panelType == OpenPanelType::arena) Link(map.name, {"Arena"});
        }
    }

    template <class T>
    static bool Has(const SceneObject& map) {
        return !map.GetAllBelow<T>().empty();
    }

    void Link(const std::string& from, Destination to) {
        const auto target = atlas_.find(to.scene);
        // A way to an unknown map is reported and dropped, so it adds no link and no arrival.
        if (target == atlas_.end()) return findings_.Add(from, "a way leads to \"{}\", which is no map", to.scene);
        for (const StartPointParent* starts : target->second->GetAllBelow<StartPointParent>()) {
            // Entries count from zero: a list of three accepts 0 to 2. A map without any start
            // points is not checked here.
            if (to.entry >= 0 && to.entry < std::ssize(starts->startPointList)) continue;
            findings_.Add(from, "a way leads to entry {} of {}, which it lacks", to.entry, to.scene);
        }
        // A way with a bad entry is still recorded, as the map itself exists. The finding then
        // stands alone and does not also make the map look unreachable.
        arrivals_.emplace(to.scene, to.entry);
        forward_.emplace(from, to.scene);
        backward_.emplace(to.scene, from);
    }

    Findings& findings_;
    const Atlas& atlas_;
    Arrivals arrivals_;
    Links forward_;
    Links backward_;
};

}  // namespace

Arrivals AuditRoutes(Findings& findings, const Atlas& atlas) {
    return RouteAudit(findings, atlas).Run();
}

}  // namespace vask
