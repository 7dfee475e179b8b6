#pragma once

#include <map>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"
#include "engine/net/HttpTransport.h"

namespace vask {

/// Sends requests without blocking and reports each answer on a later frame. A routine waits for one with `Fetch`.
class HttpClient : public Service<HttpClient> {
public:
    using Answer = Callback<const HttpResponse&>;

    /// The transport must outlive the client. Without one, every request ends in a connection error.
    explicit HttpClient(HttpTransport* transport) : transport_(transport) {}

    /// The request is completed even when the owner of `answer` goes away meanwhile.
    void Send(const HttpRequest& request, Answer answer = {});

    bool isBusy() const { return !waiting_.empty(); }

    /// Delivers the answers that have come. The engine calls it once a frame.
    void Poll();

private:
    std::vector<HttpTransport::Finished> FailAll() const;

    HttpTransport* transport_;
    HttpTransport::Ticket nextTicket_ = 1;
    std::map<HttpTransport::Ticket, Answer> waiting_;
};

}  // namespace vask
