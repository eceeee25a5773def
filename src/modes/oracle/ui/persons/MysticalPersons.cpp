// What each kind of mystical person offers, and what its choices start.

#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "modes/oracle/OraclePreviewLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/persons/MysticalPersonBase.h"
#include "shell/player/Player.h"
#include "social/talk/api/ITalkLogic.h"
#include "social/talk/api/Windows.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

using talk::ITalkSelectCommonUI;
using talk::TalkOptionUIData;

namespace {

// Text id of the box that SelectOptionB opens to have the curse confirmed.
constexpr int CurseBox = 830;
constexpr int DivinerWorking = 1457;

/// The first menu argument read as a count; none counts as some.
bool FirstArgIsZero(const MysticalOptionArgs& args) {
    // The comparison is with the exact text "0", so an empty argument or "00" also counts as some.
    // The index is read only after the emptiness test.
    return !args.IsEmpty() && args[0] == "0";
}

// Gives false as well when there is no UIMgr at all, so callers can treat that like a closed
// window.
bool IsOpenWindow(const char* name) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    return ui && ui->FindLive(name);
}

// The run can be null, and both callers here test it before use.
Ref<FightDataTemp> Run() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

} // namespace

// A fight

void MysticalPersonChallenge::SelectOptionA() {
    // The preview is handed over as the talk's callback instead of being opened by the tap itself.
    ShowOptionATalk(Bind<&MysticalPersonChallenge::OpenPreview>(this));
}

// The stage comes from the person's own data; without that data no preview is built.
void MysticalPersonChallenge::OpenPreview() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<MysticalData> data = person();
    if (!data)
        return;
    const Ref<team::ITeamLogic> teams = GetPlayerLogic<team::ITeamLogic>();
    const auto preview =
        New<OraclePreviewLogic>(Values::Get().teamMapType, data->stageID, true, team::HeroProValues{}, false);
    // These fields are filled before OpenBattlePreview receives the object, so the view is opened
    // with the team's properties and the person's cell already in place.
    preview->myPros = logic->GetTeamProps();
    preview->isMystical = true;
    preview->challengeGridPos = pos();
    if (const Ref<team::IBattlePreviewView> view = teams->OpenBattlePreview(preview))
        view->HideReturnBtn();
}

// The cacodemon

Task<> MysticalPersonCacodemon::CreateOption(bool isAutoClose, MysticalOptionArgs) {
    // The menu is reused only while its view still has a node and UIMgr still lists the window as
    // live. Otherwise a new one is awaited and OnSelect is bound to it. Binding inside this branch
    // keeps a reused menu from calling OnSelectOption twice for one tap.
    const Ref<View> kept = As<View>(talkSelectCommonUI);
    if (!kept || !kept->node() || !IsOpenWindow(talk::TalkSelectCommonUIName)) {
        const Ref<ITalkSelectCommonUI> menu = co_await talkLogic->CreateTalkSelectCommonUIAsync();
        if (!menu)
            co_return;
        talkSelectCommonUI = menu;
        menu->OnSelect.Add<&MysticalPersonCacodemon::OnSelectOption>(this);
    }
    // An entry with a count of zero does not count as a held item. With {7: 0, 9: 2} holdsItem
    // becomes true; with {7: 0}, an empty dictionary or no run it stays false, and option 1 is
    // built with true as its last argument.
    bool holdsItem = false;
    if (const Ref<FightDataTemp> run = Run())
        for (const auto& [id, count] : run->getItemDic)
            holdsItem = holdsItem || count > 0;
    List<Ref<TalkOptionUIData>> options;
    if (OracleOptionSItem) {
        options.Add(Option(1, OracleOptionSItem->title1, !holdsItem));
        options.Add(Option(2, OracleOptionSItem->title2));
    }
    talkSelectCommonUI->ShowOptions(options, isAutoClose);
}

// The ids are the ones CreateOption gives its two options; whatever is not 1 is taken as the
// second.
void MysticalPersonCacodemon::OnSelectOption(int id) {
    if (id == 1)
        SelectOptionA();
    else
        SelectOptionB();
}

void MysticalPersonCacodemon::SelectOptionA() {
    // The menu stays over the talk, which it lets the taps through to, so that the talk can be read or skipped; it
    // closes once the gift is sent. A second tap of the gift starts the talk again, and the gift still goes once.
    if (talkSelectCommonUI)
        talkSelectCommonUI->SetTouchesThrough(true);
    ShowOptionATalk(Bind(this, [this] {
        GetPlayerLogic<IOracleLogic>()->MysticalGiveItem(pos());
        CloseMenu();
    }));
}

