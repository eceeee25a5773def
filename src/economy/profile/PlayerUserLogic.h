/*
 * Declares the local player's profile logic: level, name, settings, portraits, frames and rank.
 * Other code reads it through IPlayerUserLogic, while the private handlers bound in BindPushes
 * write most of the state. The method bodies are grouped by topic, with portraits and red points
 * in one source file, ranks in another and the rest in a third, all working on the members below.
 */
#pragma once

#include "economy/profile/api/IPlayerUserLogic.h"
#include "records/profile/PlayerInitData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::profile {

struct Headportrait_ITEM;
struct risker_ITEM;

class PlayerUserLogic final : public PlayerLogicPublicSingleton<PlayerUserLogic>, public IPlayerUserLogic {
public:
    Ref<PlayerInfo> GetPlayerUserData() const override { return baseInfo(); }
    bool IsPlayerMe(Guid player) const override { return player == guid(); }
    int GetLoginDay() const override { return loginDay; }
    int GetOnlineTime() const override { return onlineTime; }
    bool SuperPlayer() const override { return bSuperPlayer; }
    PlayerPermissonEnum Permission() const override { return permission; }
    Ref<PlatformLogic> TryGetPlatformLogic(PlatformLogicEnum target) const override;

    // Level and name

    Task<> ShowPlayerLevelUp(int level) override;
    int ExpUpgradeToLevel(int targetLevel) const override;
    int GetOffstageMaxTeamCount() const override;
    void ChangeName(const std::string& newName) override;

    // Choices

    bool SkipGameNotice() const override { return bSkipGameNotice; }
    void SetSkipGameNotice(bool skip) override;
    void SetPlayerSetting(SettingConnectEnum connectType, int connectVal, int val) override;
    int GetPlayerSetting(SettingConnectEnum connectType, int connectVal) const override;
    // Reads by row id; a negative id gives defaultval without a lookup.
    int GetPlayerSetting(int settingID, int defaultval) const;
    void ChangeModelAction(int action) override;
    int GetModelAction(int modelid = -1) const override;

    void RegisterAction(const Ref<PlayerUserMenuAction>& action) override;
    const List<Ref<PlayerUserMenuAction>>& GetMenuActions() const override { return menuActions; }

    // Portraits and frames

    /// Its condition is met, and it is everybody's or granted and not expired.
    bool CheckHeadImgCanUse(int id) const;
    bool CheckHeadFrameCanUse(int id) const;
    /// Whichever of the two fits the row.
    bool CanUse(const Headportrait_ITEM& row) const override;
    // Gives -1 without a grant. A stored end below 1 means for good, so use CheckHeadImgCanUse or
    // CheckHeadFrameCanUse to learn whether the item is usable.
    int GetUseEndSecond(int type, int id) const override;
    void ClickHeadShow(int id) override;
    // Recomputes the state of each row from scratch; GetRedPoint only reads what this and
    // ClickHeadShow left behind.
    void CalculateHeadShowsRedPoints();
    int GetRedPoint(int id) const { return HeadIShowLookState.Get(id) > 0; }

    // Rank

    Ref<risker_ITEM> CheckRisk() const override;
    // Tests the condition of the given rank, whatever rank the player holds now.
    bool CheckPlayerRisk(int riskID) const override;
    /// Takes the highest rank whose condition is met, without an event.
    void UpdatePlayerRiskerLevel();
    Ref<Node> CreatePlayerRisker(const Ref<Node>& parent) override;

private:
    void BindPushes(PushTable& pushes) override;
    void Awake() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetInitData(const Ref<PlayerInitData>& data);
    void OnLevelChange(int level, int oldLevel);
    // Only passes the gain on to listeners; the stored experience changes through SetLevelAndExp.
    void OnExpChange(int oldLevel, int level, int gainExp) { onExpAddEvent.Raise(oldLevel, level, gainExp); }
    void SetLevelAndExp(int level, int exp);
    void OnNameChange(const Ref<NameChangeResult>& result);
    void SyncLoginDay(int days) { loginDay = days; }
    void SyncOnlineTime(int time) { onlineTime = time; }
    void OnBattleValueChange(int64_t battleValue);
    void OnDisplayChange(int displayId);
    void UpdateHeadData(int id, int endTime);
    void WearHeadShow(int id);
    void OnRiskerChange(int id);

    void RegisterHeadRedPoints();
    void OnInfoChange(const Ref<PlayerInfo>& info, eAsyncPlayerStateType changeType, const Ref<AsyncValueBase>& value);
    /// Logs a row that is missing.
    Ref<Headportrait_ITEM> HeadRow(int id) const;
    // Empty without a grant. CheckCanUse needs that kept apart from an end below 1, which is a
    // grant for good.
    std::optional<int> GrantEnd(int type, int id) const;
    bool CheckCanUse(int type, int id) const;
    bool IsMet(int condition) const;

    // Grants by row id. A portrait or frame that everybody owns is usable without an entry here.
    Dict<int, Ref<HeadImgData>> HeadImgOwnList;
    Dict<int, Ref<HeadFrameData>> HeadFrameOwnList;
    // Rows the player has already looked at; they get no red point again.
    List<int> AlreadyLookHeadShowList;
    Dict<int, int> HeadIShowLookState; // 1 where a red point is due
    List<Ref<PlayerUserMenuAction>> menuActions;
    int loginDay = 0;
    int onlineTime = 0;
    bool bSuperPlayer = false;
    bool bSkipGameNotice = false;
    PlayerPermissonEnum permission = PlayerPermissonEnum::Common;
    // From model id to the action chosen for it.
    Dict<int, int> modelActionDic;
    // From the id of a playerSetting row to its value; an absent entry means the row's default.
    Dict<int, int> playerSetting;
    // The id of the current rank; below 1 there is none, and CheckRisk gives null.
    int risk = 0;
};

} // namespace game::profile
