/*
 * Files each callback under a ticket until Poll matches it with a finished request, or with a
 * failure when there is no transport.
 */
#include "engine/net/HttpClient.h"

#include <utility>

namespace vask {

void HttpClient::Send(const HttpRequest& request, Answer answer) {
    const HttpTransport::Ticket ticket = nextTicket_++;
    waiting_.emplace(ticket, std::move(answer));
    if (transport_) transport_->Send(ticket, request);
}

void HttpClient::Poll() {
    if (!isBusy()) return;
    for (const auto& [ticket, response] : transport_ ? transport_->Poll() : FailAll()) {
        // The entry leaves `waiting_` before its callback runs, so the callback can send again.
        // Unknown tickets are skipped.
        if (const auto entry = waiting_.extract(ticket)) entry.mapped()(response);
    }
}

std::vector<HttpTransport::Finished> HttpClient::FailAll() const {
    std::vector<HttpTransport::Finished> failed;
    failed.reserve(waiting_.size());
    for (const auto& [ticket, answer] : waiting_) failed.push_back({ticket, HttpResponse::Unreachable("No network")});
    return failed;
}

}  // namespace vask
