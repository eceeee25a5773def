/*
 * Runs one weapon offer from opening talk to closing talk. Start registers the object with
 * IOracleLogic and copies the run's weapon list, OpenChooseUI hands that list to the choice
 * window, and InvokeEnd raises End once the closing talk is over.
 */
#include "modes/oracle/ui/main/GoddessUI.h"

#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "shell/player/Player.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::oracle {

namespace {

/// Plays the talk, or ends at once when there is none to play.
void PlayTalk(int talk, Action<> then) {
    // When ShowTalk reports false, the continuation is called here, so the offer still goes on.
    if (!GetPlayerLogic<talk::ITalkLogic>()->ShowTalk(talk, then))
        then();
}

} // namespace

void GoddessUI::Start(int start, int end, bool free) {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    logic->goddessUI = Ref<GoddessUI>(this);
    starTalk = start;
    endTalk = end;
    const Ref<FightDataTemp> run = logic->serverFightData();
    // Without a run or its magicalWeapon the offer opens with an empty list.
    weaponList = run && run->magicalWeapon ? run->magicalWeapon->goddessRandomWeaponList : List<int>();
    isFree = free;
    if (starTalk == -1) {
        OpenChooseUI();
        return;
    }
    PlayTalk(starTalk, Bind(this, [this] { OpenChooseUI(); }));
}

Task<> GoddessUI::OpenChooseUI() {
    const Ref<GoddessUI> self(this);
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(OracleWeaponChooseName);
    if (const auto choose = view ? view->node()->Get<IOracleWeaponChoose>() : nullptr)
        choose->Init(self->weaponList, self->isFree);
}

void GoddessUI::InvokeEnd() {
    const Ref<GoddessUI> self(this);
    // Unregisters only itself, so another GoddessUI registered since then stays in place.
    if (const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>(); logic->goddessUI.Lock() == self)
        logic->goddessUI = nullptr;
    if (isFree)
        UIMgr::singleton()->Close(OracleWeaponChooseName);
    if (endTalk == -1) {
        End.Raise();
        return;
    }
    PlayTalk(endTalk, Bind(this, [this] { End.Raise(); }));
}

} // namespace game::oracle
