// Calls that the server answers without a value, as one whose handler failed does, through the whole client. Each row
// takes the player to where the request is made, has the stand-in answer its methods without a value, makes the
// request as the player does, and then finds that nothing a reply would have done has happened: no tip but those the
// row names, the texts at the row's path as they were, every count of the ledger as it was, and what the row keeps.
//
// A feature adds its rows as a function of its own and one INSTANTIATE line, beside the others:
//
//     std::vector<FailedCall> MailRows() { // the mail's, shortened
//         return {{.name = "DeleteRead",
//                  .failing = {&mail::IMailServer::DeleteAlreadyRead},
//                  .reach = OpenMail,
//                  .send = [](T& t) { t.Tap("MailUI/DeleteRead"); },
//                  .watched = "MailUI"}};
//     }
//     INSTANTIATE_TEST_SUITE_P(Mail, FailedCallsTest, testing::ValuesIn(MailRows()), FailedCall::Name);

#include "base/Format.h"
#include "battle/team/api/Windows.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/input/Autopilot.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/grow_up/ui/HeroInfoGrowUp.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingDetail.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/combination/RuneCombinationUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "modes/dungeon/BossPreviewLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/room/RoomDialogs.h"
#include "modes/main_line/api/Windows.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/weapons/OracleWeaponChoose.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "modes/tower/BabelLogic.h"
#include "modes/tower/api/Windows.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/TowerRankingUI.h"
#include "records/dungeon/Remote.h"
#include "records/friends/Remote.h"
#include "records/guild/Remote.h"
#include "records/hero/HeroPercentPros.h"
#include "records/hero/Remote.h"
#include "records/login/LoginData.h"
#include "records/mail/Remote.h"
#include "records/main_line/Remote.h"
#include "records/oracle/Remote.h"
#include "records/player/Remote.h"
#include "records/rift/Remote.h"
#include "records/tower/Remote.h"
#include "records/weapon/Remote.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "social/friends/FriendLogic.h"
#include "social/friends/api/Windows.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "social/mail/MailLogic.h"
#include "social/mail/MailMgr.h"
#include "social/mail/ui/MailUI.h"
#include "social/talk/api/Windows.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/social/support/PlayersMenu.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace game {

class FailedCallsTest;

/// One request of the player's whose answer brings no value.
struct FailedCall {
    using Step = std::function<void(FailedCallsTest&)>;

    /// The row's name in the test's name: letters and digits.
    std::string name;
    /// The methods that the stand-in answers without a value from the moment before `send`; each must be called.
    std::vector<const MethodBase*> failing;
    /// The stand-in's state before the game is entered.
    Step arrange;
    /// From the hub to the place where the player makes the request.
    Step reach;
    /// What the player does to make it.
    Step send;
    /// A path whose shown texts stay as they were; none when empty.
    std::string watched;
    /// Records what else must not change, and gives the check that it has not.
    std::function<std::function<void()>(FailedCallsTest&)> keeps;
    /// The tips that a failure does show, in order; a failure shows none unless its rule names one.
    std::vector<std::string> tips;
    /// The error line that the failure writes, if its rule gives one.
    std::string logError;

    static std::string Name(const testing::TestParamInfo<FailedCall>& info) { return info.param.name; }
    friend void PrintTo(const FailedCall& row, std::ostream* out) { *out << row.name; }
};

class FailedCallsTest : public GameTest, public testing::WithParamInterface<FailedCall> {
public:
    using GameTest::clock;
    using GameTest::gate;
    using GameTest::IsShown;
    using GameTest::log;
    using GameTest::NodeAt;
    using GameTest::Open;
    using GameTest::server;
    using GameTest::Settle;
    using GameTest::StartClient;
    using GameTest::Step;
    using GameTest::StepSeconds;
    using GameTest::StepUntil;
    using GameTest::Tap;
    using GameTest::TextOf;
    using GameTest::TextsOf;

    /// Taps a part of a row, and lets the tap take effect.
    void TapIn(const Ref<Node>& row, std::string_view part) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(row->FindBelow(part)).value());
        Settle();
    }
    /// The shown row at the path whose label of that part says that text: a cell of a recycled list, or a node.
    static Ref<Node> RowOf(std::string_view path, const std::string& text, std::string_view part = "name") {
        if (const Ref<ALoopList> list = IsShown(path) ? At<ALoopList>(path) : nullptr) {
            for (const Ref<Node>& cell : list->node()->children())
                if (cell->active() && TextIn(cell, part) == text)
                    return cell;
        }
        for (const Ref<Node>& row : autopilot::FindAll(path))
            if (TextIn(row, part) == text)
                return row;
        throw Error(ErrorKind::MissingKey, "no row of " + text);
    }
    /// Opens the window by tapping there, and lets it fill.
    void OpenBy(std::string_view path, const std::string& window) {
        Tap(path);
        StepUntil([&] { return IsOpen(window); });
        Settle();
        Step(3);
    }
    void TapMenu(const std::string& entry) {
        if (TapPlayersMenu(*this, entry))
            Settle();
    }
    using GameTest::At;
    static void Fill(std::string_view path, const std::string& text) { At<InputField>(path)->SetText(text); }
};

namespace {

/// The tips that show now and did not show before.
std::vector<std::string> NewTips(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    std::vector<std::string> added;
    std::vector<std::string> old = before;
    for (const std::string& tip : now)
        if (const auto seen = std::ranges::find(old, tip); seen != old.end())
            old.erase(seen);
        else
            added.push_back(tip);
    return added;
}

TEST_P(FailedCallsTest, ChangesNothingThatAReplyWouldChange) {
    const FailedCall& row = GetParam();
    if (row.arrange)
        row.arrange(*this);
    EnterGame();
    if (row.reach)
        row.reach(*this);
    // Past a pass of the red dots, which count once a second, and past what that pass asked of the server, so that
    // the tips, texts and counts read below are the settled ones.
    Settle();
    StepSeconds(1.2);
    Settle();

    for (const MethodBase* method : row.failing)
        gate.AnswerWithoutValue(*method);
    std::vector<int> sent;
    for (const MethodBase* method : row.failing)
        sent.push_back(gate.CountOf(*method));
    const std::vector<std::string> tips = Tips();
    const std::vector<std::string> watched = row.watched.empty() ? std::vector<std::string>{} : TextsOf(row.watched);
    const std::function<void()> kept = row.keeps ? row.keeps(*this) : nullptr;
    Ledger ledger(*this);

    row.send(*this);
    Settle();
    Step(3);

    for (size_t n = 0; n < row.failing.size(); ++n)
        EXPECT_GT(gate.CountOf(*row.failing[n]), sent[n]) << "not sent: " << row.failing[n]->name;
    EXPECT_THAT(NewTips(tips, Tips()), testing::ElementsAreArray(row.tips));
    if (!row.watched.empty())
        EXPECT_THAT(TextsOf(row.watched), testing::ElementsAreArray(watched))
            << "at " << row.watched << ", before: " << testing::PrintToString(watched);
    if (kept)
        kept();
    ledger.ExpectChanged();
    if (!row.logError.empty())
        log.ExpectError(row.logError);
}

} // namespace

