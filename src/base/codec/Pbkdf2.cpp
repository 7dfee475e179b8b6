/*
 * Derives keys from passwords and compares secrets, both through OpenSSL. A refused derivation
 * comes back as an `Error` and never as a partly filled key.
 */
#include "base/codec/Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace vask {

Result<std::string> Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t size) {
    std::string key(size, '\0');
    const int status = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                         reinterpret_cast<const unsigned char*>(salt.data()),
                                         static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                         static_cast<int>(size), reinterpret_cast<unsigned char*>(key.data()));
    if (status == 1) return key;
    // OpenSSL queues errors per thread, and one left here could be blamed on a later call.
    ERR_clear_error();
    return Fail("PBKDF2 cannot derive {} bytes in {} iterations", size, iterations);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // `CRYPTO_memcmp` reads the same number of bytes from both sides, so unequal sizes have to be
    // settled first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace vask
