#pragma once

#include "shell/main/GameMain.h"

namespace game {

/// Makes the texts of "Config.txt" and "PersonalData.txt" the configuration and the personal record, and blocks until
/// the workers have parsed both. A file that is missing or damaged is reported; then the configuration keeps its
/// defaults and the personal file starts over.
void ParseStartUpFiles(const FetchResult& config, const FetchResult& personal, TaskMgr& workers);

} // namespace game