// The guild: the stand-in's guild centre and game server answer a request of the guild's windows without a value.
namespace guild {
namespace {

using P = EMemberPosition;
using T = FailedCallsTest;

Ref<standin::GuildAnswers> Guilds(T& t) {
    return t.server.Get<standin::GuildAnswers>();
}
Ref<UnionClientLogic> Logic() {
    return UnionClientLogic::singleton();
}
Guid GuidOf(T& t, const std::string& name) {
    return Guilds(t)->Player(name)->guid;
}
/// The player in SilverOaks, with Aster, Briar (vice-chairman), Cobalt (elite) and Dune (member).
FailedCall::Step InOaks(P position) {
    return [position](T& t) {
        if (position == P::Chairman)
            Guilds(t)->SetPosition(GuidOf(t, "Aster"), P::Member);
        Guilds(t)->JoinAtStart("SilverOaks", position);
    };
}
void OpenGuild(T& t) {
    t.OpenBy("MainUI/Guild", UnionMainUIName);
}
/// The card menu of the member row of that name, and its entry.
FailedCall::Step FromCard(std::string member, std::string entry) {
    return [member, entry](T& t) {
        t.TapIn(T::RowOf("info/members", member), "imgPhoto");
        t.Step(2);
        t.TapMenu(entry);
        t.Step(2);
    };
}
/// Then OK on the question that it asks.
FailedCall::Step Confirmed(FailedCall::Step send) {
    return [send](T& t) {
        send(t);
        t.Tap("MessageBox/OK");
        t.Step(3);
    };
}
/// Every member of the client's copy of the guild, with his position.
std::vector<std::string> Roster() {
    std::vector<std::string> roster;
    if (Logic()->selfUnion)
        for (const Ref<UnionMember>& member : Logic()->GetUnionMemberList())
            roster.push_back(Format("{0} {1}", member->plyGuid(), static_cast<int>(member->position())));
    return roster;
}
std::function<std::function<void()>(T&)> KeepsRoster() {
    return [](T&) -> std::function<void()> {
        return [before = Roster()] { EXPECT_THAT(Roster(), testing::ElementsAreArray(before)) << "the roster"; };
    };
}
/// A row of the recycled list or the nodes at the path, tapped at that part.
FailedCall::Step TapRow(std::string path, std::string text, std::string button, std::string part = "name") {
    return [=](T& t) { t.TapIn(T::RowOf(path, text, part), button); };
}
FailedCall::Step Then(FailedCall::Step first, FailedCall::Step second) {
    return [first, second](T& t) {
        first(t);
        t.Settle();
        second(t);
    };
}
FailedCall::Step Opening(std::string path, std::string window) {
    return [path, window](T& t) { t.OpenBy(path, window); };
}
FailedCall::Step Tapping(std::string path) {
    return [path](T& t) {
        t.Tap(path);
        t.Step(2);
    };
}
FailedCall::Step Filling(std::string path, std::string text) {
    return [path, text](T&) { T::Fill(path, text); };
}
/// The player has so many diamonds, none of them bought.
FailedCall::Step WithDiamonds(int64_t count, FailedCall::Step then = {}) {
    return [count, then](T& t) {
        using Currency = standin::MoneyAnswers::Currency;
        const auto money = t.server.Get<standin::MoneyAnswers>();
        money->Add(Currency::RechargeYB, -money->Record(Currency::RechargeYB)->count);
        money->Add(Currency::SystemYB, count - money->Record(Currency::SystemYB)->count);
        if (then)
            then(t);
    };
}
/// Fern applies to SilverOaks.
FailedCall::Step WithApplicant(FailedCall::Step then) {
    return [then](T& t) {
        then(t);
        const auto entry =
            Guilds(t)->applicants.GetOrAdd(Guilds(t)->Guild("SilverOaks")->guid).Add(New<PlayerApplyData>());
        entry->applyPlyNetID = Guilds(t)->Player("Fern")->netID();
        entry->applyTime = t.clock.LocalNow();
    };
}
void OpenApplicants(T& t) {
    OpenGuild(t);
    t.OpenBy("info/ApplyListBtn", ApplyJoinUnionUIName);
}
void OpenSettings(T& t) {
    OpenGuild(t);
    t.OpenBy("info/ModifyUnionBtn", UnionInfoChangeUIName);
}
void OpenInvitations(T& t) {
    OpenGuild(t);
    t.OpenBy("UnionUI/Invitations", InviteJoinUnionUIName);
}
void OpenRanking(T& t) {
    OpenGuild(t);
    t.Tap("UnionUI/tabs/Tab1");
    t.Settle();
    t.Step(5);
}
/// The second guild of the ranking, whose details the panel does not show yet.
void PickSecondGuild(T& t) {
    const std::vector<std::string> names = T::TextsOf("ranking/list/name");
    ASSERT_GE(names.size(), 2u);
    t.TapIn(T::RowOf("ranking/list", names[1]), "row");
}
/// Keeps: what the function reads, and that the window is open or not.
template <class Read>
std::function<std::function<void()>(T&)> Keeps(Read read) {
    return [read](T&) -> std::function<void()> { return [read, before = read()] { EXPECT_EQ(read(), before); }; };
}
std::function<std::function<void()>(T&)> KeepsOpen(std::string window, bool open = true) {
    return [window, open](T&) -> std::function<void()> {
        return [window, open] { EXPECT_EQ(T::IsOpen(window), open) << window; };
    };
}
std::function<std::function<void()>(T&)> And(std::function<std::function<void()>(T&)> a,
                                             std::function<std::function<void()>(T&)> b) {
    return [a, b](T& t) -> std::function<void()> {
        return [ka = a(t), kb = b(t)] {
            ka();
            kb();
        };
    };
}
bool InGuild() {
    return Logic()->selfUnion != nullptr;
}
std::string Notice() {
    return Logic()->selfUnion->notice;
}
int RuleAndLevel() {
    return static_cast<int>(Logic()->selfUnion->approveType) * 1000 + Logic()->selfUnion->applyNeedLevel();
}
std::string GuildName() {
    return Logic()->selfUnion->name();
}
/// The rows that a list binds, and the mark that it is empty.
std::function<std::function<void()>(T&)> BindsNoRow(std::string list, std::string empty, bool emptyShown) {
    return [=](T&) -> std::function<void()> {
        return [=] {
            int bound = 0;
            if (T::IsShown(list))
                for (const Ref<Node>& cell : T::At<ALoopList>(list)->node()->children())
                    bound += cell->active() ? 1 : 0;
            EXPECT_EQ(bound, 0) << list;
            EXPECT_EQ(T::IsShown(empty), emptyShown) << empty;
        };
    };
}
/// The window does not ask for its applicants again, as it does after an answer that changed them.
std::function<void()> KeepsApplicantsUnasked(T& t) {
    return [&t, before = t.gate.CountOf(IUnionCenter::GetApplyDatas)] {
        EXPECT_EQ(t.gate.CountOf(IUnionCenter::GetApplyDatas), before) << "the applicants were asked for again";
    };
}
std::vector<int> InvitationStates() {
    std::vector<int> states;
    for (const Ref<InviteUnionInfo>& info : Logic()->GetAllInviteInfos())
        states.push_back(static_cast<int>(info->state));
    return states;
}

/// A card of that player of no guild on the main window's pages, whose menu offers the invitation.
void CardOfHeath(T& t) {
    OpenGuild(t);
    const Ref<Node> slot = Node::Create("Heath", t.NodeAt("UnionUI/pages"));
    slot->SetSize({88, 88});
    profile::PlayerUserClientPlugin::CreatePlayerUserUI(slot, Guilds(t)->Player("Heath"),
                                                        profile::PlayerUserUIFlag_All);
    t.Step(2);
}
void InviteHeath(T& t) {
    t.Tap("pages/Heath/imgPhoto");
    t.TapMenu("Invite to guild");
}

std::vector<FailedCall> GuildRows() {
    return {
        {.name = "Promote",
         .failing = {&IUnionCenter::OperMemberPositionUp},
         .arrange = InOaks(P::ViceChairman),
         .reach = OpenGuild,
         .send = FromCard("Dune", "Promote"),
         .watched = "info",
         .keeps = KeepsRoster()},
        {.name = "Demote",
         .failing = {&IUnionCenter::OperMemberPositionDown},
         .arrange = InOaks(P::ViceChairman),
         .reach = OpenGuild,
         .send = FromCard("Cobalt", "Demote"),
         .watched = "info",
         .keeps = KeepsRoster()},
        // The chairman stays the chairman, with his buttons.
        {.name = "HandOver",
         .failing = {&IUnionCenter::TransferChairmanToMember},
         .arrange = InOaks(P::Chairman),
         .reach = OpenGuild,
         .send = Confirmed(FromCard("Briar", "Make leader")),
         .watched = "info",
         .keeps = KeepsRoster()},
        {.name = "Kick",
         .failing = {&IUnionCenter::KickOutMember},
         .arrange = InOaks(P::ViceChairman),
         .reach = OpenGuild,
         .send = FromCard("Dune", "Remove from guild"),
         .watched = "info",
         .keeps = KeepsRoster()},
        {.name = "Invite",
         .failing = {&IUnionCenter::InvitePlayerToJoinUnion},
         .arrange = InOaks(P::ViceChairman),
         .reach = CardOfHeath,
         .send = InviteHeath,
         .watched = "info",
         .keeps = KeepsRoster()},
        // A member refreshes the list after a change: the rows stay as they were.
        {.name = "MemberStates",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .arrange = InOaks(P::ViceChairman),
         .reach = OpenGuild,
         .send =
             [](T& t) {
                 const auto joined = New<UnionDataChangeBase>();
                 joined->dataType = EUnionChangeDataType::OtherPlayerJoinUnion;
                 joined->operPlyNetID = Guilds(t)->Player("Fern")->netID();
                 t.gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(joined));
             },
         .watched = "info/members"},

        {.name = "Apply",
         .failing = {&IUnionServer::ApplyToJoinUnion},
         .reach = OpenGuild,
         .send = TapRow("search/list", "EmberWatch", "Apply"),
         .watched = "UnionUI",
         .keeps = Keeps(InGuild)},
        // No window of no guild opens.
        {.name = "Details",
         .failing = {&IUnionCenter::GetUnionDetailData},
         .reach = OpenGuild,
         .send = TapRow("search/list", "SilverOaks", "Details"),
         .watched = "UnionUI",
         .keeps = KeepsOpen(LookUnionInfoUIName, false)},
        {.name = "Recommended",
         .failing = {&IUnionCenter::GetRecommandUnionList},
         .reach = OpenGuild,
         .send = Tapping("search/Another"),
         .watched = "search"},
        {.name = "Search",
         .failing = {&IUnionCenter::SearchUnion},
         .reach = OpenGuild,
         .send = Then(Filling("search/searchText", "Oaks"), Tapping("search/Search")),
         .watched = "search/list",
         .keeps = Keeps([] { return T::IsShown("search/empty"); })},
        // The founding window stays open, and nothing is paid.
        {.name = "Found",
         .failing = {&IUnionServer::CreateUnion},
         .arrange = WithDiamonds(1000),
         .reach = Then(OpenGuild, Opening("search/Found", CreateUnionUIName)),
         .send = Then(Filling("CreateUnionUI/name", "Lanterns"), Tapping("CreateUnionUI/Found")),
         .watched = "UnionUI",
         .keeps = And(Keeps(InGuild), KeepsOpen(CreateUnionUIName))},

        {.name = "AgreeInvitation",
         .failing = {&IUnionServer::AgreeInvite},
         .reach = OpenInvitations,
         .send = TapRow("InviteJoinUnionItem", "SilverOaks", "Agree", "guild"),
         .watched = "InviteJoinUnionUI",
         .keeps = And(And(Keeps(InGuild), Keeps(InvitationStates)), KeepsOpen(InviteJoinUnionUIName))},
        {.name = "RefuseInvitation",
         .failing = {&IUnionServer::RefuseInvite},
         .reach = OpenInvitations,
         .send = TapRow("InviteJoinUnionItem", "SilverOaks", "Refuse", "guild"),
         .watched = "InviteJoinUnionUI",
         .keeps = Keeps(InvitationStates)},
        // Each row still shows its guild and its buttons, with no inviter's name; the first look at the guilds has
        // brought AmberVale's.
        {.name = "Inviters",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .reach = OpenGuild,
         .send = Opening("UnionUI/Invitations", InviteJoinUnionUIName),
         .keeps = [](T&) -> std::function<void()> {
             return [] {
                 EXPECT_THAT(T::TextsOf("InviteJoinUnionItem/guild"),
                             testing::ElementsAre("AmberVale", "SilverOaks", "EmberWatch", "OldFerry"));
                 EXPECT_THAT(T::TextsOf("InviteJoinUnionItem/inviter"), testing::IsEmpty());
                 EXPECT_TRUE(T::IsShown("InviteJoinUnionItem/Agree"));
             };
         }},

        {.name = "Leave",
         .failing = {&IUnionServer::ExitUnion},
         .arrange = InOaks(P::Member),
         .reach = OpenGuild,
         .send = Then(Tapping("info/ExitUnionBtn"), Tapping("MessageBox/OK")),
         .watched = "UnionUI",
         .keeps = Keeps(InGuild)},

        // The list of applicants: none is bound, and the mark of no applicant stays for no list.
        {.name = "Applicants",
         .failing = {&IUnionCenter::GetApplyDatas},
         .arrange = WithApplicant(InOaks(P::ViceChairman)),
         .reach = OpenGuild,
         .send = Opening("info/ApplyListBtn", ApplyJoinUnionUIName),
         .keeps = BindsNoRow("ApplyJoinUnionUI/list", "ApplyJoinUnionUI/empty", true)},
        {.name = "ApplicantStates",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .arrange = WithApplicant(InOaks(P::ViceChairman)),
         .reach = OpenGuild,
         .send = Opening("info/ApplyListBtn", ApplyJoinUnionUIName),
         .keeps = BindsNoRow("ApplyJoinUnionUI/list", "ApplyJoinUnionUI/empty", false)},
        {.name = "AgreeApplicant",
         .failing = {&IUnionCenter::ApproveAgreeApplyPlayerAsync},
         .arrange = WithApplicant(InOaks(P::ViceChairman)),
         .reach = OpenApplicants,
         .send = TapRow("ApplyJoinUnionUI/list", "Fern", "Agree"),
         .watched = "ApplyJoinUnionUI",
         .keeps = And(KeepsRoster(), Keeps([] { return T::IsShown("info/members"); }))},
        {.name = "RefuseApplicant",
         .failing = {&IUnionCenter::ApproveRefuseApplyPlayer},
         .arrange = WithApplicant(InOaks(P::ViceChairman)),
         .reach = OpenApplicants,
         .send = TapRow("ApplyJoinUnionUI/list", "Fern", "Refuse"),
         .watched = "ApplyJoinUnionUI",
         .keeps = And(KeepsRoster(), KeepsApplicantsUnasked)},

        // The settings window says nothing of a change that got no answer, and stays open with it.
        {.name = "Notice",
         .failing = {&IUnionCenter::ModifyUnionNotice},
         .arrange = InOaks(P::Chairman),
         .reach = OpenSettings,
         .send = Then(Filling("UnionInfoChangeUI/notice", "Raid_at_nine"), Tapping("UnionInfoChangeUI/Save")),
         .watched = "info",
         .keeps = And(Keeps(Notice), KeepsOpen(UnionInfoChangeUIName))},
        {.name = "AdmissionRule",
         .failing = {&IUnionCenter::ModifyApproveType},
         .arrange = InOaks(P::Chairman),
         .reach = OpenSettings,
         .send = Then(Tapping("UnionInfoChangeUI/free"), Tapping("UnionInfoChangeUI/Save")),
         .watched = "info",
         .keeps = And(Keeps(RuleAndLevel), KeepsOpen(UnionInfoChangeUIName))},
        {.name = "LowestLevel",
         .failing = {&IUnionCenter::ModifyApplyNeedLevel},
         .arrange = InOaks(P::Chairman),
         .reach = OpenSettings,
         .send = Then(Tapping("UnionInfoChangeUI/Raise"), Tapping("UnionInfoChangeUI/Save")),
         .watched = "info",
         .keeps = And(Keeps(RuleAndLevel), KeepsOpen(UnionInfoChangeUIName))},
        // Nothing is paid, and the cool-down does not start.
        {.name = "Rename",
         .failing = {&IUnionServer::ModifyUnionName},
         .arrange = WithDiamonds(100, InOaks(P::Chairman)),
         .reach = OpenSettings,
         .send = Then(Filling("UnionInfoChangeUI/name", "OakHall"),
                      Then(Tapping("UnionInfoChangeUI/Rename"), Tapping("MessageBox/OK"))),
         .watched = "info",
         .keeps = And(Keeps(GuildName), Keeps([] { return Logic()->GetModifyUnionNameRemainTime() < 0; }))},
        {.name = "Contribute",
         .failing = {&IUnionServer::contribute},
         .arrange = WithDiamonds(1000, InOaks(P::ViceChairman)),
         .reach = Then(OpenGuild, Opening("UnionUI/Build", UnionContributeUIName)),
         .send = Tapping("diamonds/Contribute"),
         .watched = "UnionContributeUI",
         .keeps = KeepsOpen(UnionBuildClosingUIName, false)},

        // No fight is shown, and the boss records stay.
        {.name = "BossFight",
         .failing = {&IUnionServer::StartPersonBattleUnionBoss},
         .arrange = InOaks(P::Elite),
         .reach =
             [](T& t) {
                 OpenGuild(t);
                 t.OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
                 t.Step(10);
                 t.OpenBy("boss1/hit", team::BattlePreviewName);
                 t.Step(10);
             },
         .send =
             [](T& t) {
                 t.Tap("PreviewWarUI/FightBtn");
                 // Should the guild-boss team have room for more heroes: fight as it stands.
                 if (T::IsShown("MessageBox"))
                     t.Tap("MessageBox/Cancel");
                 t.Step(60);
             },
         .keeps = And(Keeps([] {
                          const Ref<UnionPersonBattleData> fought =
                              Logic()->selfUnion->GetMemberBattleData(Player::Me()->guid());
                          return fought ? fought->GetSumDamage() : -1.0;
                      }),
                      KeepsOpen(UnionPersonBattleBossUIName))},
        // The ranking page binds no list, and says of none that there is no guild.
        {.name = "Ranking",
         .failing = {&IUnionCenter::GetUnionRankingList},
         .reach = OpenGuild,
         .send = Tapping("UnionUI/tabs/Tab1"),
         .keeps = BindsNoRow("ranking/list", "ranking/empty", false)},
        // The panel keeps the guild it shows, chairman and notice together.
        {.name = "RankedGuild",
         .failing = {&IUnionCenter::GetUnionDetailData},
         .reach = OpenRanking,
         .send = PickSecondGuild,
         .watched = "ranking/detailPanel"},
        {.name = "RankedChairman",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .reach = OpenRanking,
         .send = PickSecondGuild,
         .watched = "ranking/detailPanel"},
    };
}
INSTANTIATE_TEST_SUITE_P(Guild, FailedCallsTest, testing::ValuesIn(GuildRows()), FailedCall::Name);

} // namespace
} // namespace guild