// The curse needs a confirmation first: an answer other than eEventOK leaves the menu as it was.
// After OK the request waits in the talk's callback, while CloseMenu runs as soon as the talk has
// been started.
void MysticalPersonCacodemon::SelectOptionB() {
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(CurseBox, true);
    if (!box)
        return;
    box->MessageBoxEvent.Add(this, [this](eEvent answer) {
        if (answer != eEvent::eEventOK)
            return;
        ShowOptionBTalk(Bind(this, [this] {
            GetPlayerLogic<IOracleLogic>()->MysticalCurseLeave(pos(), type(),
                                                               &MysticalPersonBase::CloseMysticalPersonUI);
        }));
        CloseMenu();
    });
}

// The reference is kept after closing. CreateOption therefore can't rely on it being non-null and
// checks the node and the live window too.
void MysticalPersonCacodemon::CloseMenu() {
    if (talkSelectCommonUI)
        talkSelectCommonUI->Close();
}

// A failed result ends the meeting through Leave. A successful one is only passed on to the
// event's listener, which shows it.
void MysticalPersonCacodemon::SelectOptionAResult(const MysticalPersonInteractResult& result) {
    if (!result.isSuccess)
        Leave();
    else
        Invoke(ShowInteractResultUIEvent, result);
}

// The merchant

Task<> MysticalPersonMerchant::CreateOption(bool isAutoClose, MysticalOptionArgs args) {
    // A person without data has no trades left. Otherwise TradeOffered weighs the trades already
    // made against the configured limit, and the answer goes to the menu as its last argument.
    const Ref<MysticalData> data = person();
    const bool tradesLeft = data && TradeOffered(data->transactionCount, Values::Get().BuyLimitCount);
    co_await ShowFirstMenu(isAutoClose, std::move(args), false, tradesLeft);
}

void MysticalPersonMerchant::SelectOptionA() {
    // The request is sent from the talk's callback, and pos() is read at that moment, not when the
    // option is tapped.
    ShowOptionATalk(Bind(this, [this] { GetPlayerLogic<IOracleLogic>()->MysticalTransaction(pos()); }));
}

void MysticalPersonMerchant::SelectOptionAResult(const MysticalPersonInteractResult& result) {
    if (!result.isSuccess)
        Leave();
    else
        Invoke(ShowInteractResultUIEvent, result);
}

// The diviner

Task<> MysticalPersonDiviner::CreateOption(bool isAutoClose, MysticalOptionArgs args) {
    // The argument is read before args is moved into the menu call; inside that call the order of
    // evaluation would not be guaranteed.
    const bool grey = FirstArgIsZero(args);
    co_await ShowFirstMenu(isAutoClose, std::move(args), grey, true);
}

// An ag_option_id of -1 means there is no separate menu for another divination, so the first menu
// is shown again. A missing table row does not take this path and goes on to ShowAgainMenu.
Task<> MysticalPersonDiviner::CreateAgainOption(bool isAutoClose, MysticalOptionArgs args) {
    if (OracleMysteriousManItem && OracleMysteriousManItem->ag_option_id == -1) {
        co_await CreateOption(isAutoClose, std::move(args));
        co_return;
    }
    const bool grey = FirstArgIsZero(args);
    co_await ShowAgainMenu(isAutoClose, std::move(args), grey);
}

void MysticalPersonDiviner::SelectOptionA() {
    ShowOptionATalk(Bind<&MysticalPersonDiviner::Divine>(this));
}

// Whether a divination is possible is tested here, when the talk's callback runs, against the
// run's current state. If a piece of that state is missing or DivinationOffered refuses, nothing
// is sent and the person leaves.
void MysticalPersonDiviner::Divine() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = Run();
    bool canDiv = false;
    if (run && run->curPos) {
        Ref<BaseScene> scene;
        Ref<OracleMapGrid> grid;
        // TryGetOracleMapGrid fills grid, so gridData is read only when the lookup succeeded. The
        // layer is the player's current one, while the position is the person's.
        const Ref<MysticalData> data =
            run->TryGetOracleMapGrid(run->curPos->layer, pos(), grid) ? As<MysticalData>(grid->gridData) : nullptr;
        // The order of the tests matters: the lookup fills scene before logicScene is read, and
        // data is known to be non-null before divCount is used.
        canDiv = run->TryGetSceneByLayer(run->curPos->layer, scene) && scene->logicScene && data &&
                 DivinationOffered(scene->allGridDic, data->divCount);
    }
    if (canDiv && logic) {
        logic->MysticalDiv(pos());
        return;
    }
    Leave();
    MyLog::Log("OracleMysticalPersonMessageBox OnClickSureBtn IsCanDiv:false");
}

void MysticalPersonDiviner::SelectOptionAResult(const MysticalPersonInteractResult& result) {
    if (!result.isSuccess) {
        Leave();
        return;
    }
    // The result is captured by copy because the callback can run after the caller's reference has
    // gone. The reward is thus raised from the progress callback, whose int argument is not
    // needed.
    if (ShowInteractingEvent)
        ShowInteractingEvent(ClientText(DivinerWorking),
                             Bind(this, [this, result](int) { Invoke(ShowInteractResultUIEvent, result); }));
}

} // namespace game::oracle
