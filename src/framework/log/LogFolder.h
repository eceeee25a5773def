#pragma once

// The folder that keeps the files of past runs.

#include "base/DateTime.h"
#include "framework/log/LogBounds.h"

#include <string>

namespace game::LogFolder {

/// At start, once the new run's file `current` is open in `folder`: deletes every file that is neither of today nor of
/// yesterday, then the oldest of those kept (by name, which starts with the start's date and time) until they and the
/// new run's bound fit in `keptBytes`. The new run's file stays, and so does every file named with "Download".
void Clean(const std::string& folder, DateTime now, const std::string& current, int64_t runBytes = RunLogBytes,
           int64_t keptBytes = KeptLogBytes);

} // namespace game::LogFolder