// The friends: the stand-in's game server answers a request of the friend window without a value.
namespace friends {
namespace {

using T = FailedCallsTest;

constexpr const char* UnknownErrorTip = "That did not work. Try again later.";
constexpr const char* NobodyFoundTip = "No player of that name was found.";

Ref<FriendLogic> Logic() {
    return FriendLogic::singleton();
}
/// The friend window on that tab; on the add-friend tab with "Gale" typed in the search field.
FailedCall::Step OnTab(std::string tab) {
    return [tab](T& t) {
        t.OpenBy("MainUI/Friends", FriendMainName);
        t.Tap(tab);
        t.Step(3);
        if (T::IsShown("searchName"))
            T::At<InputField>("searchName")->SetText("Gale");
    };
}
/// The player's relations and the day's points, and what a shown search field holds.
std::function<std::function<void()>(T&)> KeepsRelations() {
    return [](T&) -> std::function<void()> {
        const auto now = [] {
            const Ref<FriendLogic> logic = Logic();
            std::vector<int> counts{logic->myFriendCount(), logic->requestCount(), logic->blackListCount(),
                                    logic->sendDegreeAmount(), logic->fatchDegreeAmount()};
            return std::pair(counts, T::IsShown("searchName") ? T::At<InputField>("searchName")->text() : "");
        };
        return [now, before = now()] { EXPECT_EQ(now(), before) << "the relations and the search field"; };
    };
}
/// No other call of the method than the one that failed.
std::function<std::function<void()>(T&)> AsksNoMore(const MethodBase& method) {
    return [&method](T& t) -> std::function<void()> {
        const std::function<void()> relations = KeepsRelations()(t);
        return [&t, &method, relations, before = t.gate.CountOf(method)] {
            relations();
            EXPECT_EQ(t.gate.CountOf(method), before) << "asked again: " << method.name;
        };
    };
}

std::vector<FailedCall> FriendRows() {
    return {
        // The list and the name field stay as they were.
        {.name = "AnotherBatch",
         .failing = {&IFriendServer::GetRecommandPlayerList},
         .reach = OnTab("TabAdd"),
         .send = [](T& t) { t.Tap("addFriend/ChangeABatch"); },
         .watched = "addFriend",
         .keeps = KeepsRelations()},
        {.name = "Search",
         .failing = {&IFriendServerForClient::QueryPlayer},
         .reach = OnTab("TabAdd"),
         .send = [](T& t) { t.Tap("addFriend/SearchBtn"); },
         .watched = "addFriend",
         .keeps = KeepsRelations(),
         .tips = {NobodyFoundTip}},
        // The row stays, no tip shows, and no new batch is asked for.
        {.name = "AddFromTheRow",
         .failing = {&IFriendServer::RequestFriendAsync},
         .reach = OnTab("TabAdd"),
         .send = [](T& t) { t.TapIn(T::RowOf("addFriend/FriendItemUI", "Fennel"), "Add"); },
         .watched = "addFriend",
         .keeps = AsksNoMore(IFriendServer::GetRecommandPlayerList)},
        {.name = "AddAll",
         .failing = {&IFriendServer::RequestAllFriendsAsync},
         .reach = OnTab("TabAdd"),
         .send = [](T& t) { t.Tap("addFriend/AddAll"); },
         .watched = "addFriend",
         .keeps = AsksNoMore(IFriendServer::GetRecommandPlayerList),
         .tips = {UnknownErrorTip}},
        // The requests are not loaded again as if they had been answered.
        {.name = "AcceptAll",
         .failing = {&IFriendServer::PassAllRequestsAsync},
         .reach = OnTab("TabRequests"),
         .send = [](T& t) { t.Tap("requests/AgreeAll"); },
         .watched = "requests",
         .keeps = AsksNoMore(IGameServerForPublic::FindOrLoadPlayerState)},
        // Shown again, the last teams keep the count of the load before; the rows went as the load began.
        {.name = "LastTeams",
         .failing = {&IFriendServer::GetLastTeamList},
         .reach = OnTab("TabTeam"),
         .send =
             [](T& t) {
                 t.Tap("TabFriends");
                 t.Tap("TabTeam");
             },
         .watched = "lastTeamCount",
         .keeps = KeepsRelations()},
    };
}
INSTANTIATE_TEST_SUITE_P(Friends, FailedCallsTest, testing::ValuesIn(FriendRows()), FailedCall::Name);

} // namespace
} // namespace friends

