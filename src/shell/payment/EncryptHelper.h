#pragma once

#include <string>
#include <string_view>

/// AES-128 in ECB mode with PKCS#7 padding, as Base64: the form in which devices already hold their orders. A key is 16
/// characters, and an empty one stands for the configuration's `orderStoreKey`.
namespace game::pay::EncryptHelper {

/// Throws for a key of another length.
std::string AESEncrypt(std::string_view value, std::string_view aeskey = {});
/// Any failure gives the empty text.
std::string AESDecrypt(std::string_view value, std::string_view aeskey = {});

} // namespace game::pay::EncryptHelper
