#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "records/dungeon/RoomData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::dungeon {

/// The stage panel of the room editor: the stage's name, the room's battle value, the player's and the least that
/// the stage asks for, green once it is reached.
class StageMsgInTeam_DiXiaCheng final : public UIItemWidget {
public:
    static void Describe(Class<StageMsgInTeam_DiXiaCheng>& c);

    void UpdateBattleValue();
    void CheckStageMsg();

    Ref<Label> stageName;
    Ref<Label> sumBattleValue;
    Ref<Label> adviceBattleValue;
    Ref<Label> nowBattleValue;
    int pos = -1;
    int mAdviceBattleValue = 0;

private:
    void OnStart() override;
};

/// The room panel of the boss's pre-battle window: the stage, the room's and the player's battle values and the
/// players' heads.
class TeamEditRoomInfoUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamEditRoomInfoUI>& c);

    static constexpr int RobotTip = 519;

    void Init(Guid challengeRoomID);
    void UpdateBattleValue(double sumBV);

    Ref<Label> stageName;
    Ref<Label> sumBattleValueText;
    Ref<Label> adviceBattleValueText;
    Ref<Label> nowBattleValueText;
    List<Ref<Node>> playerHeadRoots;
    double otherBV = 0;
    int adviceBattleValue = 0;
    int pos = 0;
    Ref<RoomData> refRoom;

private:
    void ShowOwn(double own);
};

/// The colours of a battle value below and at or above what the stage asks for.
constexpr Color BattleValueLow{255 / 255.f, 102 / 255.f, 102 / 255.f, 1};
constexpr Color BattleValueMet{79 / 255.f, 255 / 255.f, 195 / 255.f, 1};

} // namespace game::dungeon
