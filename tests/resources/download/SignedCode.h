/*
 * Signs a small piece of stand-by code with a new Ed25519 key, then delivers the code, its
 * signature and the updated index, and returns the public key that matches the signature.
 */
#pragma once

#include "tools/pack/Packer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace game {

/// Adds a code library, signed with a new key, to a version that has been packed into `served`. Gives the public key.
inline Bytes DeliverSignedCode(AssetBundleDatas& index, const std::string& served) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> signer(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const Bytes code = ToBytes("machine code");
    Bytes signature(64);
    size_t length = signature.size();
    // Ed25519 does its own hashing, so no digest is named and the whole message is signed in one
    // call.
    EVP_DigestSignInit(signer.get(), nullptr, nullptr, nullptr, key.get());
    EVP_DigestSign(signer.get(), signature.data(), &length, code.data(), code.size());
    Bytes publicKey(i2d_PUBKEY(key.get(), nullptr));
    // The first call only measured the key. The second moves the pointer it is given past what it
    // wrote, so it gets a copy.
    uint8_t* position = publicKey.data();
    i2d_PUBKEY(key.get(), &position);

    for (const auto& [name, extension, file] :
         {std::tuple("libgamecore", ".so", code), std::tuple("libgamecore.so", ".sig", signature)}) {
        const auto record = index.bundles.Add(New<AssetBundleData>());
        std::tie(record->ver, record->name, record->extension) = std::tie(index.curVersion, name, extension);
        record->download = true;
        tool::Deliver(*record, file, served);
    }
    // The index is delivered last so that it lists both new records.
    tool::DeliverIndex(index, served);
    return publicKey;
}

} // namespace game
