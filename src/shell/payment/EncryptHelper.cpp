#include "shell/payment/EncryptHelper.h"

#include "base/Bytes.h"
#include "base/Error.h"
#include "resources/config/GameConfig.h"

#include <openssl/evp.h>

#include <memory>

namespace game::pay::EncryptHelper {

namespace {

constexpr size_t KeySize = 16;
constexpr size_t BlockSize = 16;

enum Direction { Decrypt, Encrypt };

Bytes Transform(Direction direction, ByteView input, std::string_view key) {
    if (key.empty())
        key = GameConfig::Current().orderStoreKey;
    if (key.size() != KeySize)
        Throw(ErrorKind::Argument, "the order store's key is not 16 characters long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BlockSize);
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, AsBytes(key).data(), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail))
        Throw(ErrorKind::Format, "the cipher refused the data");
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

} // namespace

std::string AESEncrypt(std::string_view value, std::string_view aeskey) {
    return ToBase64(Transform(Encrypt, AsBytes(value), aeskey));
}

std::string AESDecrypt(std::string_view value, std::string_view aeskey) {
    try {
        return std::string(AsText(Transform(Decrypt, FromBase64(value), aeskey)));
    } catch (const Error&) {
        return {};
    }
}

} // namespace game::pay::EncryptHelper
