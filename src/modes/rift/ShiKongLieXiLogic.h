#pragma once

// The player's rift. The rift is open while its calendar timer runs; it has maps, unlocked one after another, and the
// rift centre places the player into a group of rooms of a map: rooms whose seats players hold, and low rooms. A won
// seat is held for a while, protected for a part of it, and earns rewards over time; friends can be asked to help with
// the next challenge. The centre and the game servers decide everything: the logic sends the requests, keeps what
// they answer and tells the screens through its events. It is the only part of the rift that talks to a server.
//
// The seat held is `dbData->rewardItem`, held while it is set and not empty. `playerRoomData` is the room shown last
// and null after a missing answer, which every reader treats as an empty room.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/List.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "records/battle/Enums.h"
#include "records/player/PlayerInfo.h"
#include "records/rift/Challenge.h"
#include "records/rift/Remote.h"
#include "records/rift/ShiKongLieXiData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/friends/api/FriendInvite.h"
#include "ui/windows/WindowData.h"

#include <optional>

namespace game {
class SceneBase;
}

namespace game::battle {
class PlaceFightData;
}

namespace game::drop {
class IDropLogic;
}
namespace game::money {
class IMoneyLogic;
}
namespace game::reward {
class IRewardLogic;
}
namespace game::replay {
class IBattleClientLogic;
}
namespace game::team {
class ITeamLogic;
}
namespace game::friends {
class IFriendLogic;
}
namespace game::guild {
class IUnionClientLogic;
}
namespace game::system_open {
class ISystemOpenClinetLogic;
}
namespace game::privilege {
class IPrivilegeClientLogic;
}
namespace game::profile {
class IPlayerUserLogic;
}

namespace game::rift {

struct Map_ITEM;

// The operations of the records, which carry only data.

/// No seat: a null record or one without room.
bool IsEmpty(const Ref<ShiKongLieXiRewardItem>& item);
void SetDropTime(ShiKongLieXiRewardItem& item, int rewardTime, int dropTime, int dropTime2);
void AddDropTime(ShiKongLieXiRewardItem& item, int rewardTime, int dropTime, int dropTime2);
void Reset(RoomSlotData& slot);
void Clear(HelpData& help);
/// The call for help is still inside its time.
bool HasValid(const InviteData& invite);
void OpenUI(DropRewardTimeResult& result);
void FetchReward(DropRewardTimeResult& result);

/// The window data of the room screen.
class ShiKongLieXiRoomWindowData final : public WindowData {
public:
    static void Describe(Class<ShiKongLieXiRoomWindowData>& c) { c.Base<WindowData>(); }

    Ref<PlayerRoomData> playerRoomData = New<PlayerRoomData>();
    bool bPlayOccupyEff = false;
};

/// What the server shares: the saved block.
class ShiKongLieXiPublicLogic : public PlayerLogicPublic {
public:
    SavedData<ShiKongLieXiData> dbData{this, New<ShiKongLieXiData>()};
    Weak<drop::IDropLogic> dropLogic;

protected:
    void OnStart() override;
};

class ShiKongLieXiLogic final : public Singleton<ShiKongLieXiLogic, ShiKongLieXiPublicLogic, OnRepeat::Accept>,
                                public IShiKongLieXiClientLogic {
public:
    static constexpr const char* refreshRoomPrivilege = "refreshRoomPrivate";
    static constexpr const char* refreshRewardEvent = "ShiKongLieXiRefreshReward";

    ShiKongLieXiLogic();

    const Ref<ShiKongLieXiData>& db() const override { return dbData; }

    // Entering maps and rooms.
    void EnterShiKongLieXi(Action<> a) override;
    Task<> Enter(bool bFirst, int mapid, bool bAutoEnterRoom, bool bPlayOccupyEff) override;
    /// The group of a map built from its row, for a locked map or a closed period.
    void ClientEnterGroup(bool bFirst, int mapid, const Ref<Map_ITEM>& cfg);
    Task<bool> EnterRoom(Guid roomGuid, bool bPlayOccupyEff) override;
    Task<bool> EnterSimpleRoom(int simpleRoomSign, Guid roomid) override;
    Task<Ref<PlayerRoomData>> ReqRoomData(Guid roomGuid);
    Task<> RefreshRoom(Guid roomGuid);
    Task<> ExitRoom() override;

    bool ActivityIsOpen() const override;
    int CurMapID() const override { return curMapID; }
    int NextMapID() const override { return curMapID + 1; }
    int PreMapID() const override { return curMapID - 1; }
    /// The highest map whose system is open, walking up from 1; kept until the next login.
    int CanEnterMaxMapID();

    // The challenge of a seat and the return from its battle.
    void Challenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) override;
    void ChallengeMonster(int pos) override {}
    void FightOver();
    void ChangeScene();

