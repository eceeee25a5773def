/*
 * Checks content against a signature through OpenSSL: `ReadKey` turns the Base64 text into a key,
 * and `Verify` picks the digest by the key's type and checks in one call. `VerifyFile` feeds it
 * from disk.
 */
#include "resources/download/Signature.h"

#include "base/File.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace game::Signature {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Key ReadKey(std::string_view base64) {
    try {
        const Bytes der = FromBase64(base64);
        // `d2i_PUBKEY` moves the pointer it is given, hence a separate variable.
        const uint8_t* position = der.data();
        return {der.empty() ? nullptr : d2i_PUBKEY(nullptr, &position, static_cast<long>(der.size())), &EVP_PKEY_free};
    } catch (const Error&) {
        return {nullptr, &EVP_PKEY_free};
    }
}

} // namespace

bool Verify(ByteView content, ByteView signature, std::string_view publicKey) {
    const Key key = ReadKey(publicKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context)
        return false;
    // Ed25519 does its own hashing, and OpenSSL refuses a digest for it.
    const EVP_MD* digest = EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
    // Only 1 means success; errors can be negative, which a plain truth test would accept.
    return EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), content.data(), content.size()) == 1;
}

bool VerifyFile(const std::string& path, std::string_view publicKey) {
    return File::Exists(path) && File::Exists(path + Extension) &&
           Verify(File::ReadBytes(path), File::ReadBytes(path + Extension), publicKey);
}

} // namespace game::Signature
