#pragma once

// The registry of named logs. Safe on any thread.

#include "framework/log/ILog.h"

namespace game::Logger {

using CreateLog = std::function<Ref<ILog>(const std::string& name)>;

CreateLog LogCreater();
void SetLogCreater(CreateLog creator);

/// The log of that name, made on first use. Throws when it is new and no creator is set.
Ref<ILog> Get(const std::string& name);

void FlushAll();
/// Closes and forgets all logs. The creator stays.
void Stop();

} // namespace game::Logger