// Rows of the heroes and the mail, which also keep the windows that are open.
namespace {

using T = FailedCallsTest;

/// The windows that are open and not closing, in order, but the one that shows while a call waits.
std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    for (const Ref<Window>& window : UIMgr::singleton()->windows())
        if (!window->isClosing() && window->name() != "ConnectingUI")
            names.push_back(window->name());
    return names;
}
/// The windows as they were, and the row's own check after them.
std::function<std::function<void()>(T&)> KeepsWindows(std::function<void(T&)> check = {}) {
    return [check](T& t) -> std::function<void()> {
        return [&t, check, before = OpenWindows()] {
            // What a reply would have opened has had its time to open.
            t.Step(60);
            EXPECT_THAT(OpenWindows(), testing::ElementsAreArray(before)) << "the windows";
            if (check)
                check(t);
        };
    };
}

// Heroes

constexpr int Brann = 1001, Isolt = 1002; // the stand-in's player has just got Isolt

Ref<hero::IHeroLogic> Heroes() {
    return GetPlayerLogic<hero::IHeroLogic>();
}
/// The picture of the owned hero's card in the hero list, which opens the hero's grow-up window.
std::string CardOf(int heroID) {
    const Ref<View> list = UIMgr::singleton()->FindView<View>(hero_list::HeroPersonalName);
    for (const Ref<hero_widgets::HeroCardUI>& card : list->node()->GetAllBelow<hero_widgets::HeroCardUI>())
        if (card->node()->activeInTree() && card->Hero() && card->Hero()->resID() == heroID)
            return card->mainImg->node()->Path();
    throw Error(ErrorKind::MissingKey, Format("no card of {0}", heroID));
}
Ref<grow_up::HeroGrowUpUI> GrowUp() {
    return UIMgr::singleton()->FindView<grow_up::HeroGrowUpUI>(grow_up::HeroGrowUpName);
}
Ref<grow_up::ShuXingDetail> Attributes() {
    const Ref<grow_up::HeroGrowUpUI> window = GrowUp();
    return window ? As<grow_up::ShuXingDetail>(window->Detail(hero::HeroGrowUpMenuType::ShuXing)) : nullptr;
}
constexpr int GreenBook = 3001;
/// The path of the attributes tab's cell of an exp book.
std::string ExpBookOf(int itemID) {
    for (const Ref<Node>& cell : Attributes()->GoodsContent->children())
        if (const Ref<backpack::IItemGrid> grid = cell->Get<backpack::IItemGrid>())
            if (grid->GetData() && grid->GetData()->I_templateID() == itemID)
                return cell->Path();
    throw Error(ErrorKind::MissingKey, Format("no exp book {0}", itemID));
}
Ref<weapon::RuneCombinationUI> Combination() {
    return UIMgr::singleton()->FindView<weapon::RuneCombinationUI>();
}
Ref<weapon::RuneItem> Stack(T& t) {
    return t.server.Get<standin::WeaponAnswers>()->stack;
}

