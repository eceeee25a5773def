/*
 * Asks the battle logic to play the battle back, or opens the statistics window and fills it with
 * the record held by the battle's sequencer.
 */
#include "battle/results/BattleResultBtnUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/replay/api/Windows.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::results {

void BattleResultBtnUI::Describe(Class<BattleResultBtnUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&BattleResultBtnUI::BackPlay>();
    c.Method<&BattleResultBtnUI::ShowData>();
}

void BattleResultBtnUI::BackPlay() {
    GetPlayerLogic<replay::IBattleClientLogic>()->BackPlay();
}

void BattleResultBtnUI::ShowData() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (!ui)
        return;
    // The window opens asynchronously, so the field and its sequencer are looked up when the view
    // arrives, not when the button is pressed. Without a field, a sequencer or a view of the right
    // kind, no data is handed over.
    ui->OpenAsync(replay::BattleStaticsUIName, {}, [](const Ref<View>& view) {
        const Ref<replay::IBattleStaticsUI> statics = As<replay::IBattleStaticsUI>(view);
        const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
        const Ref<replay::IRoundSequencer> rounds = field ? field->sequencer() : nullptr;
        if (statics && rounds)
            statics->SetData(rounds->ServerPlaceFightData());
    });
}

} // namespace game::results
