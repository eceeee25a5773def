#pragma once

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Enum.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/divination/DivineData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <cstdint>
#include <optional>

namespace game::divination {

/// The state of one hero card of the draw window.
GAME_ENUM(DivineCardState, UnLock_Normal = 1, UnLock_Limit = 2, SoonUnLock = 3, Lock = 4, Empty = 5);

/// The price of a hero's next draw.
struct DivineCost {
    int currency = 0;
    int count = 0;
};

/// The draws each hero has left, as the server pushes them. The server settles every draw; this only checks that one
/// may be asked for, and books it once the server has answered.
class DivineLogic final : public PlayerLogicPublicSingleton<DivineLogic>,
                          public goods_source::GoodsSourceActionTemplate {
public:
    void Load() override;

    /// The push of the whole state. Null keeps the old map.
    void SetAllData(Ref<InitData> data);

    /// Opens the draw window.
    void GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;
    bool IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;

    /// The hero's draws left; the whole allowance for a hero that the server has not named.
    int GetLeftDivineCount(int resID) const;
    int64_t GetMyMoneyCount(int moneyType) const;
    /// The price of the hero's next draw; 0 without a hero row. Empty without a fragment row.
    std::optional<DivineCost> NextCost(int resID) const;
    /// Whether a draw of the hero may be asked for, with a tip for the draws and the price.
    bool IsCanDivine(int resID) const;
    /// Books one draw of a hero that the server has granted, and gives what the hero has left.
    int DivineCostTimes(int heroID);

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
