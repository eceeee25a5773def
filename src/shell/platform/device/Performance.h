#pragma once

// The process's memory in bytes, as the mobile systems report it.

#include <cstdint>
#include <string>

namespace game {

namespace AndroidPerformance {
/// 0 when the call fails.
uint64_t GetMemorySize();
} // namespace AndroidPerformance

namespace IOSPerformance {
constexpr const char* PluginName = "ToolsPlugin";

uint64_t GetMemorySize();
std::string GetVendorIdentifier();
} // namespace IOSPerformance

} // namespace game
