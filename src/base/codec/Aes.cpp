/*
 * Encrypts and decrypts whole strings in memory through one OpenSSL routine, for which the two
 * public functions only choose the direction. Key and vector sizes are checked before OpenSSL sees
 * the pointers, and a failed OpenSSL step comes back as an `Error`.
 */
#include "base/codec/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace vask {

namespace {

// The values are those that `EVP_CipherInit` expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Result<std::string> RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL takes bare pointers and reads 32 and 16 bytes from them, so a shorter key or vector
    // would be read past its end.
    if (key.size() != kAesKeySize) return Fail("the AES key has {} bytes, not {}", key.size(), kAesKeySize);
    if (iv.size() != kAesBlockSize) return Fail("the AES vector has {} bytes, not {}", iv.size(), kAesBlockSize);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32; one spare block is always
    // enough.
    std::string output(input.size() + kAesBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool isDone =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(iv), static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1;
    if (!isDone) {
        ERR_clear_error();  // Left queued, it would be taken for a fault of this thread's next TLS call.
        return Fail("AES failed: the key is wrong or the data is damaged");
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Encrypt, plain, key, iv);
}

Result<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Decrypt, cipher, key, iv);
}

}  // namespace vask