std::vector<FailedCall> HeroRows() {
    // No look, no refusal: the mark stays and nothing is logged.
    const auto marked = [](T&) { EXPECT_TRUE(Heroes()->NewHeros().Contains(Isolt)) << "the new mark"; };
    return {
        // The grow-up window opens after the look.
        {.name = "LookFromTheList",
         .failing = {&hero::IHeroServer::LookCard},
         .reach = [](T& t) { t.OpenBy("Heroes", hero_list::HeroPersonalName); },
         .send = [](T& t) { t.Tap(CardOf(Isolt)); },
         .keeps = KeepsWindows(marked)},
        {.name = "LookOnPaging",
         .failing = {&hero::IHeroServer::LookCard},
         .reach =
             [](T& t) {
                 Heroes()->OpenHeroGrowUp(Brann, grow_up::HeroGrowUpInfoState::GrowUp,
                                          hero::HeroGrowUpMenuType::ZongLan, {Brann, Isolt});
                 t.StepUntil([] { return GrowUp() && GrowUp()->heroInfoGrowUp(); });
                 t.Step(60);
             },
         .send = [](T& t) { t.Tap(GrowUp()->heroInfoGrowUp()->rightBtnTrans->Path()); },
         .keeps = KeepsWindows([marked](T& t) {
             EXPECT_EQ(GrowUp()->curHeroResID(), Isolt) << "the window pages all the same";
             marked(t);
         })},
        // A fed exp book: the hero keeps the server's level and experience, and the feeding is over.
        {.name = "FeedExpBook",
         .failing = {&hero::IHeroServer::UseExpCard},
         .reach =
             [](T& t) {
                 Heroes()->OpenHeroGrowUp(Brann, grow_up::HeroGrowUpInfoState::GrowUp,
                                          hero::HeroGrowUpMenuType::ShuXing, {Brann});
                 t.StepUntil([] { return static_cast<bool>(Attributes()); });
                 t.Step(60);
             },
         .send = [](T& t) { t.Tap(ExpBookOf(GreenBook)); },
         .watched = "HeroGrowUp",
         .keeps = KeepsWindows([](T&) {
             const Ref<hero::IHero> brann = Heroes()->FindHeroByResID(Brann);
             EXPECT_EQ(brann->dbHero()->dbLevel(), 10);
             EXPECT_EQ(brann->exp(), 30);
             EXPECT_FALSE(Heroes()->IsDoingLevelUp()) << "the feeding is over";
         })},
        // The window shows no made rune and keeps its runes chosen; no gold is spent.
        {.name = "RuneCombination",
         .failing = {&weapon::IWeaponServer::RequestCombinationRune},
         .arrange =
             [](T& t) {
                 t.server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = 10000;
             },
         .reach =
             [](T& t) {
                 UIMgr::singleton()->Open(weapon::RuneCombinationUIName,
                                          Value(weapon::WeaponLogic::singleton()->GetRune(Stack(t)->UUID)));
                 t.StepUntil([] { return static_cast<bool>(Combination()); });
                 t.Step(30);
             },
         .send = [](T& t) { t.Tap("RuneCombinationUI/combine"); },
         .keeps = KeepsWindows([](T& t) {
             t.Step(120); // past the effects of a success
             EXPECT_FALSE(Combination()->sucObj->active()) << "no made rune";
             const Ref<weapon::RuneItem> chosen = Combination()->mainRuneItem->refRune();
             EXPECT_TRUE(chosen && chosen->UUID == Stack(t)->UUID) << "the runes chosen";
         })},
    };
}
INSTANTIATE_TEST_SUITE_P(Heroes, FailedCallsTest, testing::ValuesIn(HeroRows()), FailedCall::Name);

// Mail

Ref<mail::MailMgr> Mailbox() {
    return mail::MailLogic::singleton()->mailMgr;
}
/// The first mail of the list: the stand-in's unread one with rewards.
Guid FirstMail(T& t) {
    return t.server.Get<standin::MailAnswers>()->Samples()[0]->guid;
}
void OpenMail(T& t) {
    t.OpenBy("MainUI/Mail", mail::MailUI::UIName);
}

std::vector<FailedCall> MailRows() {
    return {
        // Neither read nor refused: not shown and not logged as refused.
        {.name = "Read",
         .failing = {&mail::IMailServer::ReadMail},
         .reach = OpenMail,
         .send = [](T& t) { t.Tap("MailUI/item0"); },
         .watched = "MailUI",
         .keeps = KeepsWindows([](T& t) {
             EXPECT_FALSE(t.IsShown("mailContent"));
             EXPECT_FALSE(Mailbox()->GetEmail(FirstMail(t))->has_open) << "unread";
             EXPECT_FALSE(t.log.Saw("mail read Error"));
         })},
        // The default of its answer reads as a grant.
        {.name = "FetchOne",
         .failing = {&mail::IMailServer::GetEmailReward},
         .reach =
             [](T& t) {
                 OpenMail(t);
                 t.Tap("MailUI/item0");
             },
         .send = [](T& t) { t.Tap("mailContent/Fetch"); },
         .watched = "MailUI",
         .keeps = KeepsWindows([](T& t) {
             EXPECT_FALSE(Mailbox()->isEmailHasFatchReward(FirstMail(t)));
             EXPECT_TRUE(t.IsShown("mailContent/Fetch")) << "to be fetched again";
         })},
        {.name = "DeleteRead",
         .failing = {&mail::IMailServer::DeleteAlreadyRead},
         .reach = OpenMail,
         .send = [](T& t) { t.Tap("MailUI/DeleteRead"); },
         .watched = "MailUI",
         .keeps = KeepsWindows([](T& t) {
             EXPECT_EQ(Mailbox()->GetAllEmails().Count(), t.server.Get<standin::MailAnswers>()->mails.Count());
         })},
    };
}
INSTANTIATE_TEST_SUITE_P(Mail, FailedCallsTest, testing::ValuesIn(MailRows()), FailedCall::Name);

} // namespace

// The board: the game server answers the goddess's free weapon without a value.
namespace oracle {
namespace {

using T = FailedCallsTest;

Ref<standin::OracleAnswers> Board(T& t) {
    return t.server.Get<standin::OracleAnswers>();
}
Ref<FightDataTemp> Run() {
    return OracleLogic::singleton()->serverFightData();
}
Guid FirstHero() {
    return Run()->heroProsPercent->allHeroPros.Keys()[0];
}
/// A run whose goddess offers her weapons freely after a boss, the first hero holding `held`.
FailedCall::Step FreeOffer(List<int> held) {
    return [held](T& t) {
        const Ref<FightDataTemp> run = Board(t)->NewRun(1);
        run->magicalWeapon->GoddessStart({4, 5, 6}, true);
        for (const int id : held)
            run->magicalWeapon->AddWeapon(run->heroProsPercent->allHeroPros.Keys()[0], id);
        Board(t)->db->serverFightData = run;
    };
}
/// Taps the control of that card of the window.
void TapCard(T& t, const char* window, int index, const char* control) {
    const List<Ref<OracleWeaponChooseItem>> cards =
        UIMgr::singleton()->Find(window)->view()->node()->GetAllBelow<OracleWeaponChooseItem>();
    const Ref<Node> button = cards[index]->node()->FindBelow(control);
    t.StepUntil([&] { return autopilot::TapPoint(button).has_value(); });
    t.TapAt(autopilot::TapPoint(button).value());
    t.Step(10);
}
/// Taps the head of the first hero in the window.
void TapFirstHero(T& t, const char* window) {
    for (const Ref<OracleHeroHeadItem>& head :
         UIMgr::singleton()->Find(window)->view()->node()->GetAllBelow<OracleHeroHeadItem>())
        if (head->hasHero() && head->hero->guid() == FirstHero()) {
            t.TapAt(autopilot::TapPoint(head->headRoot).value());
            t.Step(10);
            return;
        }
    throw Error(ErrorKind::MissingKey, "no head of the first hero");
}
/// Into the board, past the goddess's talk, to the heroes that may take her first weapon.
void ToTheHeroes(T& t) {
    OracleLogic::singleton()->EnterOracle(true);
    t.StepUntil([] { return T::IsShown("TalkUI/msg"); });
    t.Tap("TalkUI/Skip");
    t.StepUntil([] { return T::IsOpen(OracleWeaponChooseName) && !T::IsOpen(talk::TalkUIName); });
    t.Step(10);
    TapCard(t, OracleWeaponChooseName, 0, "Choose");
    t.StepUntil([] { return T::IsOpen(OracleWeaponUseName); });
    t.Step(10);
}
/// The first hero is full: his head asks which weapon to give up.
void ToTheReplacement(T& t) {
    ToTheHeroes(t);
    TapFirstHero(t, OracleWeaponUseName);
    t.StepUntil([] { return T::IsOpen(OracleWeaponReplaceName); });
    t.Step(10);
}
/// Every hero's weapons and the offer stay, and so do those windows.
std::function<std::function<void()>(T&)> KeepsWeapons(std::vector<const char*> windows) {
    return [windows](T&) -> std::function<void()> {
        const auto weapons = [] {
            std::vector<std::string> held{Format("free {0}, offer {1}", Run()->magicalWeapon->isFree,
                                                 Run()->magicalWeapon->goddessRandomWeaponList.Count())};
            for (const auto& [hero, ids] : Run()->magicalWeapon->magicalWeaponDic)
                held.push_back(Format("{0} holds {1}", hero, ids.Count()));
            return held;
        };
        return [weapons, windows, before = weapons()] {
            EXPECT_THAT(weapons(), testing::ElementsAreArray(before)) << "the weapons";
            for (const char* window : windows)
                EXPECT_TRUE(T::IsOpen(window)) << window;
        };
    };
}

std::vector<FailedCall> BoardRows() {
    return {
        // The hero choice has closed as the choice was sent; the offer stays for another.
        {.name = "FreeWeapon",
         .failing = {&IOracleServer::ChallengeBossChooseWeapon},
         .arrange = FreeOffer({}),
         .reach = ToTheHeroes,
         .send = [](T& t) { TapFirstHero(t, OracleWeaponUseName); },
         .keeps = KeepsWeapons({OracleWeaponChooseName})},
        {.name = "FreeWeaponInPlaceOfAHeldOne",
         .failing = {&IOracleServer::ChallengeBossChooseWeapon},
         .arrange = FreeOffer({1, 2}),
         .reach = ToTheReplacement,
         .send = [](T& t) { TapCard(t, OracleWeaponReplaceName, 0, "Replace"); },
         .watched = "OracleWeaponReplace",
         .keeps = KeepsWeapons({OracleWeaponChooseName, OracleWeaponUseName, OracleWeaponReplaceName})},
    };
}
INSTANTIATE_TEST_SUITE_P(Board, FailedCallsTest, testing::ValuesIn(BoardRows()), FailedCall::Name);

} // namespace
} // namespace oracle

