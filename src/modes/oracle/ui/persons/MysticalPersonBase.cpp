/*
 * Runs the conversation with a person of the board from table rows: the constructor looks the rows
 * up once, and the talks and menus read them afterwards. A menu choice travels by its id to
 * SelectOptionA, B or C, which derived classes may override. The base versions of B and C play a
 * talk and hang the departure on its end, so the window is not closed before the talk is over.
 * Position and type are read from the current oracleMapGrid, which UpdateOracleMapGrid can replace
 * in mid-conversation.
 */
#include "modes/oracle/ui/persons/MysticalPersonBase.h"

#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::oracle {

using OracleEnum::MysticalPersonType;
using talk::ITalkSelectCommonUI;
using talk::ITalkUILogic;
using talk::TalkOptionUIData;

namespace {

// Puts the arguments into the placeholders of a menu text. The strings are first copied into a
// FormatArg list, the form that SafeFormatList takes.
std::string Filled(const std::string& format, const MysticalOptionArgs& args) {
    const std::vector<FormatArg> list(args.begin(), args.end());
    return StringExt::SafeFormatList(format, list);
}

} // namespace

// The initializer list sets oracleMapGrid before the body runs, which type() relies on, since it
// reads the kind through that grid. Rows that cannot be found are logged and stay null; the
// methods below test for null instead of failing.
MysticalPersonBase::MysticalPersonBase(Ref<OracleMapGrid> grid) : oracleMapGrid(std::move(grid)) {
    talkLogic = GetPlayerLogic<talk::ITalkLogic>();
    const MysticalPersonType kind = type();
    OracleMysteriousManItem = Oracle_mysterious_man_Table::singleton()->GetItemByMysteriousManType(kind);
    if (!OracleMysteriousManItem) {
        MyLog::LogError("MysticalPersonBase MysticalPersonBase OracleMysteriousManItem==null, MysticalPersonType:{0}",
                        kind);
        // Without the person's own row there are no option ids to follow, so the four option rows
        // stay null too.
        return;
    }
    // One option id leads to two rows: OracleOptionItem holds the talks that follow a choice,
    // OracleOptionSItem the menu texts. They are looked up separately, so one may be present
    // without the other. An id of 0 or below means no first option, and nothing is logged for it.
    const int first = OracleMysteriousManItem->first_option_id;
    if (first > 0) {
        OracleOptionItem = Oracle_option_item_Table::Find(first);
        if (!OracleOptionItem)
            MyLog::LogError(
                "MysticalPersonBase MysticalPersonBase OracleOptionItem==null, MysticalPersonType:{0}, option_id:{1}",
                kind, first);
        OracleOptionSItem = Oracle_option_s_item_Table::Find(first);
        if (!OracleOptionSItem)
            MyLog::LogError(
                "MysticalPersonBase MysticalPersonBase OracleOptionSItem==null, MysticalPersonType:{0}, option_id:{1}",
                kind, first);
    }
    // The id of the menu shown on a further round. Values below 1 are skipped without a log,
    // because -1 is a legal setting that CreateAgainOption handles.
    const int again = OracleMysteriousManItem->ag_option_id;
    if (again >= 1) {
        AgainOracleOptionItem = Oracle_option_item_Table::Find(again);
        if (!AgainOracleOptionItem)
            MyLog::LogError(
                "MysticalPersonBase MysticalPersonBase AgainOracleOptionItem==null, MysticalPersonType:{0}, "
                "option_id:{1}",
                kind, again);
        AgainOracleOptionSItem = Oracle_option_s_item_Table::Find(again);
        if (!AgainOracleOptionSItem)
            MyLog::LogError(
                "MysticalPersonBase MysticalPersonBase AgainOracleOptionSItem==null, MysticalPersonType:{0}, "
                "option_id:{1}",
                kind, again);
    }
}

Ref<MysticalData> MysticalPersonBase::person() const {
    return oracleMapGrid ? As<MysticalData>(oracleMapGrid->gridData) : nullptr;
}

