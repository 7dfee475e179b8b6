#pragma once

#include <string_view>

namespace vask {

/// A line of the kernel's account of this process, in MiB: "VmRSS:" is what it holds now, "VmHWM:" the most it has
/// held since the mark was last forgotten.
double Mebibytes(std::string_view key);

/// So that what earlier benchmarks held does not count against the next one: gives the heap's free pages back and
/// lowers the high-water mark to what the process holds now.
void ForgetPeakMemory();

}  // namespace vask
