#include "playtest/audit/Audit.h"

#include "app/StartUp.h"
#include "base/text/Strings.h"
#include "model/ResourcesMaster.h"

namespace vask {

Status RunAudit() {
    if (!ResourcesMaster::Get().isLoaded) {
        if (Status loaded = StartUp::LoadTablesAtOnce(); !loaded) return loaded;
    }

    Findings findings;
    AuditTables(findings);
    AuditTexts(findings);
    AuditSounds(findings);

    const std::vector<std::string>& faults = findings.faults();
    return faults.empty() ? Status() : Fail("{} faults in the content:\n{}", faults.size(), Join(faults, "\n"));
}

}  // namespace vask
