/*
 * Reads memory figures from Linux's /proc and resets the peak.
 */
#include "bench/Memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "base/Log.h"

namespace vask {

double Mebibytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == key && status >> kibibytes) return kibibytes / 1024;
    }
    Panic("the memory in use cannot be read");
}

void ForgetPeakMemory() {
    // Trimming comes first, because the mark falls to what is held at that moment.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

}  // namespace vask
