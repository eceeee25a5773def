#pragma once

#include <string_view>

/// The operating systems as the login service names and numbers them.
namespace game::SystemData {

constexpr const char* PC_NAME = "PC";
constexpr const char* IOS_NAME = "IOS";
constexpr const char* ANDROID_NAME = "Android";

/// 0, 1 or 2 for those names in any case; any other text is logged and gives -1.
int GetSystemEnumByStr(std::string_view text);

} // namespace game::SystemData
