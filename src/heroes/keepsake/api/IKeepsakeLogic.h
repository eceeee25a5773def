#pragma once

// What other features read of the keepsakes: how many parts are collected, in all and for one hero's keepsake.

#include "base/Guid.h"

namespace game::keepsake {

constexpr Guid KeepSakeLogicId{"07596F90-781F-4128-942F-6223650B9241"};

/// The collection, opened by name from the hub and the city walk.
constexpr const char* KeepsakeMainUIName = "KeepsakeMainUI";
/// The exchange, opened from the collection.
constexpr const char* XinWuDuiHuanUIName = "XinWuDuiHuanUI";

class IKeepsakePublicLogic {
public:
    virtual ~IKeepsakePublicLogic() = default;

    /// The collected parts over all keepsakes.
    virtual int CollectedCount() const = 0;
    /// CollectedCount over the parts of the whole table; 0 for an empty table.
    virtual float GetCollectRate() const = 0;
};

class IKeepsakeClientLogic : public IKeepsakePublicLogic {
public:
    /// The collected parts of the keepsake of a hero template; 0 for a hero without one.
    virtual int GetCollectCount(int heroID) const = 0;
};

} // namespace game::keepsake
