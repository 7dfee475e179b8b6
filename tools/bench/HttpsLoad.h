#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Many clients that read from a server at once, each over an HTTPS connection that it keeps alive.
struct HttpsLoad {
    /// Sends every request and gives the seconds that each waited for its answer. A wait counts from when the request
    /// was due, so a stall is charged to all that it held up, and not just to those already sent.
    Result<std::vector<double>> Run() const;

    std::string address;
    std::string certificateFile;
    int connections = 1;
    int requests = 0;
    double secondsApart = 0;                 ///< With 0, all are due at once.
    std::function<std::string(int)> target;  ///< The path and query of a request, by its number.
    size_t leastAnswerBytes = 0;             ///< A shorter answer fails the run.
};

}  // namespace vask
