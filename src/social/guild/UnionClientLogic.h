#pragma once

// The guild component of the player: the own guild as a ClientUnion, kept current from the servers' pushes; the
// ranking copy; the events the guild windows listen to; the guild's red points, shop check and player-card actions;
// and every guild request. The servers decide each outcome: a request checks what the client can check with the
// shared rules, shows the reason and stops, or sends one call, applies a successful answer and tips the result.
//
// Game-server calls go on the player's own connection; guild-centre calls are tunnelled to `centerServer()`.

#include "base/Event.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "records/battle/Enums.h"
#include "records/guild/CheckResults.h"
#include "records/guild/Remote.h"
#include "records/player/PlayerInfo.h"
#include "social/guild/RankingClient.h"
#include "social/guild/UnionPublicLogic.h"
#include "social/guild/model/ClientUnion.h"

#include <optional>

namespace game {
class SceneBase;
}
namespace game::money {
class IMoneyLogic;
}
namespace game::replay {
class IBattleClientLogic;
}
namespace game::reward {
class IRewardLogic;
}
namespace game::team {
class ITeamLogic;
}
namespace game::profile {
class IPlayerUserLogic;
}

namespace game::guild {

class UnionPersonBattleUIData;

class UnionClientLogic final : public Singleton<UnionClientLogic, UnionPublicClientLogic>,
                               public IUnionClientLogic,
                               public shop::IShopPublicClient {
public:
    static constexpr std::string_view repeatError = "Game.Union.UnionClientLogic repeat s_singleton error!";

    // Queries
    Ref<IUnionPublic> GetUnion() const override { return selfUnion; }
    List<Ref<UnionMember>> GetUnionMemberList() const override;
    std::string GetPositionName(EMemberPosition position) const override;
    bool GetRedPoint(EUnionRedPointType type) const { return publicData->redPoints.Get(type); }
    int mRedPointCountOfInviteList() const;
    List<Ref<InviteUnionInfo>> GetAllInviteInfos() const override;
    /// Seconds; negative once the cool-down is over.
    int64_t GetExitUnionRemainTime() const;
    int64_t GetModifyUnionNameRemainTime() const override;
    bool IsInExitUnionCD() const;
    int GetUnionContributeRedPoint() const;
    bool ShopAvailable(shop::Shop_Enum shopType) override;
    int centerServer() const override { return publicData->centerServer; }
    const Ref<UnionPublicDatas>& GetPublicData() const override { return publicData; }
    Ref<money::IMoneyLogic> moneyLogic() const { return money.Lock(); }

    /// The hours, minutes and seconds left of a cool-down, as the tips show them.
    static std::array<std::string, 3> RemainTexts(int64_t seconds);
    void ShowUnionOperTipsMsg(ECheckOperResult code) const;
    void ShowUnionOperMemberTipsMsg(ECheckOperMemberResult code) const;
    void ContributrOver() override { OnContributeOver.Raise(); }

    // Requests
    Task<ECheckCreateUnion> RequestCreateUnion(std::string name, std::string notice, EApproveType approveType) override;
    Task<bool> RequestApplyToJoinUnion(Ref<IUnionSimplePublic> applyUnion) override;
    Task<bool> RequestAgreeInvite(Guid inviteID) override;
    Task<bool> RequestRefuseInvite(Guid inviteID) override;
    Task<bool> RequestExitUnion() override;
    Task<ECheckOperResult> RequestModifyUnionName(std::string name) override;
    Task<std::optional<bool>> RequestModifyUnionNotice(std::string notice) override;
    Task<std::optional<bool>> RequestModifyUnionApproveType(EApproveType approveType) override;
    Task<std::optional<bool>> RequestModifyUnionApplyNeedLevel(int applyNeedLevel) override;
    Task<std::optional<List<Ref<PlayerApplyData>>>> GetApplyDatas() override;
    Task<bool> RequestAgreeApplyToJoinUnion(ObjectNetGuid applyPlyNetID) override;
    Task<bool> RequestRefuseApplyToJoinUnion(ObjectNetGuid applyPlyNetID) override;
    Task<bool> RequestOperMemberPositionUp(Guid targetGuid);
    Task<bool> RequestOperMemberPositionDown(Guid targetGuid);
    Task<bool> RequestTransferChairmanToMember(Guid targetGuid);
    Task<bool> RequestKickOutMember(Guid targetGuid);
    Task<bool> RequestInvitePlayerToJoinUnion(ObjectNetGuid targetPlyNetID);
    Task<std::optional<List<Ref<UnionSimple>>>> RequestGetRecommandUnions() override;
    Task<std::optional<List<Ref<UnionSimple>>>> RequestSearchUnion(std::string searchStr) override;
    Task<Ref<ClientUnion>> RequestGetUnionDetailData(Guid unionID) override;
    Task<> LookUnionDetail(Guid guid) override;
    Task<Ref<UnionRankingData>> GetUnionRankingList() override;
    Task<std::optional<PlayerInfoState>> GetPlayerInfo(ObjectNetGuid plyNetID) override;
    Task<bool> RequestRemoveRedPoint(EUnionRedPointType redPointType) override;
    Task<> C_StartFight(int type) override;

    const Ref<RankingClient> ranking = New<RankingClient>();
    /// The last guild-boss fight, for the windows shown after it.
    Ref<UnionPersonBattleUIData> uiData;
    Weak<team::ITeamLogic> teamLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<replay::IBattleClientLogic> battleClientLogic;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;
    void OnRefreshData(int refresh_id, int refreshCount) override;
    void RegistPlayerUserMenuAction();

    // Pushes
    void SetInitUnionData(const Ref<UnionInitData>& unionInitData);
    void NotifyUnionDataChange(const Ref<UnionDataChangeBase>& changeData);
    void NotifyRecieveInviteInfo(const Ref<InviteUnionInfo>& inviteInfo) { AddInviteInfo(inviteInfo); }
    void NotifyAddUnionLog(const Ref<UnionLogDataBase>& unionLog);
    void NotifyRemoveUnionLog(const List<Guid>& logKeyList);
    void NotifyPlayerApplyToJoinUnion();
    void SetPersonBattleBossData(const Ref<UnionPersonBattleData>& bossData) {
        publicData->personBattleData = bossData;
    }
    void ApplyChangeBySubtype(const Ref<UnionDataChangeBase>& changeData);

    // The way back from a guild-boss battle: the victory window, then the guild and boss windows.
    void AddEventForBattleOver();
    void FightOver();
    void ChangeScene();
    Task<> OpenBossOverMain(Ref<UnionPersonBattleUIData> data);

    void EnterUnion(const Ref<UnionData>& unionData);
    void LeaveUnion(DateTime exitTime);
    /// Whether the player has a guild, tipping when not.
    bool InUnion() const;
    /// Whether the answer or check is a success, tipping a refusal.
    bool Accepted(ECheckOperResult code) const;
    bool Accepted(ECheckOperMemberResult code) const;
    /// Whether the centre answered a success. No answer is no success, and the player is not told of it.
    bool Accepted(const std::optional<ECheckOperResult>& reply) const { return reply && Accepted(*reply); }
    bool Accepted(const std::optional<ECheckOperMemberResult>& reply) const { return reply && Accepted(*reply); }
    /// The guild-wide check, tipping a refusal.
    bool Permitted(EUnionOperPermission permission) const;
    bool PermittedOn(Guid target, EUnionOperMemberPermission permission) const;
    /// After an accepted promotion or demotion: the member's position in the client's copy.
    void ShiftPosition(Guid targetGuid, EUnionOperMemberPermission move);
    bool CanSeeAction(const Ref<PlayerInfo>& player, EUnionOperMemberPermission permission) const;
    Task<> PromoteFromCard(Ref<PlayerInfo> player);
    Task<> DemoteFromCard(Ref<PlayerInfo> player);
    Task<> TransferFromCard(Ref<PlayerInfo> player);
    Task<> KickFromCard(Ref<PlayerInfo> player);
    Task<> InviteFromCard(Ref<PlayerInfo> player);

    Weak<money::IMoneyLogic> money;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
    Weak<shop::IShopPublicLogic> shopPublicLogic;
};

} // namespace game::guild
