#pragma once

// Downloaded code is used only with the publisher's signature. A key is the Base64 of a public key in DER: Ed25519, or
// RSA or ECDSA over SHA-256. Nothing verifies against a key that is empty or malformed.

#include "base/Bytes.h"

namespace game::Signature {

constexpr const char* Extension = ".sig";

bool Verify(ByteView content, ByteView signature, std::string_view publicKey);
/// Against the file of the same name with `Extension` added.
bool VerifyFile(const std::string& path, std::string_view publicKey);

} // namespace game::Signature
