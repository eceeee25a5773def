#pragma once

// What other features read of the keepsakes: how many parts are collected, in all and for one hero's keepsake.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/keepsake/KeepsakeData.h"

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

/// The keepsakes' own windows reach it as GetPlayerLogic<IKeepsakeClientLogic>().
class IKeepsakeClientLogic : public IKeepsakePublicLogic {
public:
    /// The collected parts of the keepsake of a hero template; 0 for a hero without one.
    virtual int GetCollectCount(int heroID) const = 0;
    virtual int GetCollectCountByKeepsakeID(int keepsakeID) const = 0;
    /// The sum of the collected parts' values.
    virtual double GetKeepsakeAddition(int keepsakeID) const = 0;
    /// Every part collected.
    virtual bool IsAlreadyCollect(int keepsakeID) const = 0;

    /// With the items; nothing below the keepsake's player level.
    virtual void CollectKeepsake(int keepsakeID, int index) = 0;
    /// The next part, with a collect point.
    virtual Task<> CollectKeepsake_UseCollecPoint(int keepsakeID) = 0;

    Ref<KeepsakeInitData> data = New<KeepsakeInitData>();
    List<int> CanCollectKeepsakeList;
    /// (keepsake, part).
    Event<int, int> OnCollectKeepsake;
    Event<int> OnCollectStateChange;
    /// The collection window's filter, kept beyond the window.
    bool IsShowSelect = false;
};

} // namespace game::keepsake
