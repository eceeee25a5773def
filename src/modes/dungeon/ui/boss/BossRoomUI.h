#pragma once

// The boss room of the room being edited (DiXiaChengLogic::EditRoomID): the models of the current wave's boss team,
// the stage's written advice, and the boss panel in which the room's heroes swap places; its fight button asks
// before the fight.

#include "base/List.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::money {
class ITopMoneyTitle;
}

namespace game::dungeon {

/// "BossRoomMain".
class BossRoomMainUI final : public View {
public:
    static constexpr int TitleText = 584;

    static void Describe(Class<BossRoomMainUI>& c);

    /// Opens "ChallengeBossConfirm".
    void OnClickFight();

private:
    void CreateImp() override;

    Ref<money::ITopMoneyTitle> title;
};

/// The first formation of the edited room's current boss, one model per formation slot.
class BossTeamUI final : public UIItemWidget {
public:
    static void Describe(Class<BossTeamUI>& c);

    void PlaceMonster();

    List<Ref<Node>> monsterSlotArray;
    float model_3D_scale = 1.5f;

private:
    void OnStart() override;
};

/// The stage's name and its advice for the boss; it fills itself when it first shows.
class BossBattleAdviceUI final : public UIItemWidget {
public:
    static void Describe(Class<BossBattleAdviceUI>& c);

    void ShowBattleAdvice();
    void GuanBi();

    Ref<Label> ChapterName;
    Ref<Label> StageName;
    Ref<Label> BossAdvice;

private:
    void OnStart() override;
};

} // namespace game::dungeon
