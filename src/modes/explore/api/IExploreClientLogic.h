#pragma once

#include "base/Guid.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "records/explore/Enums.h"
#include "records/explore/ExploreData.h"

#include <string>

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

/// What the exploration's own windows ask of it; they reach it as GetPlayerLogic<IExploreClientLogic>().
class IExploreClientLogic : public IExplorePublicClientLogic {
public:
    /// Null when the chapter is unknown or closed, the currency is short or the server refused.
    virtual Task<Ref<ExploreResultData>> Explore(int chapterID, ExploreTypeEnum exploreEnum) = 0;
    /// Group `group` is open; otherwise tips so.
    virtual bool CanShowAndTips(int group) const = 0;
    virtual bool GetItemCollectState(int storehouseID) const = 0;
    /// The storehouse as the server last said: its newest group and what is collected.
    virtual const Ref<ExplorePublicDatas>& GetPublicData() const = 0;

    virtual bool LevelIsOk(int level) const = 0;
    virtual bool StageIsOk(int stage) const = 0;
    virtual bool RiskIsOk(int risk) const = 0;
    /// "3-12"; empty for an unknown stage.
    virtual std::string GetStageName(int stage) const = 0;
    virtual std::string GetRiskName(int riskLevel) const = 0;
    /// The refresh that refills the first exploration currency; 0 while its row gives none.
    virtual int GetMoneyRefreshId() = 0;
};

} // namespace game::explore
