#pragma once

// The client's part of the player's wrapper. At Load it plugs answers into other features that must not know each
// other (the shop's buy window for the currencies, the GM permission, the reward cells of heroes and experience, the
// sources of reward sets, the analytics of purchases and the tutorial, the main line's stages on the dungeon's stage
// cards); it schedules the offline reminders, uploads the log files when the server asks for them, opens the GM console
// for a GM, and serves the profile windows.
//
//     GameWrapperClientLogic.cpp            the lifetime and the hooks
//     GameWrapperClientLogicRewards.cpp     reward cells and reward sources
//     GameWrapperClientLogicProfile.cpp     profile figures, display model, setting switches
//     GameWrapperClientLogicGM.cpp          the GM permission and commands, the log upload
//     GameWrapperClientLogicReminders.cpp   the offline reminders
//
// A hook goes in only when both the feature that raises it and the one that answers exist; otherwise the raiser
// keeps its default. Hooks on the player's other logics are not removed: they end with the same player.

#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/reward/api/RewardHandlers.h"
#include "records/money/Enums.h"
#include "shell/push/IPushInterface.h"
#include "social/game_wrapper/GameWrapperLogicPublic.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"

namespace game::summon {
class GetCardDataItem;
}

namespace game::game_wrapper {

class GameWrapperClientLogic final : public PlayerLogicPublicSingleton<GameWrapperClientLogic, GameWrapperLogicPublic>,
                                     public IGameWrapperClientLogic,
                                     public push::IPushInterface,
                                     public reward::IRewardPublicClient,
                                     public goods_source::IGoodsTypeTemplate {
public:
    // Profile, in GameWrapperClientLogicProfile.cpp.
    Task<Ref<profile::PlayerUserDefaultData>> GetPlayerUserDefaultData(Ref<PlayerInfo> info) override;
    Ref<PlayerUserData> GetPlayerUserData() const override;
    Ref<profile::PlayerUnionInfo> GetPlayerUnionInfo() const override;
    void ChangePlayerModel(int resID) override;
    void SetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal, int val) override;
    int GetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal) const override;
    void SetSettingSwitch(money::MoneyEnum::TypeEnum settingEnum, bool on) override;
    bool GetSettingSwitch(money::MoneyEnum::TypeEnum settingEnum) const override;

    // GM and logs, in GameWrapperClientLogicGM.cpp.
    void CheckGM(const std::string& cmd, const std::string& param) override;
    /// The server's request for the files of the log folder.
    void GetClientLog();

    // Reminders, in GameWrapperClientLogicReminders.cpp.
    void RegisterPushMessage() override;

    // Reward display, in GameWrapperClientLogicRewards.cpp.
    Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                     bool showDetail) override;
    Ref<Node> RewardShow(const Reward& reward, const Ref<Node>& root, Action<> click,
                         const Ref<ResourceSet>& resource) override;
    Ref<Node> CreateCustomReward(const Reward& reward, const Ref<Node>& root,
                                 const reward::CustomRewardMaker& createAction) override;
    std::optional<reward::SimpleRewardData> GetSimpleRewardData(const Reward& reward) override;
    void LoadImg(const Reward& reward, const Ref<Image>& img) override;
    void RegisterGoodsTypeTemplate(goods_source::GoodsType goodsType, goods_source::SourceType sourceType,
                                   int ID) override;

    /// The currency logic's offer to buy a currency, through the shop's buy window.
    void ShowShopBuyUI(money::MoneyEnum::TypeEnum buyType, int buyCount, money::MoneyEnum::TypeEnum addType,
                       int addCount);

private:
    void Awake() override;
    void Load() override;
    void OnLogin() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;

    void RegisterMenuAction();
    void HookMoney();
    void HookBattle();
    /// The main line, the teams and the draws answer or hear the features that must not know them.
    void HookModes();
    /// The dungeon's stage cards ask the main line about its stages.
    void HookDungeon();
    void HookRewards();
    void HookAnalytics();
    void HookShell();

    void ProcessPermissionChange(PlayerPermissonEnum permission);
    void OnApplicationPause(bool paused);
    void RegisterAllPushMessages();
    void OpenDiamondShop();
    bool GetIsJump() const;
    bool GetMainLineOver(int id) const;
    /// The chapter and the number in it of a main-line on-hook stage; 0 for a stage that is no row.
    int GetMainLineChapter(int onhookID) const;
    int GetMainLineStageNmuber(int onhookID) const;
    void OnOverOnhookLevel(int onhookID);
    void OnGetCard(const Ref<summon::GetCardDataItem>& data, int position);

    bool hasLogined = false;
};

} // namespace game::game_wrapper
