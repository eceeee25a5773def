// The right half of the pre-battle window: the enemy's heroes, or the stage's waves side by side on a strip of which
// one panel is in view, with their buttons and the swipe between them.

#include "battle/replay/api/BattleHooks.h"
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "framework/log/MyLog.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/input/MoveEventNode.h"

#include <cmath>

namespace game::team {

namespace {

// One panel for the PVP team or one for each wave; each has to carry a PreviewWarEnemyTeam.
constexpr const char* PanelPath = "UI/Team/PreviewWarEnemyTeam";

// Adds up every wave, not just the one in view; empty slots count as nothing.
int64_t CombatPowerOf(const List<Wave>& waves) {
    int64_t total = 0;
    for (const Wave& wave : waves)
        for (const Ref<replay::BattleMsgData>& monster : wave)
            if (monster)
                total += monster->m_combatPower;
    return total;
}

/// A real end of a touch, as opposed to one that simply vanished.
bool HasData(const PointerEvent& event) {
    // A single filled field is enough. Without this check a vanished touch would end at position
    // 0: after a start at x = 300 that gives -300, which would turn to the next wave.
    return event.camera || event.pressCamera || event.hit || event.pressHit || event.position != Vector2{};
}

} // namespace

void PreviewWarUI::UpdateDefensersRoles() {
    const auto addPanel = [this]() -> Ref<PreviewWarEnemyTeam> {
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(PanelPath, MonstersTeamRoot);
        if (!made) {
            MyLog::LogError("UI/Team/PreviewWarEnemyTeam is null");
            return nullptr;
        }
        const Ref<PreviewWarEnemyTeam> panel = made->Get<PreviewWarEnemyTeam>();
        if (!panel)
            MyLog::LogError("UI/Team/PreviewWarEnemyTeam not have component:PreviewWarEnemyTeam");
        return panel;
    };
    if (IsPvpKind()) {
        if (MonstersTeamRoot) {
            const Ref<PreviewWarEnemyTeam> panel = addPanel();
            // A panel that cannot be made ends the method before the total is written.
            if (!panel)
                return;
            panel->InitPvP(logic->defenserTeam, logic->IsShowHp);
        }
        UpdateDefenserTeamDataMsg(-1);
        return;
    }
    if (MonstersTeamRoot)
        for (int w = 0; w < _monstersList.Count(); ++w) {
            const Ref<PreviewWarEnemyTeam> panel = addPanel();
            if (!panel)
                return;
            // All three are -1 when the logic sets no shown value, and the rows then show their
            // own combat power.
            const List<int> shown{GetTeamBvShow(w, 0), GetTeamBvShow(w, 1), GetTeamBvShow(w, 2)};
            panel->InitPvE(_monstersList[w], logic->monsterProps, logic->IsShowHp, shown);
            // The width of the first panel becomes the length of one step of the strip, unless a
            // width was already set.
            if (EnemyTeamWidth == 0)
                EnemyTeamWidth = panel->node()->size().x;
        }
    // An offset of 0 leaves the strip in place but writes the total. It still counts as a move, so
    // ShowBoshu ignores presses until that tween ends.
    ShowMonsers(0, 0);
}

void PreviewWarUI::UpdateDefenserTeamDataMsg(int boShu) {
    int64_t total = 0;
    // Only -1 makes a difference. Any other number gives the same total for the whole stage: the
    // logic's shown value if set, otherwise the power of all waves.
    if (boShu == -1) {
        for (const Ref<hero::HeroBattleDataExt>& hero : logic->defenserTeam)
            if (hero)
                total += hero->battleValue;
    } else if (logic->showBattleValue != 0) {
        total = static_cast<int64_t>(logic->showBattleValue);
    } else {
        total = CombatPowerOf(_monstersList);
    }
    SetText(defenser_BV_Sum, total);
}

int PreviewWarUI::GetTeamBvShow(int group, int index) const {
    if (!logic || logic->showBattleValue <= 0 || _monstersList.IsEmpty() || group < 0 || group >= _monstersList.Count())
        return -1;
    const Wave& wave = _monstersList[group];
    int64_t row = 0;
    // Row 1 covers slots 1, 4 and 7; slots beyond the wave's end are left out.
    for (const int slot : {index, index + 3, index + 6})
        if (slot >= 0 && slot < wave.Count() && wave[slot])
            row += wave[slot]->m_combatPower;
    const int64_t total = CombatPowerOf(_monstersList);
    // Guards the division below when no monster has any combat power.
    if (total == 0)
        return 0;
    // Cut off, not rounded: with a shown value of 1000, a row of 250 out of 600 gets 416. The rows
    // can therefore add up to a little less than the shown value.
    return static_cast<int>(std::trunc(static_cast<double>(row) / static_cast<double>(total) * logic->showBattleValue));
}

void PreviewWarUI::ShowMonsers(int index, int offsetBoShu) {
    if (index < 0 || index >= _monstersList.Count())
        return;
    UpdateDefenserTeamDataMsg(index);
    if (!MonstersTeamRoot)
        return;
    isTeamMoveIng = true;
    const Vector3 from = MonstersTeamRoot->localPosition();
    // Relative to where the strip is now, so a call in mid-move would leave it between two panels;
    // ShowBoshu refuses those. With a width of 400, going from wave 0 to wave 2 has offset -2 and
    // moves the strip 800 to the left.
    const Vector3 to{from.x + EnemyTeamWidth * static_cast<float>(offsetBoShu), from.y, 0};
    UITween::MoveInLocal(MonstersTeamRoot, from, to, static_cast<float>(EnemyTeamMoveTime),
                         Bind(this, [this] { isTeamMoveIng = false; }));
}

void PreviewWarUI::ShowBoshu(int boshu) {
    if (isTeamMoveIng || boshu < 0 || boshu >= _monstersList.Count())
        return;
    if (BoShuBtnMgr)
        BoShuBtnMgr->UpdateBoShu(boshu);
    // The old index is needed for the offset: a later wave gives a negative one, an earlier wave a
    // positive one.
    const int previous = std::exchange(monsterBoShu, boshu);
    ShowMonsers(boshu, previous - boshu);
}

void PreviewWarUI::LastBoMonster() {
    if (monsterBoShu > 0)
        ShowBoshu(monsterBoShu - 1);
}

void PreviewWarUI::NextBoMonster() {
    // On the last wave this passes an index equal to the count, which ShowBoshu turns down.
    if (monsterBoShu < _monstersList.Count())
        ShowBoshu(monsterBoShu + 1);
}

void PreviewWarUI::OnSwipeStart(const PointerEvent& event) {
    swipeStartX = event.position.x;
}

void PreviewWarUI::OnSwipeEnd(const PointerEvent& event) {
    if (!HasData(event) || !logic)
        return;
    // A swipe to the right goes back a wave, one to the left goes on, and a touch without sideways
    // movement does nothing.
    const float dx = event.position.x - swipeStartX;
    if (dx > 0)
        LastBoMonster();
    else if (dx < 0)
        NextBoMonster();
}

} // namespace game::team
