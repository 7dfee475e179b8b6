#pragma once

#include <string>
#include <string_view>

#include "base/Service.h"

namespace vask {

/// Where the game's server is: `ServerAddress::Get().Url(path)`.
class ServerAddress : public Service<ServerAddress> {
public:
    /// Scheme and host; empty for the built-in server.
    void Set(std::string_view base) { base_ = base.substr(0, base.find_last_not_of('/') + 1); }

    /// The server runs inside the game, so no other installation can reach it.
    bool isBuiltIn() const { return base_.empty(); }

    std::string Url(std::string_view path) const { return base_ + std::string(path); }

private:
    std::string base_;
};

}  // namespace vask
