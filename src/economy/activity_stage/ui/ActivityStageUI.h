#pragma once

// "ActivityStageUI": a chapter of event stages. The guide and her line, the tickets, the chapter's star bar and the
// list of stages; a chosen stage shows its detail panel with the fight and sweep buttons. The window applies the
// level and order rules before it calls the logic's actions, and re-reads the tickets when they change.

#include "base/Task.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "ui/windows/View.h"

namespace game::money {
class SC_Money_Item;
}

namespace game::activity_stage {

class ActivityStageUnit;
class ShowStar;
struct activitystage_ITEM;
struct activitystage_s_ITEM;

class ActivityStageUI final : public View {
public:
    static constexpr const char* UIName = "ActivityStageUI";

    static void Describe(Class<ActivityStageUI>& c);

    void RefreshPageView();
    void OnClickActivityStageItemCB(int index);
    void ShowBattlePreview(int index);
    void CloseBattlePreview();
    void OnClickBattleBtn();
    void OnClickSweepAwayBtn();
    void RefreshChallengeTimes();
    void OnMoneyChange(const Ref<money::SC_Money_Item>& item);
    Task<> Return();

    Ref<Node> stageItemsRoot;
    Ref<Node> topMoneyRoot;
    Ref<Node> playerRoot;
    Ref<Label> PlayerNameText;
    Ref<Label> PlayerDialogText;
    Ref<Label> curCount;
    Ref<Label> maxCount;
    /// One of the two shows: the list, or the stage chosen.
    Ref<Node> listViewRoot;
    Ref<Node> battlePreviewRoot;
    /// The chapter's name, and the stage's once one has been shown.
    Ref<Label> nameText;
    Ref<Label> teamBattleValueText;
    Ref<Label> adviceBttleValueText;
    Ref<Label> limitMsgText;
    Ref<Node> startRoot;
    Ref<Node> rewardRoot;
    Ref<Node> sweepBtnGo;
    Ref<ShowStar> ShowStarRoot;
    Ref<Label> spText;

    Ref<activitystage_ITEM> config;
    Ref<activitystage_s_ITEM> configS;
    Ref<ActivityStageActivity> curActivity;
    /// -1 while the list shows.
    int curIndex = -1;
    Ref<ActivityStageUnit> curConfigUnit;

protected:
    void CreateImp() override;
    void CreateImp(const Value& val) override { View::CreateImp(val); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPress();
    void ShowConditions();
};

} // namespace game::activity_stage
