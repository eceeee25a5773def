#pragma once

#include "battle/team/api/BattlePreviewLogic.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game {
class Image;
class Label;
} // namespace game

namespace game::replay {
struct BattleMsgData;
}

namespace game::team {

using Wave = List<Ref<replay::BattleMsgData>>;

/// One row of an enemy panel: the heads of its front, middle and back slot, the not-in-formation marks, the row's
/// battle value and, for monsters, the defence type of the front one.
class PreviewWarEnemyTeamItem final : public UIItemWidget {
public:
    static void Describe(Class<PreviewWarEnemyTeamItem>& c);

    /// Front, middle and back: three entries, some of them empty.
    void Init_PVP(const HeroBattleDataExts& heros, bool isShowHP);
    /// `showFlagBV` 0 or more is shown in place of the row's combat power.
    void Init_PVE(const Wave& monsters, bool isShowHp, const HeroProValues& monsterProps, int showFlagBV);
    void ClearRoot();
    /// 1 physical, 2 magic.
    void ShowDefenseType(int type);
    void HideDefenseType();

private:
    Ref<Label> battleValue;
    List<Ref<Node>> weiShangZhentxt;
    List<Ref<Node>> defenserRoles;
    Ref<Image> DefenserType;
};

/// The enemy's nine slots as three rows: a PVP team, or one wave of a stage.
class PreviewWarEnemyTeam final : public UIItemWidget {
public:
    static void Describe(Class<PreviewWarEnemyTeam>& c);

    /// Nothing without exactly nine entries.
    void InitPvP(const HeroBattleDataExts& defenserTeam, bool isShowHp);
    /// Nothing for a wave of fewer than nine slots. Without `showFlagBV` the rows show their own combat power.
    void InitPvE(const Wave& _monsters, const HeroProValues& monsterProps, bool isShowHp,
                 const std::optional<List<int>>& showFlagBV);

private:
    Ref<PreviewWarEnemyTeamItem> AddRow();

    Ref<Node> monstersTeamItemRoot;
};

/// The buttons of a stage's waves, the one in view highlighted. Hidden for a stage of one wave.
class PreviewWarBoShuBtnsUI final : public UIItemWidget {
public:
    static void Describe(Class<PreviewWarBoShuBtnsUI>& c);

    void InitBoShu(int count);
    void UpdateBoShu(int boshu);
    void InitAllBtns();
    void Show();
    void Hide();

private:
    List<Ref<Node>> BoShuBtns;
    List<Ref<Image>> BoShuCountImgs;
    List<Ref<Node>> lights;
};

/// Defence type of a monster row: physical (1) unless its magic defence factor is the larger; also without a row.
int DefenceTypeOf(int monsterID);

} // namespace game::team
