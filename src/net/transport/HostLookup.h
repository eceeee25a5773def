#pragma once

#include "base/Task.h"

namespace game::HostLookup {

/// The addresses of a name; throws when the look-up fails. It runs on a thread of its own.
using Resolver = std::function<List<std::string>(const std::string& name)>;

List<std::string> AskDns(const std::string& name);

/// The address to connect to. An address is given back at once in its canonical form. A name is looked up, 11 times if
/// need be, and gives one of its addresses at random, or the empty text when every attempt failed. Main thread only.
Task<std::string> ParseIP(std::string addr, Resolver resolver = AskDns);

} // namespace game::HostLookup
