#pragma once

#include "ui/windows/View.h"

namespace game {

/// Tells the player what the game needs of the device. See LoginPlugin::CreatePermission.
class PermissionUI final : public View {
public:
    static constexpr const char* UIName = "PermissionUI";

    static void Describe(Class<PermissionUI>& c);

private:
    void DestroyImp() override;
    void OnClickContinue();
};

} // namespace game
