#pragma once

#include <string>
#include <string_view>

namespace vask {

/// The address by which a client's use of the server is counted: its own, or for IPv6 its /64, which one subscriber
/// commands whole.
std::string Subscriber(std::string_view client);

}  // namespace vask