    // The held seat, its time and its rewards.
    bool IsOnHook() const override;
    int GetLeftTime() const override;
    bool HavePrivilege() const override;
    void UseTimeCard() override;
    Task<> InitCalculDropReward() override;
    Task<> OpenUIRefreshReward() override;
    Task<Ref<RewardSet>> GetBossDieDropReward() override;
    void GetReward() override;
    bool HasAwaitFetchReward() const;
    bool HasAwaitReward() const;
    Task<> ShowRewardUI() override;
    void RewardLogic_onAllRewardShowCloseEvent();
    void RefreshGuideBubble();
    Task<std::string> GetOfflineDesc() override;
    Task<std::string> GetOfflineDescByItem(Ref<ShiKongLieXiRewardItem> item) override;

    // Help.
    friends::EInviteModuleType moduleType() const override { return friends::EInviteModuleType::ShiKongLieXi; }
    void InviteFriend(const PlayerInfoState& player) override;
    Task<std::optional<List<PlayerInfoState>>> RefreshInviteUI() override;
    Task<std::optional<List<Ref<ShiKongLieXiPlayerInfoState>>>> GetInvitePlayer();
    Ref<ShiKongLieXiPlayerInfoState> GetInvitePlayer(Guid guid) const override;
    Task<Ref<ShiKongLieXiPlayerInfoState>> GetInvitePlayerInfo(ObjectNetGuid plyNetID);
    Task<PlayerInfoState> GetPlayerInfo(ObjectNetGuid plyNetID) override;
    Ref<SlotBattleHeroData> GetHelpHerosData() const { return nullptr; }
    void ShowInviteMsg(const Ref<PlayerInfo>& info);
    void ClickInviteResult(Ref<PlayerInfo> info);
    void RegistPlayerUserMenuAction();

    // The pushes.
    void ShiKongLieXiHookEnd();
    void BeInviteHelp(const Ref<PlayerInfo>& plyNet);
    void RefreshUseTime(Guid roomid, int time);
    void BeAgreeInvite(ObjectNetGuid plyNet);
    void PeriodEnd();
    void PeriodStart();
    void SyncRewardItem(const Ref<ShiKongLieXiRewardItem>& item);
    void SyncToDayPrivilegeTime(int time, int startTime, const Ref<DropRewardTime>& dropTime);
    using ShiKongLieXiPublicLogic::OnRefreshData;
    void OnRefreshData();

    /// The tip of a challenge's answer state: message 400 + state, a lost fight's with its own words.
    static void ShowChallengeState(eShiKongLieXiResult state);

    Dict<int, Ref<AllRoomData>> allMapData;
    int curMapID = 0;
    bool curShowGuideBubbleState = false;
    bool OnHookOver = false;
    int canEnterMaxMapID = -1;
    Weak<replay::IBattleClientLogic> battleClientLogic;
    Weak<guild::IUnionClientLogic> unionClientLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
    Ref<battle::PlaceFightData> placeFightData;
    Ref<RewardSet> dropNetData;
    Action<> enterSuccAction;
    Ref<ShiKongLieXiRewardItem> waitShowReward;

private:
    void BindPushes(PushTable& pushes) override;
    void Awake() override;
    void Load() override;
    void OnStart() override;
    void OnDestroy() override;
    Task<> RunEnter(bool bFirst, int mapid, bool bAutoEnterRoom, bool bPlayOccupyEff);
    Task<> RunChallenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer);
    Task<> RunUseTimeCard();
    Task<> RunGetReward();
    Task<> RunInviteFriend(PlayerInfoState player);
    Task<> RunClickInviteResult(Ref<PlayerInfo> info);
    Task<> RunCancelHelp();
    Task<> OpenRewardPanel(Ref<ShiKongLieXiRewardItem> item);
    /// The room answer adopted as the shown room, with a held seat's position restored.
    void RestoreOwnPos(const Ref<PlayerRoomData>& room) const;
    /// Opens the room window on a room just entered, after restoring the held seat and starting the tutorial's step of
    /// a first entry, and remembers the room whose reward waits.
    Task<> ShowEnteredRoom(Ref<PlayerRoomData> room, bool bPlayOccupyEff);
    /// Fires the rift's first-time tutorial step when it is the one running.
    static void TriggerGuide();
    /// The centre's sender.
    AppSenderHelper Centre() const;
    /// Texts 613 and 614 one after the other.
    static std::string EndingText();

    static void BroadcastRefresh();
};

} // namespace game::rift
