/*
 * Adds a finding for each sound number that the loaded clip tables report as missing, or a single
 * one when the tables fail to load.
 */
#include "model/ClipTables.h"
#include "playtest/audit/Audit.h"

namespace vask {

void AuditSounds(Findings& findings) {
    const Result<ClipTables> clips = ClipTables::Load();
    if (!clips) return findings.Add("sounds", "{}", clips.error().message);
    for (const std::string& number : clips->MissingClips()) findings.Add("sounds", "no clip for {}", number);
}

}  // namespace vask
