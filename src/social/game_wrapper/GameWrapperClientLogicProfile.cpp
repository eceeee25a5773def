/*
 * Gathers the figures shown on the profile and passes profile changes on. Most answers are read at
 * call time from the player's other logics, such as heroes, missions, keepsakes, arena and guild,
 * and nothing is cached here. Two calls go to the server instead: the default data, which is
 * awaited, and the change of model, which is sent without a callback. The two pairs of setting
 * switches differ by their enum: one pair works on the user settings, the other on the currency
 * tips.
 */
#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "base/Numeric.h"
#include "economy/mission/api/IMissionLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserInfo.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/keepsake/api/IKeepsakeLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "records/hero/DBHero.h"
#include "records/profile/Remote.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::game_wrapper {

Task<Ref<profile::PlayerUserDefaultData>> GameWrapperClientLogic::GetPlayerUserDefaultData(Ref<PlayerInfo> info) {
    co_return co_await SendAsync(profile::IGameWrapperServer::GetPlayerUserDefaultData, info);
}

// Builds a new record on each call, so a caller holding an earlier one does not see later changes.
Ref<PlayerUserData> GameWrapperClientLogic::GetPlayerUserData() const {
    const auto data = New<PlayerUserData>();
    data->heroCount = GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros().Count();
    const Ref<HeroTable> table = HeroTable::singleton();
    // The guard covers a table that is not loaded and a hero count of zero, which would otherwise
    // be a divisor; the ratio then keeps its initial value. The result is a percentage: 1 hero of
    // 3 gives 33.33.
    if (table && table->heroCount > 0)
        data->heroCollectRatio = static_cast<float>(
            RoundToEven(static_cast<double>(static_cast<float>(data->heroCount) / table->heroCount) * 100, 2));
    const auto missions = GetPlayerLogic<mission::IMissionPublicLogic>();
    data->missionCount = missions->GetAchievementPoint();
    data->missionCollectRatio = missions->GetAchievementComplete();
    const auto keepsakes = GetPlayerLogic<keepsake::IKeepsakePublicLogic>();
    data->keepSakeCount = keepsakes->CollectedCount();
    // The rate is scaled by 100 to match the percentage used for heroes, so 0.25 becomes 25.
    data->keepSakeCollectRatio = keepsakes->GetCollectRate() * 100;
    const auto arena = GetPlayerLogic<arena::IArenaPublicLogic>();
    data->popular = arena->historicHighRenQi();
    data->arenaRank = arena->Ranking();
    return data;
}

Ref<profile::PlayerUnionInfo> GameWrapperClientLogic::GetPlayerUnionInfo() const {
    // The title and the id are not the profile's to show; they stay unset.
    const auto info = New<profile::PlayerUnionInfo>();
    // A player without a guild still gets a record, with the name unset, so callers test the name
    // and not the pointer.
    if (const Ref<guild::IUnionPublic> own = GetPlayerLogic<guild::IUnionClientLogic>()->GetUnion())
        info->unionName = own->name();
    return info;
}

void GameWrapperClientLogic::ChangePlayerModel(int resID) {
    SendR(profile::IGameWrapperServer::ChangePlayerModel, resID);
}

void GameWrapperClientLogic::SetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal, int val) {
    GetPlayerLogic<profile::IPlayerUserLogic>()->SetPlayerSetting(settingEnum, connectVal, val);
}

int GameWrapperClientLogic::GetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal) const {
    return GetPlayerLogic<profile::IPlayerUserLogic>()->GetPlayerSetting(settingEnum, connectVal);
}

void GameWrapperClientLogic::SetSettingSwitch(money::Currency settingEnum, bool on) {
    GetPlayerLogic<money::IMoneyLogic>()->SyncMoneyBuyTip(settingEnum, on);
}

bool GameWrapperClientLogic::GetSettingSwitch(money::Currency settingEnum) const {
    return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyTip(settingEnum);
}

} // namespace game::game_wrapper
