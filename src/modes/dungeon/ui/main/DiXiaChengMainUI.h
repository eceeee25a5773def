#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "engine/math/Vector.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/Enums.h"
#include "records/dungeon/RoomData.h"
#include "ui/windows/View.h"

namespace game {
class Label;
class UIBind3D;
} // namespace game

namespace game::replay {
struct BattleDxcHookAction;
}

namespace game::map {
class IMapUI;
}

namespace game::money {
class ITopMoneyTitle;
class SC_Money_Item;
} // namespace game::money

namespace game::dungeon {

class ChallengeRoomIconUI;
class FuBenTeamRootUI;
class IInstanceZonesStage;
class TeamHeadInfoUI;
class StageUI;
struct offstage_ITEM;

/// The dungeon's hub, "DiXiaChengMain": the stages as cards and as places on the map, the teams on hook, the
/// challenges left and the privilege's bonus. Choosing a stage walks the player's figure to its place; arriving
/// there switches to the stage's rooms, and the title bar's return goes back to the stages. A stage on hook shows its
/// room's icon instead, and the selected room's three heroes of the player fight its wave's monster beside the
/// counters; once the wave is over its reward box, and then its boss, wait there for the player.
class DiXiaChengMainUI final : public View, public IDiXiaChengMainUI {
public:
    static void Describe(Class<DiXiaChengMainUI>& c);

    static constexpr int TitleText = 559;
    static constexpr int HelpText = 337;
    static constexpr int CountText = 515;
    static constexpr int TeamCountBubbleText = 591;
    static constexpr int StageOnHookTip = 303;
    static constexpr int TeamLimitTip = 322;
    static constexpr int NoChallengesTip = 327;
    static constexpr int NoFreeTeamTip = 328;
    static constexpr const char* StagePath = "UI/DiXiaCheng/StageUI";
    static constexpr const char* MapPath = "UI/Common/MapWindow";
    static constexpr const char* RefreshEffect = "Common_ShuaXin_01";

    void EnterStage(int stageid) override;
    void EnterStageWithoutTips(int stageid);
    void RoomToChater(bool isApply);
    void RoomToChaterWithApply() { RoomToChater(true); }
    void RoomToChaterWithoutApply() { RoomToChater(false); }
    void ShowStage();
    void ShowWatchRooms(const List<Ref<RoomData>>& rooms);
    void ShowLevelMsg();
    Task<> ReturmAdvanture();
    void ShowChallengeRoomState();
    /// Selects a room on hook and rebuilds its fight for that state.
    void UpdateStage(Guid roomID, OnHookState state, bool isInit, bool isClick);
    void SelectChallengeRoom(Guid guid);
    void FetchReward();
    void ChallengeBoss();
    void OnGivieUpChallengeBoss(Guid roomGuid);
    /// Both do nothing.
    Task<> GivieUpChallengeBoss() { co_return; }
    Task<> OnClickBuyChallengeCountBtn() { co_return; }
    void OnUpdateWave(const Ref<ChallengeRoomData>& room);
    void MonsterDie(int id);
    void LoadScussess() {}
    const List<Ref<ChallengeRoomIconUI>>& Challenges() const { return challenges; }
    const Ref<replay::BattleDxcHookAction>& HookAction() const { return hookActionObj; }
    const List<Ref<StageUI>>& Stages() const { return StageList; }
    const Ref<map::IMapUI>& Map() const { return map; }

    Ref<Node> StageTitle;
    Ref<Label> CanChallengeTeamCount;
    Ref<Label> LeftChallengeCount;
    Ref<Label> privilegeCount;
    Ref<Node> privilegeGroup;
    Ref<Node> InstanceZonesUIRoot;
    Ref<Node> StageParent;
    Ref<FuBenTeamRootUI> roomsRootUI;
    Ref<Node> mapWindow;
    Ref<Node> RewardBox;
    Ref<Node> FetchRewardQiPao;
    Ref<Node> FetchRewardQiPao2;
    Ref<Node> ChallengeBossQiPao;
    Ref<Node> ChallengeBossQiPao2;
    Ref<UIBind3D> GiveUpbind3D;
    Ref<UIBind3D> bind3D;
    Ref<Node> EffParent;
    Ref<TeamHeadInfoUI> teamHeadInfoUI;
    Ref<Node> playerRiskRoot;
    Ref<Node> fightRoot;
    /// The window's picture, which gives way to the fight's own field while a fight is shown.
    Ref<Node> backdrop;

    Guid CurrentChallengeRoom;

private:
    void CreateImp() override;
    void CreateImp(const Value& val) override;
    void Init();
    void OnFirstFrame();
    void SelectFirstRoom();
    void CreateFightMsg(OnHookState state, const Ref<ChallengeRoomData>& room, const List<int>& heros, int monsterID,
                        bool isInit, int bossID);
    void ShowEffect(const Ref<Node>& parent, Vector3 position);
    void SetRewardBox(bool shown);
    void SetBossBubbles(bool shown);
    void DestroyHook();
    void DestroyImp() override;
    /// Widens the window camera's layers once it has one, so that it draws the fight's models too.
    Routine InitCamera();
    Task<> ShowTeamCountTips();
    void OnStageClick(const Ref<offstage_ITEM>& row);
    void ShowTeamLabel();
    /// Marks the cards of the stages on hook.
    void ShowStagesOnHook();
    void ShowChallengeLabel();
    void ShowPrivilegeLabel();
    void OnPlayerLevelUp(int userLevel, int oldLevel);
    void OnMoneyChange(const Ref<money::SC_Money_Item>& moneyItem);
    bool CanEnter(int stageid, bool tips);

    List<Ref<StageUI>> StageList;
    List<Ref<ChallengeRoomIconUI>> challenges;
    Ref<money::ITopMoneyTitle> title;
    Ref<map::IMapUI> map;
    Guid startChallengeRoomID;
    bool riskerMade = false;
    bool _initCamera = false;
    Ref<replay::BattleDxcHookAction> hookActionObj;
};

} // namespace game::dungeon
