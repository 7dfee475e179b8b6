#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Result.h"
#include "server/ServiceLimits.h"
#include "server/ServiceMessages.h"

namespace vask {

/// What whoever runs the service decides.
struct ServiceOptions {
    std::string databaseFile;     ///< Made if it is missing.
    std::string assetsFolder;     ///< Where the house teams are; empty for none.
    int lowestGameVersion = 0;    ///< See `ServerStatus`.
    int passwordRounds = 50'000;  ///< The work of checking one take-over password.
    ServiceLimits limits;
    std::function<int64_t()> now;  ///< Unix seconds; the system's clock when empty.
};

/// The game's server without the network: `vaskholm-server` puts HTTPS in front of it, and the game calls it directly
/// when it has no server address.
class GameService {
public:
    static Result<std::unique_ptr<GameService>> Open(ServiceOptions options);
    ~GameService();

    /// Safe on any thread. Whatever is answered with `Ok` is on disk; any other answer has changed nothing.
    ServiceAnswer Handle(const ServiceRequest& request);

private:
    struct Desks;
    explicit GameService(std::unique_ptr<Desks> desks);

    std::unique_ptr<Desks> desks_;
};

}  // namespace vask
