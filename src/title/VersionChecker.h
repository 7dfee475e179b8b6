#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "protocol/ServerRecords.h"

namespace vask {

/// Asks the server for the lowest version of the game that it accepts.
class VersionChecker : public Component {
public:
    /// Gets none when the request failed or the answer was unreadable.
    using OnComplete = Callback<const std::optional<ServerStatus>&>;

    void CheckServer(OnComplete onComplete);

    /// "1.2.3" is 123. Anything else than digits and points is logged and gives 0.
    static int ConvertVersionString(std::string_view versionString);

private:
    Routine CheckServerCoroutine(OnComplete onComplete);
};

}  // namespace vask
