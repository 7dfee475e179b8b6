#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace vask {

/// Gives every request the same answer, and remembers where each went and the last one's form.
struct ScriptedServer : HttpTransport {
    void Send(Ticket ticket, const HttpRequest& request) override {
        urls.push_back(request.url);
        lastUrl = request.url;
        lastForm = request.form;
        finished.push_back({ticket, answer});
    }
    std::vector<Finished> Poll() override { return std::exchange(finished, {}); }

    HttpResponse answer = HttpResponse::Answered(200, R"({"version": 0})");
    std::vector<std::string> urls;
    std::string lastUrl;
    FormFields lastForm;
    std::vector<Finished> finished;
};

}  // namespace vask
