#include "playtest/audit/Audit.h"

#include "base/text/Strings.h"

namespace vask {

Status RunAudit() {
    Findings findings;
    AuditTables(findings);
    AuditTexts(findings);
    AuditSounds(findings);

    const std::vector<std::string>& faults = findings.faults();
    return faults.empty() ? Status() : Fail("{} faults in the content:\n{}", faults.size(), Join(faults, "\n"));
}

}  // namespace vask
