#pragma once

#include "base/Callback.h"
#include "base/Dict.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "heroes/divination/api/IDivineLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/divination/DivineData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <cstdint>
#include <optional>

namespace game::divination {

/// The draws each hero has left, as the server pushes them. The server settles every draw; this only checks that one
/// may be asked for, and books it once the server has answered.
class DivineLogic final : public PlayerLogicPublicSingleton<DivineLogic>,
                          public IDivineLogic,
                          public goods_source::GoodsSourceActionTemplate {
public:
    void Load() override;

    /// The push of the whole state. Null keeps the old map.
    void SetAllData(Ref<InitData> data);

    /// Opens the draw window.
    void GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;
    bool IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;

    int GetLeftDivineCount(int resID) const override;
    int64_t GetMyMoneyCount(int moneyType) const;
    std::optional<DivineCost> NextCost(int resID) const override;
    bool IsCanDivine(int resID) const override;
    int DivineCostTimes(int heroID) override;

    /// Null before the first push, and after a push without a map.
    const std::optional<Dict<int, int>>& herosLeftDivineCountDic() const { return leftCounts; }

    Ref<hero::IHeroLogic> heroLogic;
    Ref<main_line::IMainLineLogic> mainLineLogic;
    Ref<money::IMoneyLogic> moneyLogic;
    Ref<reward::IRewardLogic> rewardLogic;
    Ref<backpack::IBackPackLogic> backPackLogic;
    Ref<backpack::IBackPackPublicLogic> backPackPublicLogic;
    Ref<goods_source::IGoodsSourceLogic> goodsSourceLogic;

    /// Hero, the new count.
    Action<int, int> LeftDivineCountUpdate;
    Action<> SetAllDataAction;

private:
    void BindPushes(PushTable& pushes) override;
    void RegisterGoodsSourceTemplate();

    std::optional<Dict<int, int>> leftCounts;
};

} // namespace game::divination
