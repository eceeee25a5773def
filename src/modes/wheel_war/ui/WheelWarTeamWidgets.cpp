/*
 * Works out the bonus rates shown beside the line-up and runs the timed tip over a hero. The rates
 * come from the wheel war team, the current run's record of used heroes and the difficulty row,
 * and are computed afresh on each refresh.
 */
#include "modes/wheel_war/ui/WheelWarTeamWidgets.h"

#include "battle/team/api/ITeamLogic.h"
#include "heroes/hero/api/IHero.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "shell/player/Player.h"

namespace game::wheel_war {
namespace {

constexpr int SpRateText = 200314;
constexpr int FirstRateText = 200315;

} // namespace

void WheelWarTeamLeftTopWidget::Describe(Class<WheelWarTeamLeftTopWidget>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarTeamLeftTopWidget::spTxt>();
    c.Field<&WheelWarTeamLeftTopWidget::firstBattleTxt>();
}

void WheelWarTeamLeftTopWidget::Refresh(int difficultyId) {
    const Ref<WheelDifficultyItem> row = WheelDifficulty_Table::Find(difficultyId);
    if (!row) {
        MyLog::LogError("WheelWarTeamLeftTopWidget Refresh difficultyId={0} WheelDifficulty_Table==null", difficultyId);
        return;
    }
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::WheelWar);
    if (!team)
        return;
    const Ref<WheelWarInfo> run = GetPlayerLogic<IWheelWarClientLogic>()->PublicData()->curWheelWar;
    const Ref<WheelWarPublicClientPlugin> plugin = WheelWarPublicClientPlugin::singleton();
    int sp = 0, first = 0;
    // A hero can count for both bonuses. The special one needs an id in the period's list that the
    // run hasn't used as special yet; the first-battle one needs an id that hasn't fought in this
    // run. Without a run nothing counts as used. Null entries and those with a default guid are
    // passed over.
    for (const Ref<hero::IHero>& hero : team->Heros()) {
        if (!hero || hero->guid() == Guid())
            continue;
        const int id = hero->resID();
        if (plugin && plugin->heroSpList.Contains(id) && !(run && run->usedSpHeroList.Contains(id)))
            ++sp;
        if (!(run && run->joinBattleHeroList.Contains(id)))
            ++first;
    }
    // The factors are fractions per hero, shown as percentages: a spFac of 0.05 with two counted
    // heroes gives 0.05 * 2 * 100 = 10.
    SetText(spTxt, ClientText(SpRateText, row->spFac * static_cast<float>(sp) * 100));
    SetText(firstBattleTxt, ClientText(FirstRateText, row->firstFac * static_cast<float>(first) * 100));
}

void WheelWarTeamFloatTip::Describe(Class<WheelWarTeamFloatTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarTeamFloatTip::spObj>();
    c.Field<&WheelWarTeamFloatTip::firstObj>();
    c.Field<&WheelWarTeamFloatTip::time>();
}

void WheelWarTeamFloatTip::SetData(bool showSp, bool showFirst) {
    SetActive(spObj, showSp);
    SetActive(firstObj, showFirst);
    StartRoutine(RemoveLater());
}

Routine WheelWarTeamFloatTip::RemoveLater() {
    co_await Seconds(time);
    // The tip can be destroyed by other means during the wait, and must not be destroyed twice.
    if (!IsDestroyed())
        Destroy();
}

} // namespace game::wheel_war
