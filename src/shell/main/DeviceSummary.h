#pragma once

#include <string>
#include <string_view>

/// What the log says about the machine.
namespace game::DeviceSummary {

/// One "name:value" to a line.
std::string Full();
/// What goes before an exception that is sent to the server.
std::string ShortLine();
/// The number after "API-" in the name of an operating system, or 0.
int ApiLevel(std::string_view operatingSystem);

} // namespace game::DeviceSummary
