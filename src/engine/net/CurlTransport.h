#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace vask {

struct CurlSettings {
    std::string caFile;  ///< The only authorities to trust; empty for those of the system.
    int timeoutMilliseconds = 15'000;
    size_t maxAnswerBytes = 16 << 20;
};

/// HTTPS over the network. It speaks no other protocol, follows no redirect and always validates the certificate.
/// libcurl is started by the first request, so a run that stays offline never pays for it.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(CurlSettings settings = {});
    ~CurlTransport() override;

    void Send(Ticket ticket, const HttpRequest& request) override;
    std::vector<Finished> Poll() override;

private:
    class Transfers;

    CurlSettings settings_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace vask
