#pragma once

// What the rift's own screens ask of the rift: its state, its events and the operations that talk to the servers.

#include "base/Event.h"
#include "base/List.h"
#include "base/Task.h"
#include "modes/rift/api/IShiKongLieXiLogic.h"
#include "records/player/PlayerInfo.h"
#include "records/reward/RewardSet.h"
#include "records/rift/Challenge.h"
#include "records/rift/Rooms.h"
#include "records/rift/ShiKongLieXiData.h"
#include "social/friends/api/FriendInvite.h"

#include <optional>

// clang-format off
namespace game::friends { class IFriendLogic; }
namespace game::money { class IMoneyLogic; }
namespace game::privilege { class IPrivilegeClientLogic; }
namespace game::reward { class IRewardLogic; }
namespace game::system_open { class ISystemOpenClinetLogic; }
namespace game::team { class ITeamLogic; }
// clang-format on

namespace game::rift {

/// The rift's screens reach it as GetPlayerLogic<IShiKongLieXiClientLogic>(); it is also what the invite window asks
/// for the players to offer.
class IShiKongLieXiClientLogic : public IShiKongLieXiLogic, public friends::IInviteFriendDelegate {
public:
    /// The saved block, with the seat held (`rewardItem`) and the help.
    virtual const Ref<ShiKongLieXiData>& db() const = 0;

    // Maps and rooms.
    virtual Task<> Enter(bool bFirst, int mapid, bool bAutoEnterRoom, bool bPlayOccupyEff) = 0;
    virtual Task<bool> EnterRoom(Guid roomGuid, bool bPlayOccupyEff) = 0;
    virtual Task<bool> EnterSimpleRoom(int simpleRoomSign, Guid roomid) = 0;
    virtual Task<> ExitRoom() = 0;
    virtual bool ActivityIsOpen() const = 0;
    virtual int CurMapID() const = 0;
    virtual int NextMapID() const = 0;
    virtual int PreMapID() const = 0;

    // The challenge of a seat.
    virtual void Challenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) = 0;
    virtual void ChallengeMonster(int pos) = 0;

    // The held seat, its time and its rewards.
    virtual bool IsOnHook() const = 0;
    /// Whole hours of on-hook time left today; negative past the cap.
    virtual int GetLeftTime() const = 0;
    virtual bool HavePrivilege() const = 0;
    virtual void UseTimeCard() = 0;
    virtual Task<> InitCalculDropReward() = 0;
    virtual Task<> OpenUIRefreshReward() = 0;
    virtual Task<Ref<RewardSet>> GetBossDieDropReward() = 0;
    virtual void GetReward() = 0;
    virtual Task<> ShowRewardUI() = 0;
    virtual Task<std::string> GetOfflineDescByItem(Ref<ShiKongLieXiRewardItem> item) = 0;

    // Help.
    virtual Ref<ShiKongLieXiPlayerInfoState> GetInvitePlayer(Guid guid) const = 0;
    virtual Task<PlayerInfoState> GetPlayerInfo(ObjectNetGuid plyNetID) = 0;

    Event<const Ref<AllRoomData>&> EnterGroupSuccEvent;
    /// The flag asks for the seat-taken effects.
    Event<bool, const Ref<PlayerRoomData>&> EnterOrRefreshRoomEvent;
    Event<const Ref<ChallengeResult>&> ChallengeResultEvent;
    Event<const Ref<UseTimeCardResult>&> UseTimeCardEvent;
    Event<int> RefreshUseTimeEvent;
    Event<> HookEndEvent;
    Event<bool> ActivityStateChangedEvent;
    Event<> OnBeAgreeHelpEvent;

    /// The room shown last; null after a missing answer, which every reader treats as an empty room.
    Ref<PlayerRoomData> playerRoomData = New<PlayerRoomData>();
    /// The room of the seat held; empty without one.
    Guid preRoomGuid;
    std::optional<List<Ref<ShiKongLieXiPlayerInfoState>>> initInvitePlayerList;
    /// The rewards collectable so far.
    Ref<RewardSet> waitReward;
    bool isNeedHelpTip = false;
    bool shiKongLieXiRoomUIIsOpen = false;

    Weak<team::ITeamLogic> teamLogic;
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<friends::IFriendLogic> friendLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenClinetLogic;
    Weak<privilege::IPrivilegeClientLogic> privilegeClientLogic;
};

} // namespace game::rift
