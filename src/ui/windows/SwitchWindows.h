#pragma once

#include "tables/SystemSwitchMgr.h"

namespace game {

/// Opens the targets of jump links: `New<SystemSwitchMgr>(New<SwitchWindows>())`.
class SwitchWindows final : public Object, public ISwitchWindows {
public:
    void OpenWithParams(const std::string& windowName, const List<SystemSwitchParam>& params) override;
};

} // namespace game