// The tower: the game server does not say whether the warning of a fallen hero is put off for today.
namespace tower {
namespace {

using T = FailedCallsTest;

/// To the tower's main window, past the panel of the levels jumped.
void ToTheTower(T& t) {
    t.Tap("MainUI/Trials");
    t.StepUntil([] { return T::IsOpen("MainUI_LiLian"); });
    t.Tap("MainUI_LiLian/Tower");
    t.StepUntil([] { return T::IsOpen(BabelName); });
    t.Step(10);
    t.Tap("BabelUI/jump/Close");
    t.StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
}
/// To the battle preview of the current level, whose team has a fallen hero.
void ToThePreview(T& t) {
    ToTheTower(t);
    t.Tap("BabelUI/Fight");
    t.StepUntil([] { return T::IsOpen("BattlePreview"); });
    t.Step(10);
}
/// Without the answer nothing follows: neither a fight nor the warning, whose Continue would start one.
std::function<std::function<void()>(T&)> GoesNoFurther() {
    return [](T& t) -> std::function<void()> {
        return [&t, before = t.gate.CountOf(IBabelServer::StartBattle)] {
            EXPECT_EQ(t.gate.CountOf(IBabelServer::StartBattle), before) << "a fight started";
            EXPECT_FALSE(T::IsOpen(TowerTeamStateTiShiName));
        };
    };
}

/// The server's ranking as the window lists it, and the versions that the client holds.
std::function<std::function<void()>(T&)> KeepsRankings() {
    return [](T&) -> std::function<void()> {
        const auto held = [] {
            std::vector<std::string> rows{Format("versions {0} {1}", BabelLogic::singleton()->rankingListMgr->Version(),
                                                 BabelLogic::singleton()->rankingListMgr->Version_Zone())};
            for (const Ref<TowerRankingItemUIData>& row :
                 T::At<TowerRankingUI>("BabelUI/ranking")->mTowerRankingItemUIDataList)
                rows.push_back(row->player->player->name.str());
            return rows;
        };
        return [held, before = held()] { EXPECT_THAT(held(), testing::ElementsAreArray(before)) << "the rankings"; };
    };
}

/// The heroes' hit points in the tower and the cures used.
std::function<std::function<void()>(T&)> KeepsWounds() {
    return [](T&) -> std::function<void()> {
        const auto held = [] {
            const Ref<BabelLogic> logic = BabelLogic::singleton();
            std::vector<std::string> rows{Format("cures {0}", logic->towerData->myRankingMsg->cureCount)};
            for (const Ref<hero::IHero>& hero : logic->GetMyHeros())
                rows.push_back(Format("{0} {1}", hero->guid(), logic->herosMgr->GetHeroCurrentHp(hero->guid())));
            return rows;
        };
        return [held, before = held()] { EXPECT_THAT(held(), testing::ElementsAreArray(before)) << "the wounds"; };
    };
}

std::vector<FailedCall> TowerRows() {
    return {
        // The scout window opens without the scouting and writes no error line.
        {.name = "Scout",
         .failing = {&IBabelServer::GetScoutData},
         .reach = ToTheTower,
         .send =
             [](T& t) {
                 t.Tap("BabelUI/Scout");
                 t.StepUntil([] { return T::IsOpen(TowerScoutName); });
             },
         .keeps = [](T&) -> std::function<void()> {
             return [] { EXPECT_FALSE(BabelLogic::singleton()->scoutData) << "a scouting kept"; };
         }},
        // The fight button walks to the monster and asks for its scouting: no error line, no battle preview.
        {.name = "ScoutBeforeAFight",
         .failing = {&IBabelServer::GetScoutData},
         .reach = ToTheTower,
         .send =
             [](T& t) {
                 t.Tap("BabelUI/Fight");
                 t.StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
                 t.Step(10);
             },
         .keeps = [](T&) -> std::function<void()> {
             return [] { EXPECT_FALSE(T::IsOpen("BattlePreview")) << "a battle preview opened"; };
         }},
        // The cure window's cure, with a cure left: no tip, no error line, every hero as hurt as he was.
        {.name = "Cure",
         .failing = {&IBabelServer::CureAllHeros},
         .reach =
             [](T& t) {
                 ToTheTower(t);
                 t.Tap("BabelUI/Heal");
                 t.StepUntil([] { return T::IsOpen(BabelCureHerosName); });
                 t.Step(5);
             },
         .send = [](T& t) { t.Tap("BabelCureHerosUI/Cure"); },
         .keeps = KeepsWounds()},
        // Both tabs of this week ask again, and both keep the server's list that was shown.
        {.name = "Rankings",
         .failing = {&IBabelServer::GetRegionRankingList, &IBabelCenterRanking::GetRegionRankingList},
         .reach =
             [](T& t) {
                 ToTheTower(t);
                 t.Tap("BabelUI/Ranking");
                 t.Step(5);
             },
         .send =
             [](T& t) {
                 t.Tap("BabelUI/ZoneTab");
                 t.Step(5);
                 t.Tap("BabelUI/ServerTab");
                 t.Step(5);
             },
         .watched = "BabelUI/ranking",
         .keeps = KeepsRankings(),
         .logError = "BaabelClient Send GetRankingList result is null"},
        {.name = "WarningOfAFallenHero",
         .failing = {&IBabelServer::IsShowTipToday},
         .reach = ToThePreview,
         .send =
             [](T& t) {
                 t.Tap("PreviewWarUI/FightBtn");
                 t.Tap("MessageBox/Cancel"); // fights with the heroes there are
             },
         .keeps = GoesNoFurther()},
    };
}
INSTANTIATE_TEST_SUITE_P(Tower, FailedCallsTest, testing::ValuesIn(TowerRows()), FailedCall::Name);

} // namespace
} // namespace tower

// The main line: the game server answers the fetch of the booty without a value.
namespace main_line {
namespace {

using T = FailedCallsTest;

std::vector<FailedCall> MainLineRows() {
    return {
        {.name = "Booty",
         .failing = {&IMainLineServer::FetchReward},
         .reach =
             [](T& t) {
                 t.Open(MainLineName);
                 t.Step(2);
             },
         .send =
             [](T& t) {
                 t.Tap("MainLineUI/RewardBtn");
                 t.Settle();
                 t.Tap("MainLineUI/Collect");
             }},
    };
}
INSTANTIATE_TEST_SUITE_P(MainLine, FailedCallsTest, testing::ValuesIn(MainLineRows()), FailedCall::Name);

} // namespace
} // namespace main_line
} // namespace game

