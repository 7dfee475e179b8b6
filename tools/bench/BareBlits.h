#pragma once

namespace vask {

struct DrawLog;

/// Makes the logged fills and blits again by plain SDL calls, with nothing to look up, sort, lay out or scale.
void RepeatWithBareSdl(const DrawLog& log);

}  // namespace vask
