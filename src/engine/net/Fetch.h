#pragma once

#include <optional>

#include "base/Ref.h"
#include "engine/net/HttpMessages.h"
#include "engine/scene/Routine.h"

namespace vask {

/// Sends a request and lets a routine wait for the answer. If the routine ends first, the answer is dropped.
///
///     const HttpRequest request = HttpRequest::Post(address, {{"name", name}});
///     const HttpResponse response = co_await Fetch(request);
class [[nodiscard]] Fetch : public Tracked {
public:
    explicit Fetch(const HttpRequest& request);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    HttpResponse await_resume() { return std::move(*response_); }

private:
    std::optional<HttpResponse> response_;
};

}  // namespace vask
