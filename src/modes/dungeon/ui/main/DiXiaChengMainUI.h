#pragma once

#include "base/List.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "records/dungeon/RoomData.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::map {
class IMapUI;
}

namespace game::money {
class ITopMoneyTitle;
class SC_Money_Item;
} // namespace game::money

namespace game::dungeon {

class FuBenTeamRootUI;
class IInstanceZonesStage;
class StageUI;
struct offstage_ITEM;

/// The dungeon's hub, "DiXiaChengMain": the stages as cards and as places on the map, the teams on hook, the
/// challenges left and the privilege's bonus. Choosing a stage walks the player's figure to its place; arriving
/// there switches to the stage's rooms, and the title bar's return goes back to the stages.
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

    void EnterStage(int stageid) override;
    void EnterStageWithoutTips(int stageid);
    void RoomToChater(bool isApply);
    void RoomToChaterWithApply() { RoomToChater(true); }
    void RoomToChaterWithoutApply() { RoomToChater(false); }
    void ShowStage();
    void ShowWatchRooms(const List<Ref<RoomData>>& rooms);
    void ShowLevelMsg();
    Task<> ReturmAdvanture();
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

private:
    void CreateImp() override;
    void DestroyImp() override;
    Task<> ShowTeamCountTips();
    void OnStageClick(const Ref<offstage_ITEM>& row);
    void ShowTeamLabel();
    void ShowChallengeLabel();
    void ShowPrivilegeLabel();
    void OnPlayerLevelUp(int userLevel, int oldLevel);
    void OnMoneyChange(const Ref<money::SC_Money_Item>& moneyItem);
    bool CanEnter(int stageid, bool tips);

    List<Ref<StageUI>> StageList;
    Ref<money::ITopMoneyTitle> title;
    Ref<map::IMapUI> map;
};

} // namespace game::dungeon
