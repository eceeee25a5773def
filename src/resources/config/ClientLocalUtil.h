#pragma once

#include <string>

namespace game {

/// The keys of the shell's preferences.
namespace LocalCost {
constexpr const char* Notice = "_notice_read"; // follows the account's name
constexpr const char* soundOpen = "_soundOpen";
constexpr const char* audioOpen = "_audioOpen";
constexpr const char* voiceOpen = "_voiceOpen";
constexpr const char* pushOpen = "_pushOpen";
constexpr const char* audioVolume = "_audioVolume";
constexpr const char* soundVolume = "_soundVolume";
constexpr const char* voiceVolume = "_voiceVolume";
constexpr const char* firstDownload = "_firstDownload";
constexpr const char* permission = "_permission";
constexpr const char* fanBtnOpen = "_fanBtnOpen";
} // namespace LocalCost

/// Preferences that are saved at once. Reading a missing key stores its default.
namespace ClientLocalUtil {
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultv);
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool defaultv);
} // namespace ClientLocalUtil

} // namespace game
