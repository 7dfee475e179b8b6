#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Many clients that ask a server at once, each over an HTTPS connection that it keeps alive.
struct HttpsLoad {
    /// One request: a GET of the target, or with a form a POST of it.
    struct Ask {
        std::string target;  ///< The path, and for a GET its query.
        std::string form;    ///< Encoded; empty for a GET.
    };

    /// Sends every request and gives the seconds that each waited for its answer. A wait counts from when the request
    /// was due, so a stall is charged to all that it held up, and not just to those already sent.
    Result<std::vector<double>> Run() const;

    std::string address;
    std::string certificateFile;
    int connections = 1;
    int requests = 0;
    double secondsApart = 0;                   ///< With 0, all are due at once.
    std::function<Ask(int)> ask;               ///< By the request's number.
    size_t leastAnswerBytes = 0;               ///< A shorter answer to a GET fails the run.
    std::vector<std::string> clientAddresses;  ///< Where the connections come from, in turn; none for the usual.
    bool isTimedFromSending = false;           ///< A wait counts from the sending instead: for all due at once.
};

}  // namespace vask
