/*
 * Converts between bytes and Base64 text by shifting input into `bits` and taking it out in groups
 * of another size, six bits when encoding and eight when decoding. Empty input gives empty output
 * both ways.
 */
#include "base/codec/Base64.h"

#include <array>
#include <cstdint>

namespace vask {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The six bits of each character, or -1.
constexpr auto kValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t index = 0; index < kAlphabet.size(); ++index) values[kAlphabet[index]] = static_cast<int8_t>(index);
    return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Bits already written out may fall off the top; only the lowest `bitCount` still matter.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Fills the last group with zero bits. The single byte 0xff gives '/' and leaves two bits, 11,
    // which become 110000, or 'w': the text is "/w==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Result<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return Fail("not Base64: its length is no multiple of four");
    // A third '=' stays in the text and is refused below, as it has no value.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char c : text) {
        if (kValues[c] < 0) return Fail("not Base64: it holds the byte {:#04x}", c);
        bits = bits << 6 | kValues[c];
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
        bits &= (1u << bitCount) - 1;
    }
    // The two or four bits left over must be zero: "/x==" fails where "/w==" passes, so each byte
    // string has just one accepted text.
    if (bits != 0) return Fail("not Base64: it ends in stray bits");
    return bytes;
}

}  // namespace vask
