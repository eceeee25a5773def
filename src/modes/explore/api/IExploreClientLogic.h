#pragma once

#include "base/Guid.h"

namespace game::explore {

/// The template of the exploration's logic on the player.
constexpr Guid ExploreLogicId{"44630B57-9373-41E1-810E-C08EB631FED6"};

constexpr const char* ExploreMainName = "ExploreMainUI";
constexpr const char* ExploreStoreHouseMainName = "ExploreStoreHouseMainUI";

class IExplorePublicLogic {
public:
    virtual ~IExplorePublicLogic() = default;
};

class IExplorePublicClientLogic : public IExplorePublicLogic {};

class IExploreClientLogic : public IExplorePublicClientLogic {};

} // namespace game::explore
