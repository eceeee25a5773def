#pragma once

#include "base/List.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

/// The names of the windows that exclude one another. The window manager keeps its groups for that itself.
class UIMutexMgr final : public Singleton<UIMutexMgr> {
public:
    List<std::string> mutes{"Team"};
};

} // namespace game