// The dungeon: the stand-in's game server answers a request of the dungeon's windows without a value.
namespace game::dungeon {
namespace {

using T = FailedCallsTest;

Ref<standin::DungeonAnswers> Rooms(T& t) {
    return t.server.Get<standin::DungeonAnswers>();
}
Ref<DiXiaChengLogic> Logic() {
    return DiXiaChengLogic::singleton();
}
template <class R>
void Finish(T& t, const Task<R>& task) {
    t.StepUntil([&] { return task.IsCompleted(); });
}
/// Room 105 on the Old Mine on hook for the player, beside Oren and Guard Bot, its first wave over.
Guid StartedRoom(T& t) {
    return Rooms(t)->started[0]->netGuid.guid;
}
void StartRoom(T& t) {
    List<Guid> heroes;
    for (const auto& [guid, hero] : t.server.Get<standin::HeroAnswers>()->heroes->allHeroData)
        heroes.Add(guid);
    Rooms(t)->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, -1);
}
Ref<ChallengeRoomData> Held(T& t) {
    return Logic()->challengeRoomsSet->GetChallengeRoomByID(StartedRoom(t));
}
Ref<DiXiaChengMainUI> OpenHub(T& t) {
    t.Open(DiXiaChengMainName);
    t.StepUntil([] { return ScreenUser::IsOpen(DiXiaChengMainName); });
    t.Settle();
    return UIMgr::singleton()->FindView<DiXiaChengMainUI>();
}
/// The boss preview of room 105, its offline reward taken.
void OpenBoss(T& t) {
    Finish(t, Logic()->C_FetchOffLineReward(StartedRoom(t)));
    Finish(t, Logic()->EnterChallengeRoom(StartedRoom(t), {}, false, true));
    t.StepUntil([] { return ScreenUser::IsOpen(team::BattlePreviewName); });
    t.Settle();
}
/// The heroes of a room's slots, in order.
std::vector<Guid> HeroesOf(const RoomData& room) {
    std::vector<Guid> heroes;
    for (const RoomData::Slot& slot : room.heroes)
        heroes.push_back(slot.hero ? slot.hero->guid() : Guid());
    return heroes;
}
std::vector<Guid> Watched() {
    std::vector<Guid> rooms;
    for (const Ref<RoomData>& room : Logic()->watchRoomsSet->WatchRooms)
        rooms.push_back(room->netGuid.guid);
    return rooms;
}

std::vector<FailedCall> DungeonRows() {
    return {
        // The stage's rooms are asked again as the figure reaches the stage: the rooms watched stay, and their rows.
        {.name = "WatchRooms",
         .failing = {&IDiXiaChengService::WatchRooms},
         .reach =
             [](T& t) {
                 OpenHub(t)->EnterStage(1);
                 t.Settle();
                 ASSERT_FALSE(Watched().empty());
             },
         .send = [](T&) { UIMgr::singleton()->FindView<DiXiaChengMainUI>()->EnterStage(1); },
         .watched = "DiXiaChengMainUI/rooms",
         .keeps = [](T& t) -> std::function<void()> {
             return [windows = KeepsWindows()(t), before = Watched()] {
                 windows();
                 EXPECT_EQ(Watched(), before) << "the rooms watched";
             };
         },
         .logError = "result is null;stageid:1"},
        // The editor stays open on the team that the room keeps, as for a refusal, and the preview is not rebuilt.
        {.name = "BossTeamChange",
         .failing = {&IDiXiaChengService::UpdateRoomHeroData},
         .arrange = StartRoom,
         .reach =
             [](T& t) {
                 OpenBoss(t);
                 t.OpenBy("PreviewWarUI/EditTeamBtn", team::TeamEditorName);
             },
         .send = [](T& t) { t.Tap("TeamEditorUI/Back"); },
         .keeps = [](T& t) -> std::function<void()> {
             return
                 [&t, windows = KeepsWindows()(t), preview = Logic()->bossPreview, before = HeroesOf(*Held(t)->room)] {
                     windows();
                     EXPECT_TRUE(Logic()->teamEditViewUI) << "the editor";
                     EXPECT_EQ(Logic()->bossPreview, preview) << "the preview";
                     EXPECT_EQ(HeroesOf(*Held(t)->room), before) << "the room's heroes";
                     EXPECT_EQ(HeroesOf(*Rooms(t)->startedRooms[StartedRoom(t)]), before) << "the server's room";
                 };
         }},
        // A friend whose state did not come has no row: with none, the list is empty, as a player's without friends.
        {.name = "InviteFromTheSeat",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .reach =
             [](T& t) {
                 OpenHub(t);
                 Logic()->NowStageID = 3;
                 Finish(t, Logic()->C_CreateRoom());
                 t.StepUntil([] { return ScreenUser::IsOpen(RoomMainUIName); });
                 t.Settle();
             },
         .send = [](T& t) { t.Tap("TeamEditor_DiXiaCheng/Seat1"); },
         .keeps = [](T&) -> std::function<void()> {
             return [] { EXPECT_FALSE(ScreenUser::IsOpen(friends::FriendInviteUIName)) << "the invite list"; };
         },
         .tips = {"There is nobody to invite."}},
        {.name = "FriendsToInvite",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .send = [](T& t) { t.Open(DiXiaChengFriendsInviteName); },
         .keeps = [](T&) -> std::function<void()> {
             return [] {
                 const auto dialog = UIMgr::singleton()->FindView<DiXiaChengFriendsInviteUI>();
                 ASSERT_TRUE(dialog);
                 EXPECT_EQ(dialog->friendsRoot->children().Count(), 0) << "the rows";
             };
         }},
        // The reward stays to be fetched, and the boss waits for it.
        {.name = "OfflineReward",
         .failing = {&IDiXiaChengService::FetchOfflineRewards},
         .arrange = StartRoom,
         .reach =
             [](T& t) {
                 OpenHub(t);
                 t.StepUntil([&t] { return t.IsShown("rewardBox"); });
             },
         .send = [](T& t) { t.Tap("rewardBox"); },
         .keeps = KeepsWindows([](T& t) {
             EXPECT_NE(Held(t)->wave->state, eChallengeState::ChallengeBoss);
             EXPECT_TRUE(!Held(t)->rewardGroupSet || Held(t)->rewardGroupSet->groups.IsEmpty()) << "no rewards";
             EXPECT_TRUE(Logic()->IsChallengeRoomCanFatchRewardOrChallengeBoss());
         })},
        // No fight is played, and the confirmation stays for another try.
        {.name = "BossFight",
         .failing = {&IDiXiaChengService::StartChallengeBoss},
         .arrange = StartRoom,
         .reach =
             [](T& t) {
                 OpenBoss(t);
                 UIMgr::singleton()->OpenAsync(BossRoomMainName);
                 t.StepUntil([] { return ScreenUser::IsOpen(BossRoomMainName); });
                 t.Settle();
                 t.OpenBy("BossRoomMain/Fight", ChallengeBossConfirmName);
             },
         .send = [](T& t) { t.Tap("BossFightConfirm/Confirm"); },
         .keeps = KeepsWindows([](T& t) {
             EXPECT_FALSE(SceneMgr::IsIn(SceneMgr::SceneType::BattleScene));
             EXPECT_EQ(Held(t)->wave->state, eChallengeState::ChallengeBoss);
         }),
         .logError = "ret is null,EditRoom:"},
    };
}
INSTANTIATE_TEST_SUITE_P(Dungeon, FailedCallsTest, testing::ValuesIn(DungeonRows()), FailedCall::Name);

} // namespace
} // namespace game::dungeon

