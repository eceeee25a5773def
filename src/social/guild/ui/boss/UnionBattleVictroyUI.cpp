/*
 * Shows the total damage from before a guild-boss battle, then replaces it with the total after it
 * and runs the bar between the two. Both totals come from the data the window was opened with, and
 * a DamageBar does the level arithmetic.
 */
#include "social/guild/ui/boss/UnionBattleVictroyUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/boss/BossWidgets.h"
#include "ui/widgets/text/MillionText.h"

namespace game::guild {
namespace {

std::string Million(double value) {
    return MillionText::GetMillionValue(static_cast<int64_t>(value));
}

} // namespace

void UnionBattleVictroyUI::Describe(Class<UnionBattleVictroyUI>& c) {
    c.Base<View>();
    c.Field<&UnionBattleVictroyUI::damageTxt>();
    c.Field<&UnionBattleVictroyUI::SumDamageSlider>();
    c.Field<&UnionBattleVictroyUI::levelProcess>();
    c.Field<&UnionBattleVictroyUI::sliderSpeed>();
    c.Method<&UnionBattleVictroyUI::Close>();
}

void UnionBattleVictroyUI::CreateImp() {
    uiData = Data<UnionPersonBattleUIData>();
    if (!uiData)
        uiData = New<UnionPersonBattleUIData>();
    SetText(damageTxt, Million(uiData->oriSumDamage));
    SetDamageSlider(uiData->oriSumDamage);
}

Task<> UnionBattleVictroyUI::SetDamageSlider(double damage) {
    const auto bar = New<DamageBar>(SumDamageSlider, levelProcess);
    // Without a reward row for the old total, the text stays at that total and nothing runs.
    // Without an after-battle record, the end equals the start.
    if (!bar->Show(damage))
        co_return;
    const double after = uiData->afterBattleBoss ? uiData->afterBattleBoss->GetSumDamage() : damage;
    SetText(damageTxt, Million(after));
    // The window can be closed during this wait, so the bar is started only after the check.
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (!IsDestroyed())
        bar->RunTo(after, sliderSpeed, {});
}

void UnionBattleVictroyUI::Close() {
    View::Close();
    GetPlayerLogic<replay::IBattleClientLogic>()->OverBattleScene();
}

} // namespace game::guild
