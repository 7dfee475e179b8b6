#pragma once

namespace vask {

/// How a request to the server ended.
enum class ServerResult {
    Failed = 0,
    Unusable = 1,  ///< The server answered, but with nothing that the game can use.
    Success = 2,
};

}  // namespace vask
