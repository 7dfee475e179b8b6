#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/HttpMessages.h"

namespace vask {

/// Carries requests to a server and its answers back. Main thread only; neither operation may wait on the network.
class HttpTransport {
public:
    using Ticket = uint64_t;

    struct Finished {
        Ticket ticket = 0;
        HttpResponse response;
    };

    virtual ~HttpTransport() = default;

    /// Starts a request. Whatever becomes of it, a later `Poll` reports its ticket exactly once.
    virtual void Send(Ticket ticket, const HttpRequest& request) = 0;

    /// Moves the requests along and hands over those that have ended.
    virtual std::vector<Finished> Poll() = 0;
};

}  // namespace vask
