#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "engine/net/HttpTransport.h"

namespace vask {

/// The game at its title, with its tables loaded, a player who has everything and a server that says what it is told.
class FuzzRig {
public:
    /// The folder takes the save and the server's database.
    explicit FuzzRig(std::string folder);

    const std::string& folder() const { return folder_; }
    const std::string& assetsFolder() const { return config_.engine.assetsFolder; }

    /// Steps the game until the request that was just made has had this answer.
    void Answer(std::string text);

    /// One frame of the game.
    void Step() { application_->Step(); }

private:
    struct Puppet : HttpTransport {
        void Send(Ticket ticket, const HttpRequest&) override { waiting.push_back(ticket); }
        std::vector<Finished> Poll() override;

        std::vector<Ticket> waiting;
        std::string answer = R"({"version":0})";
    };

    std::string folder_;
    std::shared_ptr<Puppet> server_ = std::make_shared<Puppet>();
    ApplicationConfig config_;
    std::optional<Application> application_;
};

/// Ends the process unless the promise holds.
void Require(bool holds, std::string_view promise);

}  // namespace vask
