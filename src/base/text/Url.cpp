/*
 * Escapes and unescapes text for URLs, and builds and reads forms with these two. A form is cut at
 * its separators before anything is unescaped, so an escaped "&" or "=" inside a name or value
 * stays part of it. Reading stops at the first broken escape and returns an error instead of the
 * fields read so far.
 */
#include "base/text/Url.h"

#include <algorithm>
#include <charconv>

#include "base/text/Strings.h"

namespace vask {

namespace {

bool IsUnreserved(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Where `char` is signed, the shift of a byte above 127 gives a negative number; the
            // masks keep both indices within 0 to 15.
            escaped += {'%', kHex[(c >> 4) & 15], kHex[c & 15]};
        }
    }
    return escaped;
}

Result<std::string> UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view hex = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* stop = std::from_chars(hex.data(), hex.data() + hex.size(), byte, 16).ptr;
        // Both digits must be read: "%4G" and a "%4" at the end stop after one, and a lone "%"
        // after none.
        if (stop - hex.data() != 2) return Fail("broken URL escape at byte {}", at);
        plain += static_cast<char>(byte);
        // Passes the two digits; the loop itself passes the percent sign.
        at += 2;
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(UrlEscape(name) + '=' + UrlEscape(value));
    return Join(pairs, "&");
}

Result<FormFields> DecodeForm(std::string_view form) {
    FormFields fields;
    for (const std::string_view pair : Split(form, '&')) {
        // Skips the gap in "a=1&&b=2", and lets an empty form give no fields.
        if (pair.empty()) continue;
        const std::string_view escapedName = pair.substr(0, pair.find('='));
        Result<std::string> name = UrlUnescape(escapedName);
        if (!name) return name.error();
        // The first "=" alone divides, so "a=b=c" has the value "b=c", and a name without one gets
        // an empty value.
        Result<std::string> value = UrlUnescape(pair.substr(std::min(escapedName.size() + 1, pair.size())));
        if (!value) return Fail("{}: {}", escapedName, value.error().message);
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace vask
