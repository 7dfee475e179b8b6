/*
 * Runs every content check in turn and folds what they find into one status. The checks share a
 * single Findings and add to it without stopping, so the error lists the faults of all of them
 * together. Only tables that fail to load end the run early.
 */
#include "playtest/audit/Audit.h"

#include "app/StartUp.h"
#include "base/text/Strings.h"
#include "model/ResourcesMaster.h"
#include "playtest/audit/maps/Atlas.h"
#include "world/exits/SceneChangeZone_Kakunin.h"
#include "world/exits/SceneChangeZone_Map05.h"

namespace vask {
namespace {

// Checks the text key of each exit of one type in a map; both exit types used below have a
// `localizeKey`.
template <class Exit>
void AuditQuestions(Findings& findings, const SceneObject& map) {
    for (const Exit* exit : map.GetAllBelow<Exit>()) AuditKey(findings, map.name, "common", exit->localizeKey);
}

void AuditMaps(Findings& findings) {
    const Atlas atlas = BuildAtlas(findings);
    // Must come before the loop, since AuditWalks needs the arrivals of the whole atlas and not
    // just those of its own map.
    const Arrivals arrivals = AuditRoutes(findings, atlas);
    for (const auto& [name, map] : atlas) {
        AuditWalks(findings, *map, arrivals);
        AuditTalks(findings, *map);
        AuditQuestions<SceneChangeZone_Kakunin>(findings, *map);
        AuditQuestions<SceneChangeZone_Map05>(findings, *map);
    }
    AuditSources(findings, atlas);
}

}  // namespace

Status RunAudit() {
    // The checks read the master tables, so these are loaded here when the game has not done so
    // yet.
    if (!ResourcesMaster::Get().isLoaded) {
        if (Status loaded = StartUp::LoadTablesAtOnce(); !loaded) return loaded;
    }

    Findings findings;
    AuditTables(findings);
    AuditTexts(findings);
    AuditKeys(findings);
    AuditSounds(findings);
    AuditMaps(findings);

    const std::vector<std::string>& faults = findings.faults();
    return faults.empty() ? Status() : Fail("{} faults in the content:\n{}", faults.size(), Join(faults, "\n"));
}

}  // namespace vask
