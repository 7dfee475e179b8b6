/*
 * Reduces an IPv6 address to its first eight raw bytes plus "/64", and returns IPv4, IPv4-mapped
 * or unparsable text unchanged.
 */
#include "server/Subscriber.h"

#include <arpa/inet.h>

namespace vask {

std::string Subscriber(std::string_view client) {
    constexpr size_t kPrefixBytes = 8;
    std::string text(client);
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1 || IN6_IS_ADDR_V4MAPPED(&address)) return text;
    return std::string(address.s6_addr, address.s6_addr + kPrefixBytes) + "/64";
}

}  // namespace vask
