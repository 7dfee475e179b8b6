/*
 * Sends the request on construction, then keeps the routine suspended until the callback has
 * stored a response.
 */
#include "engine/net/Fetch.h"

#include "engine/net/HttpClient.h"

namespace vask {

Fetch::Fetch(const HttpRequest& request) {
    HttpClient::Get().Send(request, {this, [this](const HttpResponse& response) { response_ = response; }});
}

void Fetch::await_suspend(Routine::Handle routine) {
    Until([this] { return response_.has_value(); }).await_suspend(routine);
}

}  // namespace vask
