#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::profile {

/// Days of login in a row.
class PlayerContinueLoginActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<PlayerContinueLoginActionData>& c);
};

/// The player's level.
class PlayerLevelActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<PlayerLevelActionData>& c);
};

/// Time spent online.
class PlayerOnlineTimeActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<PlayerOnlineTimeActionData>& c);
};

} // namespace game::profile
