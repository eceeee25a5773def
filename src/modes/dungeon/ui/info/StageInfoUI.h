#pragma once

// What the dungeon tells about a stage and its bosses: the stage's window with its battle values, the waves' drops, the
// boss rewards and the waves' achievements, each of which can be taken once; and the boss's window with its enemy
// formations page by page, lane by lane, with their total battle value. None of them sends more than the take.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/List.h"
#include "battle/replay/api/BattleHooks.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class GridLayout;
class Image;
class Label;
class PageList;
class SizeFitter;
} // namespace game

namespace game::dungeon {

class DiXiaChengAchievementUI;

/// "DiXiaChengLevelMsg".
class DiXiaChengLevelMsgUI final : public View {
public:
    static void Describe(Class<DiXiaChengLevelMsgUI>& c);

    Task<> ShowReward();
    void ShowBattleValueMsg(int stageID);
    void OnClickCloseBtn() { Close(); }
    void Hide() override;

    Ref<Node> Area;
    Ref<Label> LevelName;
    Ref<Label> RequireBattleValueTxt;
    Ref<Label> AdviceBattleValueTxt;
    Ref<Node> OffLineRewardRoot;
    Ref<Node> BossRewardRoot;
    Ref<DiXiaChengAchievementUI> achievementUI;
    Ref<SizeFitter> contentSizeFilter;
    Ref<Image> stageIcon;
    int stageID = 0;

private:
    void CreateImp() override;
    void CreateImp(const Value& val) override;
    void OnStart() override;
};

/// The achievements of a stage, one item per wave.
class DiXiaChengAchievementUI final : public UIItemWidget {
public:
    static void Describe(Class<DiXiaChengAchievementUI>& c);

    static constexpr const char* ItemPath = "UI/DiXiaCheng/AchievementItemUI";

    void InitAndShow(int id);
    void RefreshPage();

    Ref<Node> achievementsRoot;
    int stageID = 0;
};

/// A wave's achievement: its goal, its reward, the boss's head, and the take button or the taken mark.
class AchievementItemUI final : public UIItemWidget {
public:
    static void Describe(Class<AchievementItemUI>& c);

    void Init(int stage, int boss);
    void RefreshRewardState();
    void HideAllTag();
    void OnClickHeadIcon();
    Task<> OnClickFatchReward();

    Ref<Node> headRoot;
    Ref<Label> descText;
    Ref<Node> rewardRoot;
    Ref<Node> alreadyFatchItem;
    Ref<AButton> fatchBtnItem;
    int stageID = 0;
    int bossIndex = 0;

protected:
    void OnCreate() override;
};

class BossPageButton final : public UIItemWidget {
public:
    static void Describe(Class<BossPageButton>& c);

    void Init(int page, Action<int> callback);
    void OnClick();
    void SetSelect(bool select);
    bool select() const { return isSelect; }

    Ref<Label> numberTxt;
    Ref<Node> highLight;
    Action<int> clickCB;
    int index = 0;
    bool isSelect = false;
};

using Formation = List<Ref<replay::BattleMsgData>>;

/// "DiXiaChengBossInfoUI": the formations of a battle stage.
class DiaXiaChengBossInfoUI final : public View {
public:
    static void Describe(Class<DiaXiaChengBossInfoUI>& c);

    static constexpr const char* FormationPath = "UI/DiXiaCheng/EnemysInfoUI";
    static constexpr const char* ButtonPath = "UI/DiXiaCheng/BossPageButton";

    void RefreshPage();
    void RefreshBattleValue(int index);
    void OnChlickPageBtn(int index);
    void OnClickBackGround() { Close(); }
    const Dict<int, Ref<BossPageButton>>& Buttons() const { return buttons; }

    Ref<PageList> enemyPageList;
    Ref<GridLayout> layout;
    Ref<Label> totalBattleValueText;
    Ref<Node> pageButtonRoot;
    int stageID = 0;
    List<Formation> monsters;
    bool hasMonsters = false;

private:
    void CreateImp(const Value& val) override;
    void DestroyImp() override;

    Dict<int, Ref<BossPageButton>> buttons;
    Ref<BossPageButton> currentButton;
};

/// One formation: a group for each of the three lanes.
class EnemiesInfoUI final : public UIItemWidget {
public:
    static void Describe(Class<EnemiesInfoUI>& c);

    static constexpr const char* GroupPath = "UI/DiXiaCheng/EnemyGroupItemUI";

    void InitPvE(const Formation& formation, const Dict<Guid, Dict<battle::ProType, double>>* monsterProps,
                 bool isShowHp);

    Ref<Node> monstersTeamItemRoot;
};

/// A lane of three slots: the monsters' heads, the empty slots marked, the lane's value and the front's defence.
class EnemyGroupUI final : public UIItemWidget {
public:
    static void Describe(Class<EnemyGroupUI>& c);

    void Init_PVE(const Formation& group, bool isShowHp, const Dict<Guid, Dict<battle::ProType, double>>* monsterProps);
    void ClearRoot();
    void ShowDefenseType(int type);
    void HideDefenseType();

    Ref<Label> battleValue;
    List<Ref<Node>> weiShangZhentxt;
    List<Ref<Node>> defenserRoles;
    Ref<Image> DefenserType;
};

} // namespace game::dungeon