// Gives None when there is no grid or no person data on it. The kind is not cached, so it follows
// the grid set last.
MysticalPersonType MysticalPersonBase::type() const {
    const Ref<MysticalData> data = person();
    return data ? data->type : MysticalPersonType::None;
}

void MysticalPersonBase::CreateBg(const Ref<Node>& parent, const Ref<ResourceSet>& resources) {
    if (!parent) {
        MyLog::LogError("MysticalPersonBase CreateBg parent == null");
        return;
    }
    // talkLogic builds the background from the id of the opening talk, so a person without a row
    // gets no background.
    if (OracleMysteriousManItem)
        talkLogic->CreateTalkBGCommonUI(OracleMysteriousManItem->opening_talk, resources, parent);
}

// Talks

Ref<ITalkUILogic> MysticalPersonBase::ShowTalk(int talkID, Action<> end) {
    // The callback is copied here rather than moved, because the branch below still has to run it
    // when no talk comes back.
    const Ref<ITalkUILogic> talk = talkLogic->ShowTalk(talkID, end);
    if (!talk) {
        // No such talk: what was to follow it goes on at once, so that the person is not left without a way on.
        Invoke(end);
        return nullptr;
    }
    // Reached with a non-null talk only; TalkAddEvend uses it without a test of its own.
    TalkAddEvend(talk);
    return talk;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowStartTalk(Action<> end) {
    return OracleMysteriousManItem ? ShowTalk(OracleMysteriousManItem->opening_talk, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowFareWellTalk(Action<> end) {
    return OracleMysteriousManItem ? ShowTalk(OracleMysteriousManItem->farewell_talk, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowAgainTalk(Action<> end) {
    return OracleMysteriousManItem ? ShowTalk(OracleMysteriousManItem->again_talk, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowResult1Talk(Action<> end) {
    return OracleMysteriousManItem ? ShowTalk(OracleMysteriousManItem->result_talk1, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowResult2Talk(Action<> end) {
    return OracleMysteriousManItem ? ShowTalk(OracleMysteriousManItem->result_talk2, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowOptionATalk(Action<> end) {
    return OracleOptionItem ? ShowTalk(OracleOptionItem->jump_talk_id1, std::move(end)) : nullptr;
}

Ref<ITalkUILogic> MysticalPersonBase::ShowOptionBTalk(Action<> end) {
    return OracleOptionItem ? ShowTalk(OracleOptionItem->jump_talk_id2, std::move(end)) : nullptr;
}

// Hooks ShowTalkMsg to the talk's messages and remembers its window. The reference is weak, so
// this object does not keep a closed talk window alive, and a later talk replaces the earlier one.
void MysticalPersonBase::TalkAddEvend(const Ref<ITalkUILogic>& talk) {
    talk->OnMsgIDTalk.Add<&MysticalPersonBase::ShowTalkMsg>(this);
    if (const Ref<View> window = As<View>(talk))
        talkUI = window;
}

// Hands the current talk window to autoplay on a message. The message id is not used. A window
// that is gone or has no node ends the call quietly.
void MysticalPersonBase::ShowTalkMsg(int) {
    const Ref<View> window = talkUI.Lock();
    if (!window || !window->node())
        return;
    InvokeAutoPlay(window->node());
}

// Menus

Ref<TalkOptionUIData> MysticalPersonBase::Option(int id, std::string content, bool grey) {
    const auto option = New<TalkOptionUIData>();
    option->id = id;
    option->content = std::move(content);
    option->isGray = grey;
    return option;
}

Task<> MysticalPersonBase::CreateOption(bool isAutoClose, MysticalOptionArgs args) {
    co_await ShowFirstMenu(isAutoClose, std::move(args), false, true);
}

// An ag_option_id of -1 means that the further round reuses the first menu. The call goes through
// the virtual CreateOption, so a derived class that overrides it gets its own menu here as well.
Task<> MysticalPersonBase::CreateAgainOption(bool isAutoClose, MysticalOptionArgs args) {
    if (OracleMysteriousManItem && OracleMysteriousManItem->ag_option_id == -1) {
        co_await CreateOption(isAutoClose, std::move(args));
        co_return;
    }
    co_await ShowAgainMenu(isAutoClose, std::move(args), false);
}

// Builds the first menu once its window has been created. The arguments are taken by value because
// the coroutine suspends before it uses them, and references could be dangling by then.
Task<> MysticalPersonBase::ShowFirstMenu(bool isAutoClose, MysticalOptionArgs args, bool greyFirst, bool offerFirst) {
    const Ref<ITalkSelectCommonUI> menu = co_await talkLogic->CreateTalkSelectCommonUIAsync();
    if (!menu)
        co_return;
    // If the same menu object comes back for a second round, the old handler must go first, or one
    // choice would be carried out twice.
    menu->OnSelect.RemoveAll(this);
    menu->OnSelect.Add<&MysticalPersonBase::OnSelectFirst>(this);
    List<Ref<TalkOptionUIData>> options;
    if (OracleOptionSItem) {
        // Leaving out the first entry does not renumber the others: with offerFirst false the menu
        // holds ids 2 and 3, and OnSelectFirst still sends them to B and C. The arguments go into
        // title1 alone.
        if (offerFirst)
            options.Add(Option(1, Filled(OracleOptionSItem->title1, args), greyFirst));
        options.Add(Option(2, OracleOptionSItem->title2));
        options.Add(Option(3, OracleOptionSItem->title3));
    }
    menu->ShowOptions(options, isAutoClose);
}

// Works as ShowFirstMenu does, but with the texts of the again row, two entries at most, and
// OnSelectAgain as the handler.
Task<> MysticalPersonBase::ShowAgainMenu(bool isAutoClose, MysticalOptionArgs args, bool greyFirst) {
    const Ref<ITalkSelectCommonUI> menu = co_await talkLogic->CreateTalkSelectCommonUIAsync();
    if (!menu)
        co_return;
    menu->OnSelect.RemoveAll(this);
    menu->OnSelect.Add<&MysticalPersonBase::OnSelectAgain>(this);
    List<Ref<TalkOptionUIData>> options;
    if (AgainOracleOptionSItem) {
        options.Add(Option(1, Filled(AgainOracleOptionSItem->title1, args), greyFirst));
        options.Add(Option(2, AgainOracleOptionSItem->title2));
    }
    menu->ShowOptions(options, isAutoClose);
}

void MysticalPersonBase::OnSelectFirst(int id) {
    if (id == 1)
        SelectOptionA();
    else if (id == 2)
        SelectOptionB();
    else if (id == 3)
        SelectOptionC();
}

// Id 2 means something else here than in the first menu: there it leads to SelectOptionB, here to
// SelectOptionC. A menu must therefore be wired to the handler that matches its entries.
void MysticalPersonBase::OnSelectAgain(int id) {
    if (id == 1)
        SelectOptionA();
    else if (id == 2)
        SelectOptionC();
}

void MysticalPersonBase::SelectOptionB() {
    ShowOptionBTalk(Bind<&MysticalPersonBase::LeaveTemporarily>(this));
}

// Plays the same talk as SelectOptionB; the difference lies in what follows it, Leave here and
// LeaveTemporarily there.
void MysticalPersonBase::SelectOptionC() {
    ShowOptionBTalk(Bind<&MysticalPersonBase::Leave>(this));
}

// Leaving

void MysticalPersonBase::Leave() {
    // The window is not closed here. The static close function goes along as a callback, and as it
    // is static it does not depend on this object still existing.
    GetPlayerLogic<IOracleLogic>()->MysticalLeave(pos(), type(), &MysticalPersonBase::CloseMysticalPersonUI);
}

// Needs no callback, unlike Leave: the logic is told and the window closes in the same call.
void MysticalPersonBase::LeaveTemporarily() {
    GetPlayerLogic<IOracleLogic>()->MysticalLeaveTemporarily();
    CloseMysticalPersonUI();
}

void MysticalPersonBase::CloseMysticalPersonUI() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(MysticalPersonName);
}

} // namespace game::oracle