// The rift: the stand-in's rift centre, the player's game server and the other players' answer a request of the
// rift's windows without a value.
namespace game::rift {
namespace {

using T = FailedCallsTest;

Ref<standin::RiftAnswers> Rift(T& t) {
    return t.server.Get<standin::RiftAnswers>();
}
Ref<ShiKongLieXiLogic> Logic() {
    return ShiKongLieXiLogic::singleton();
}
ObjectNetGuid Aster(T& t) {
    return t.server.Get<standin::FriendAnswers>()->NetId("Aster");
}
/// Enters the rift as the main line does, once the calendar's first tick has started its period: the map, or the room
/// of a held seat.
void EnterRift(T& t, const std::string& window) {
    t.StepSeconds(2);
    Logic()->EnterShiKongLieXi([] {});
    t.StepUntil([&] { return T::IsOpen(window); });
    t.Step(10);
}
void ToMap(T& t) {
    EnterRift(t, ShiKongLieXiName);
}
/// The room at that place of the map: 0 is the low room, 1 and 2 the small ones (Corvin holds seat 1 of the first),
/// 3 the middle one (Ysolde holds its seat 0).
FailedCall::Step ToRoom(int index) {
    return [index](T& t) {
        ToMap(t);
        t.OpenBy(Format("ShiKongLieXiUI/room{0}", index), ShiKongLieXiRoomName);
        t.Step(10);
    };
}
/// The first small room, with Aster as the helper who agreed.
void HelpedInRoom(T& t) {
    ToRoom(1)(t);
    Rift(t)->PushAgreed(Aster(t));
    t.StepUntil([] { return T::IsShown("ShiKongLieXiRoomUI/helper"); });
    t.Settle();
}
/// The player holds seat 3 of the first small room from the start.
void Holding(T& t) {
    Rift(t)->HoldAtStart(1, 3);
}
/// The same, taken an hour ago, so that an hour's income waits to be collected.
void HoldingAnHour(T& t) {
    Rift(t)->HoldAtStart(1, 3, 3600);
}
void ToHeldRoom(T& t) {
    EnterRift(t, ShiKongLieXiRoomName);
}
/// A login that listed the friends' server, whose players the invitation view shows.
void ListingLowmere(T& t) {
    t.StartClient();
    const auto login = New<LoginData_V1>();
    const auto lowmere = login->servers.Add(New<LoginServerInfo>());
    lowmere->app_id = 1;
    lowmere->sName = "Lowmere";
    lowmere->state = GameServerStateEnum::Free;
    FindSdk()->LoginModel()->OnGameLogin(login);
}
int BoxShown() {
    const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
    return box ? box->GetResID() : 0;
}
/// Those windows open, and those not.
std::function<std::function<void()>(T&)> KeepsWindows(std::vector<std::string> open, std::vector<std::string> closed) {
    return [open, closed](T&) -> std::function<void()> {
        return [open, closed] {
            for (const std::string& window : open)
                EXPECT_TRUE(T::IsOpen(window)) << window;
            for (const std::string& window : closed)
                EXPECT_FALSE(T::IsOpen(window)) << window;
        };
    };
}
/// What the rift keeps of the player: the seat, the helper, the helps given, the invitations sent, what waits to be
/// collected, and whether a seat's end waits to be seen.
std::string Kept() {
    const Ref<ShiKongLieXiData> data = Logic()->dbData;
    const Ref<RewardSet> waiting = Logic()->waitReward;
    return Format("seat {0} safe {1} helper {2} helps {3} invited {4} waiting {5} over {6}",
                  IsEmpty(data->rewardItem) ? -1 : data->rewardItem->pos,
                  IsEmpty(data->rewardItem) ? 0 : data->rewardItem->safeTime, data->helpData->helpMePly.guid,
                  data->helpData->helpCount, data->helpData->invitePlyList.Count(), waiting ? waiting->Count() : -1,
                  Logic()->OnHookOver);
}
std::function<std::function<void()>(T&)> KeepsRift(std::vector<std::string> open = {},
                                                   std::vector<std::string> closed = {}) {
    return [open, closed](T& t) -> std::function<void()> {
        return [before = Kept(), windows = KeepsWindows(open, closed)(t)] {
            EXPECT_EQ(Kept(), before);
            windows();
        };
    };
}

std::vector<FailedCall> RiftRows() {
    return {
        // The main line stays, and the rift's map does not open.
        {.name = "EnterGroup",
         .failing = {&IShiKongLieXiCenterPlayer::EnterGroup},
         .reach =
             [](T& t) {
                 t.StepSeconds(2);
                 t.Open(main_line::MainLineName);
             },
         .send = [](T& t) { t.Tap("MainLineUI/Rift"); },
         .keeps = KeepsRift({main_line::MainLineName}, {ShiKongLieXiName, ShiKongLieXiRoomName}),
         .logError = "进入mapid:0时空裂隙失败"},
        {.name = "EnterRoom",
         .failing = {&IShiKongLieXiCenterPlayer::EnterRoom},
         .reach = ToMap,
         .send = [](T& t) { t.Tap("ShiKongLieXiUI/room1"); },
         .watched = "ShiKongLieXiUI",
         .keeps = KeepsRift({ShiKongLieXiName}, {ShiKongLieXiRoomName})},
        {.name = "EnterLowRoom",
         .failing = {&IShiKongLieXiCenterPlayer::EnterSimpleRoom},
         .reach = ToMap,
         .send = [](T& t) { t.Tap("ShiKongLieXiUI/room0"); },
         .watched = "ShiKongLieXiUI",
         .keeps = KeepsRift({ShiKongLieXiName}, {ShiKongLieXiRoomName})},
        // The empty seat stays empty and the player holds none.
        {.name = "ChallengeEmptySeat",
         .failing = {&IShiKongLieXiServer::Challenge},
         .reach = ToRoom(1),
         .send = [](T& t) { t.Tap("ShiKongLieXiRoomUI/heads/seat3"); },
         .watched = "ShiKongLieXiRoomUI/heads",
         .keeps = KeepsRift({ShiKongLieXiRoomName}),
         .logError = "Challenge data is null"},
        // No pre-battle window, and the room stays.
        {.name = "HeldSeatsHeroes",
         .failing = {&IShiKongLieXiCenterPlayer::GetSlotHerosData},
         .reach = ToRoom(1),
         .send = [](T& t) { t.Tap("ShiKongLieXiRoomUI/heads/seat1"); },
         .watched = "ShiKongLieXiRoomUI/heads",
         .keeps = KeepsRift({ShiKongLieXiRoomName}, {"PreviewWarUI"})},
        // Without the helper's heroes no pre-battle window opens on nobody, and the room stays.
        {.name = "HelpersHeroes",
         .failing = {&IShiKongLieXiGameService::GetHelpHerosData},
         .reach = HelpedInRoom,
         .send = [](T& t) { t.Tap("ShiKongLieXiRoomUI/heads/seat1"); },
         .watched = "ShiKongLieXiRoomUI/heads",
         .keeps = KeepsRift({ShiKongLieXiRoomName}, {"PreviewWarUI"})},
        // The candidates whose entries did not come are left out, here all of them, as when there are none.
        {.name = "HelpCandidates",
         .failing = {&IShiKongLieXiGameService::GetShiKongLieXiPlayer},
         .reach = ToRoom(1),
         .send = [](T& t) { t.Tap("ShiKongLieXiRoomUI/Help"); },
         .keeps = KeepsRift({ShiKongLieXiRoomName}, {"FriendInviteUI"}),
         .tips = {"There is nobody to invite."}},
        // No invitation is kept of one that was never made.
        {.name = "InviteHelp",
         .failing = {&IShiKongLieXiServer::InviteHelp},
         .arrange = ListingLowmere,
         .reach =
             [](T& t) {
                 ToRoom(1)(t);
                 t.OpenBy("ShiKongLieXiRoomUI/Help", "FriendInviteUI");
             },
         .send = [](T& t) { t.TapIn(T::RowOf("FriendInviteItemUI", "Aster"), "Invite"); },
         .keeps = KeepsRift({ShiKongLieXiRoomName})},
        // The help is not counted, and the box says that it could not be given.
        {.name = "AgreeToHelp",
         .failing = {&IShiKongLieXiServer::AgreeInvite},
         .reach =
             [](T& t) {
                 ToMap(t);
                 Rift(t)->PushInvitation("Briar");
                 t.StepUntil([] { return BoxShown() == 443; });
             },
         .send = [](T& t) { t.Tap("MessageBox/OK"); },
         .keeps = KeepsRift(),
         .tips = {"The help could not be given."}},
        // The helper stays, on the room and for the next challenge.
        {.name = "DismissHelper",
         .failing = {&IShiKongLieXiServer::CancelHelp},
         .reach = HelpedInRoom,
         .send =
             [](T& t) {
                 t.Tap("ShiKongLieXiRoomUI/helperHead/imgPhoto");
                 t.Step(2);
                 t.TapMenu("Dismiss helper");
                 t.StepUntil([] { return BoxShown() == 442; });
                 t.Tap("MessageBox/OK");
             },
         .keeps = KeepsRift({ShiKongLieXiRoomName}),
         .tips = {}},
        // A helper who agreed is not announced by a name that did not come, nor shown.
        {.name = "HelpersName",
         .failing = {&IGameServerForPublic::FindOrLoadPlayerState},
         .reach = ToRoom(1),
         .send = [](T& t) { Rift(t)->PushAgreed(Aster(t)); },
         .keeps = [](T& t) -> std::function<void()> {
             return [] { EXPECT_TRUE(T::NodeAt("ShiKongLieXiRoomUI/helperHead")->children().IsEmpty()); };
         }},
        // The cards stay, and so does the protection.
        {.name = "UseTimeCard",
         .failing = {&IShiKongLieXiServer::UseTimeCard},
         .arrange = Holding,
         .reach = ToHeldRoom,
         .send =
             [](T& t) {
                 t.Tap("ShiKongLieXiRoomUI/TimeCard");
                 t.StepUntil([] { return BoxShown() == 422; });
                 t.Tap("MessageBox/OK");
             },
         .keeps = KeepsRift({ShiKongLieXiRoomName}),
         .logError = "ShiKongLieXiLogic UseTimeCard UseTimeCard data is null"},
        // What waits to be collected still waits.
        {.name = "CollectRewards",
         .failing = {&IShiKongLieXiServer::FetchAwaitReward},
         .arrange = HoldingAnHour,
         .reach =
             [](T& t) {
                 ToHeldRoom(t);
                 t.Tap("ShiKongLieXiRoomUI/RewardBtn");
                 t.StepUntil([] { return T::IsShown("ShiKongLieXiRoomUI/Collect"); });
                 t.Settle();
             },
         .send = [](T& t) { t.Tap("ShiKongLieXiRoomUI/Collect"); },
         .keeps = KeepsRift({ShiKongLieXiRoomName}, {"RewardUI"}),
         .logError = "ShiKongLieXiLogic GetReward data ==null"},
        // The end of the hold is still to be seen: no settlement, and the bubble keeps saying so.
        {.name = "HoldsEnd",
         .failing = {&IShiKongLieXiServer::FetchLeftReward},
         .arrange = Holding,
         .reach = ToHeldRoom,
         .send = [](T& t) { Rift(t)->EndHoldNow(); },
         .keeps = [](T& t) -> std::function<void()> {
             return [windows = KeepsWindows({ShiKongLieXiRoomName}, {ShiKongLieXiRewardPanelName, "RewardUI"})(t)] {
                 EXPECT_TRUE(Logic()->OnHookOver);
                 EXPECT_TRUE(Logic()->IsOnHook());
                 windows();
             };
         }},
    };
}
INSTANTIATE_TEST_SUITE_P(Rift, FailedCallsTest, testing::ValuesIn(RiftRows()), FailedCall::Name);

} // namespace
} // namespace game::rift
