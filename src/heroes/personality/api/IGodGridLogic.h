#pragma once

#include "base/Event.h"
#include "base/Guid.h"

namespace game::personality {

constexpr Guid GodGridLogicId{"1264C934-8061-4F8D-AB1D-D00423CC4522"};

/// The personality window, opened from the hub without data.
constexpr const char* GodGridMainName = "GodGridMain";
/// One personality in detail.
constexpr const char* PersonalityTipName = "PersonalityTip";

class IGodGridPublicLogic {
public:
    static constexpr int AnyPersonality = -1;

    virtual ~IGodGridPublicLogic() = default;

    virtual bool IsMeetPersonalityLv(int personalityID, int lv) const = 0;
    virtual int maxLevelDeviceCount() const = 0;

    Event<int /*grid id*/, int /*property id*/> onPropertyLevelUpEvent;
};

class IGodGridPublicClientInterface : public IGodGridPublicLogic {};

/// What other client features look the personality logic up under.
class IGodGridLogic : public IGodGridPublicClientInterface {};

} // namespace game::personality
