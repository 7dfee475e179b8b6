#pragma once

#include <cstdint>
#include <string_view>

#include "server/Form.h"

namespace vask {

/// A request as the desk that answers it sees it.
struct Call {
    Form form;
    std::string_view client;
    int64_t now = 0;  ///< Unix seconds.
};

}  // namespace vask
