/*
 * Repairs the text first, so that broken bytes cannot make utf8proc refuse it, and then maps it to
 * the normal form.
 */
#include "base/text/Nfkc.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "base/text/Utf8.h"

namespace vask {

std::string NormaliseNfkc(std::string_view text) {
    constexpr auto kNfkc = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT);
    const std::string valid = RepairUtf8(text);
    utf8proc_uint8_t* bytes = nullptr;
    const auto size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), std::ssize(valid), &bytes, kNfkc);
    // The mapped bytes come from `malloc`, so `free` must release them; after a failure the
    // pointer is null, which `free` accepts.
    const std::unique_ptr<void, decltype(&std::free)> owner(bytes, &std::free);
    return size < 0 ? valid : std::string(bytes, bytes + size);
}

}  // namespace vask
