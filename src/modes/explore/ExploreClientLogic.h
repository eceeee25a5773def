#pragma once

// The player's exploration. A chapter is explored once or five times for its currency; the server decides what is
// found, what is spent, which storehouse items are collected and which storehouse group is the newest. The logic
// checks a request, sends it, keeps what the answer says of the storehouse, offers the chapters as sources of their
// drops, and answers the screens' queries.

#include "economy/goods_source/api/GoodsSource.h"
#include "modes/explore/api/IExploreClientLogic.h"
#include "records/explore/Enums.h"
#include "records/explore/ExploreData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <string>

namespace game::money {
class IMoneyLogic;
}
namespace game::main_line {
class IMainLineLogic;
}
namespace game::reward {
class IRewardLogic;
}
namespace game::system_open {
class ISystemOpenClinetLogic;
}
namespace game::goods_source {
class IGoodsSourceLogic;
}
namespace game::backpack {
class IBackPackLogic;
}
namespace game::profile {
class IPlayerUserLogic;
}

namespace game::explore {

/// Whether that item of that group is collected; false for a group or item the block does not hold.
bool GetItemState(const ExplorePublicDatas& data, int group, int storeHouseID);
/// Replaces or adds that group's record; a null one changes nothing.
void ClientUpdateStoreHouseGroupData(ExplorePublicDatas& data, const Ref<StoreHouseGroupData>& group);

class ExplorePublicLogic : public PlayerLogicPublic, public IExplorePublicLogic {
public:
    static constexpr Guid logicGuid = ExploreLogicId;

    SavedData<ExplorePublicDatas> publicData{this, New<ExplorePublicDatas>()};
};

class ExplorePublicClientLogic : public ExplorePublicLogic, public IExplorePublicClientLogic {};

class ExploreClientLogic final : public Singleton<ExploreClientLogic, ExplorePublicClientLogic>,
                                 public IExploreClientLogic,
                                 public goods_source::GoodsSourceActionTemplate {
public:
    static constexpr std::string_view repeatError = "Game.Explore.ExploreClientLogic repeat s_singleton error!";

    Task<Ref<ExploreResultData>> Explore(int chapterID, ExploreTypeEnum exploreEnum) override;
    bool CanShowAndTips(int group) const override;
    bool GetItemCollectState(int storehouseID) const override;
    const Ref<ExplorePublicDatas>& GetPublicData() const override { return publicData; }

    bool LevelIsOk(int level) const override;
    bool StageIsOk(int stage) const override;
    bool RiskIsOk(int risk) const override;
    std::string GetStageName(int stage) const override;
    std::string GetRiskName(int riskLevel) const override;
    int GetMoneyRefreshId() override;

    void GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;
    bool IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;

    Weak<money::IMoneyLogic> moneyLogic;
    Weak<main_line::IMainLineLogic> mainLineLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenLogic;
    Weak<goods_source::IGoodsSourceLogic> goodsSourceLogic;
    Weak<backpack::IBackPackLogic> backPackLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
    int moneyRef_Id = 0;

private:
    void Load() override;
    void OnStart() override;
    void RegisterGoodsSourceTemplate();
};

} // namespace game::explore
