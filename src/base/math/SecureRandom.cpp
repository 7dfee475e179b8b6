#include "base/math/SecureRandom.h"

#include <openssl/rand.h>

#include "base/Log.h"

namespace vask {

namespace {

void Fill(void* bytes, size_t count) {
    // Going on would hand out secrets that can be guessed.
    if (RAND_bytes_ex(nullptr, static_cast<unsigned char*>(bytes), count, 0) != 1) {
        Panic("the system has no secure random source");
    }
}

}  // namespace

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Fill(bytes.data(), count);
    return bytes;
}

uint64_t SecureRandomNumber() {
    uint64_t number = 0;
    Fill(&number, sizeof number);
    return number;
}

std::string SecureRandomText(std::string_view alphabet, size_t length) {
    std::string text(length, '\0');
    // With 64 bits for each character, the remainder's bias is below 2^-56.
    for (char& character : text) character = alphabet[SecureRandomNumber() % alphabet.size()];
    return text;
}

}  // namespace vask
