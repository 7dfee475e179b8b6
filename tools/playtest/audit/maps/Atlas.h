#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/SceneObject.h"

namespace vask {

class Findings;

/// The game's maps by name. They lie dormant, so each still has all that any save could meet in it.
using Atlas = std::map<std::string, std::unique_ptr<SceneObject>, std::less<>>;

/// The entries, by map and number, that some way leads to.
using Arrivals = std::set<std::pair<std::string, int>>;

/// A map that cannot be built is a finding, and is left out.
Atlas BuildAtlas(Findings& findings);

/// No entry is in a wall or an exit, and all that the map holds can be walked to from one.
void AuditWalks(Findings& findings, const SceneObject& map, const Arrivals& arrivals);

/// Every way out leads to an entry, and every map lies on a way from the prologue and on one back home.
Arrivals AuditRoutes(Findings& findings, const Atlas& atlas);

/// Something gives each released thing, and nothing gives an unreleased one.
void AuditSources(Findings& findings, const Atlas& atlas);

/// Every page that people, signs and gimmicks say, in both languages and as many pages in each.
void AuditTalks(Findings& findings, const SceneObject& map);

}  // namespace vask
