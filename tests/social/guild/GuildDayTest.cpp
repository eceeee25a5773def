#include "records/guild/UnionLog.h"
#include "shell/player/Player.h"
#include "social/guild/api/ValueRows.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/guild/GuildUITest.h"

namespace game::guild {
namespace {

using testing::ElementsAre;

class GuildDayTest : public GuildUITest {
protected:
    /// The guild's log entries of that tag in the client's copy, oldest first.
    static List<Ref<UnionLogDataBase>> Logs(EUnionLogTagType tag) {
        List<Ref<UnionLogDataBase>> entries;
        for (const auto& [guid, entry] : Logic()->selfUnion->logs.Get(tag))
            entries.Add(entry->unionLogData);
        return entries;
    }
    /// The guilds of the saved invitations, newest first.
    static std::vector<std::string> Inviters() {
        std::vector<std::string> names;
        for (const Ref<InviteUnionInfo>& invite : Logic()->GetAllInviteInfos())
            names.push_back(invite->simpleUnion->name.str());
        return names;
    }
    void LoginAgain() {
        Relogin();
        EnterGame();
        Settle();
    }
    Ref<CreateUnionResult> Found(const std::string& name) {
        return Await<Ref<CreateUnionResult>>(
            Player::Me()->SendAsync(IUnionServer::CreateUnion, name, std::string(), EApproveType::NeedApprove));
    }
};

// Inside the exit cool-down the window warns, and the server refuses the founding and keeps the price.
TEST_F(GuildDayTest, FoundingInsideTheExitCoolDownIsRefusedAndCostsNothing) {
    answers->JoinAtStart("SilverOaks", P::Member);
    EnterGame();
    ASSERT_TRUE(Await(Logic()->RequestExitUnion()));
    SetDiamonds(1000);
    OpenGuild();
    Ledger ledger(*this);
    Tap("search/Found");
    StepUntil([] { return IsOpen(CreateUnionUIName); });
    Step(3);
    Fill("CreateUnionUI/name", "Lanterns");
    Tap("CreateUnionUI/Found");
    Settle();
    Step(3);
    EXPECT_THAT(Tips(), testing::Contains(testing::StartsWith("You left a guild lately: the guild will not take you")));
    EXPECT_EQ(gate.CountOf(IUnionServer::CreateUnion), 1);
    EXPECT_FALSE(Logic()->selfUnion);
    EXPECT_FALSE(answers->OwnGuild());
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The server refuses founding, applying and accepting for as long as the values' cool-down runs, which it takes at
// the most days whose seconds an int holds.
TEST_F(GuildDayTest, TheServerRefusesEveryJoinInsideTheExitCoolDown) {
    EnterGame();
    SetDiamonds(1000);
    const DateTime now = clock.LocalNow();
    answers->db->lastExitUnionTime = now.AddDays(-1).AddSeconds(1);
    EXPECT_EQ(Found("Lanterns")->state, ECheckCreateUnion::Error_AlreadyInCD);
    EXPECT_EQ(
        Await<Ref<ApplyUnionResult>>(Player::Me()->SendAsync(IUnionServer::ApplyToJoinUnion, GuildOf("EmberWatch")))
            ->state,
        ECheckApplyUnion::Error_InExitUnionCD);
    const Guid invite = Logic()->GetAllInviteInfos()[0]->guid;
    EXPECT_EQ(
        Await<Ref<AgreeInviteToJoinUnionResult>>(Player::Me()->SendAsync(IUnionServer::AgreeInvite, invite))->state,
        ECheckAgreeInvite::Error_InExitUnionCD);
    EXPECT_FALSE(answers->OwnGuild());
    EXPECT_EQ(server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::SystemYB)->count, 1000);

    SetTable("value", SampleWith("value", {{rows::exitUnionCoolDownTime, {{"value", "3651"}}}}));
    answers->db->lastExitUnionTime = now.AddDays(-3650).AddSeconds(-1);
    EXPECT_EQ(Found("Lanterns")->state, ECheckCreateUnion::Error_AlreadyInCD) << "ten years are no bound";
    SetTable("value", SampleWith("value", {{rows::exitUnionCoolDownTime, {{"value", "30000"}}}}));
    answers->db->lastExitUnionTime = now.AddDays(-24855).AddSeconds(-1);
    EXPECT_EQ(Found("Lanterns")->state, ECheckCreateUnion::Success) << "24,855 days are the longest cool-down";
    ExpectApplicantsNews();
}

// A member is in a guild already: the server lets him join no second one, by an application or an invitation.
TEST_F(GuildDayTest, TheServerLetsAMemberJoinNoSecondGuild) {
    answers->JoinAtStart("SilverOaks", P::Member);
    EnterGame();
    answers->Guild("EmberWatch")->approveType = EApproveType::FreeJoin;
    EXPECT_EQ(
        Await<Ref<ApplyUnionResult>>(Player::Me()->SendAsync(IUnionServer::ApplyToJoinUnion, GuildOf("EmberWatch")))
            ->state,
        ECheckApplyUnion::Error_PlayerIsJoinUnion);
    Ref<InviteUnionInfo> invite;
    for (const Ref<InviteUnionInfo>& each : Logic()->GetAllInviteInfos())
        if (each->simpleUnion->name.str() == "EmberWatch")
            invite = each;
    ASSERT_TRUE(invite);
    EXPECT_EQ(Await<Ref<AgreeInviteToJoinUnionResult>>(Player::Me()->SendAsync(IUnionServer::AgreeInvite, invite->guid))
                  ->state,
              ECheckAgreeInvite::Error_PlayerIsJoinUnion);
    EXPECT_LT(answers->Guild("EmberWatch")->members.FindIndex([](const Ref<UnionMemberData>& member) {
        return member->plyNetID.guid == Player::Me()->guid();
    }),
              0);
    EXPECT_EQ(answers->OwnGuild()->name.str(), "SilverOaks");
}

// At the contributions' refresh the server starts the day again on the client's copy too: the offers turn from grey
// to open without a relogin.
TEST_F(GuildDayTest, TheNextDaysContributionsAreOfferedWithoutARelogin) {
    clock.Set({2024, 3, 10, 23, 58, 0});
    EnterGame();
    SetDiamonds(300);
    FoundLanterns();
    SetDiamonds(100);
    OpenGuild();
    OpenBy("UnionUI/Build", UnionContributeUIName);
    Tap("diamonds/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    Tap("GuildClosing/Close");
    Step(3);
    ASSERT_TRUE(IsGrey("gold/Contribute"));
    ASSERT_EQ(TextOf("UnionContributeUI/guildLeft"), "Contributions left today that add to the fund: 9/10");

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(3);
    Screenshot("UnionContributeUI.nextDay");
    EXPECT_FALSE(IsGrey("diamonds/Contribute"));
    EXPECT_FALSE(IsGrey("gold/Contribute"));
    EXPECT_EQ(TextOf("UnionContributeUI/guildLeft"), "Contributions left today that add to the fund: 10/10");
    EXPECT_EQ(TextOf("UnionContributeUI/mine"), "You may contribute once a day.");
    server.Get<standin::MoneyAnswers>()->Add(standin::MoneyAnswers::Currency::Gold, 20000);
    Settle();
    Ledger ledger(*this);
    Tap("gold/Contribute");
    StepUntil([] { return IsOpen(UnionBuildClosingUIName); });
    Settle();
    Step(3);
    EXPECT_THAT(Tips(), testing::Not(testing::Contains("You have contributed today already.")));
    const auto gain = [](const std::string& path) { return std::stoi(TextOf(path)); };
    ledger.ExpectChanged({{"Gold", -20000},
                          {"UnionMedal", gain("gains/medals")},
                          {"guild contribution", gain("gains/points")},
                          {"guild fund", gain("gains/fund")}});
}

// A promotion is told as it is made and kept, until a week has passed.
TEST_F(GuildDayTest, TheLogHoldsWhatThePlayerDidForAWeek) {
    answers->SetPosition(GuidOf("Aster"), P::Member);
    answers->JoinAtStart("SilverOaks", P::Chairman);
    EnterGame();
    ASSERT_TRUE(Await(Logic()->RequestOperMemberPositionUp(GuidOf("Dune"))));
    Settle();
    const auto promotions = [] {
        const List<Ref<UnionLogDataBase>> entries = Logs(EUnionLogTagType::MemberLog);
        std::vector<std::string> told;
        for (const Ref<UnionLogDataBase>& entry : entries) {
            const auto up = As<UnionLogMemberPositionUpData>(entry);
            told.push_back(up && up->operPlyNetID.guid == Player::Me()->guid() ? up->targetPlyNetID.guid.ToString()
                                                                               : "?");
        }
        return told;
    };
    EXPECT_THAT(promotions(), ElementsAre(GuidOf("Dune").ToString()));
    LoginAgain();
    EXPECT_THAT(promotions(), ElementsAre(GuidOf("Dune").ToString()));

    PassDays(6.9);
    Settle();
    EXPECT_EQ(promotions().size(), 1u);
    PassDays(1.2);
    Settle();
    EXPECT_THAT(promotions(), testing::IsEmpty());
    LoginAgain();
    EXPECT_THAT(promotions(), testing::IsEmpty());
}

// Fern and Gale apply to a guild as it is founded: the chairman's badge lights at once, stays over a relogin and goes
// once the list has been seen.
TEST_F(GuildDayTest, ApplicationsToTheFoundedGuildLightTheApplicantsBadge) {
    EnterGame();
    SetDiamonds(300);
    OpenGuild();
    EXPECT_EQ(Dot(PointType::UnionApplyPlayersBtn), 0);
    FoundLanterns();
    Settle();
    Step(3);
    EXPECT_EQ(Dot(PointType::UnionApplyPlayersBtn), 1);
    Screenshot("UnionMainUI.applicants");
    // The founding's own entries come with the guild.
    const List<Ref<UnionLogDataBase>> founding = Logs(EUnionLogTagType::EventLog);
    ASSERT_EQ(founding.Count(), 2);
    EXPECT_TRUE(As<UnionLogCreateUnionData>(founding[0]));
    EXPECT_TRUE(As<UnionLogBecomeFirstChairmanData>(founding[1]));
    LoginAgain();
    EXPECT_EQ(Dot(PointType::UnionApplyPlayersBtn), 1);
    OpenGuild();
    OpenBy("info/ApplyListBtn", ApplyJoinUnionUIName);
    EXPECT_THAT(TextsOf("ApplyJoinUnionUI/list/name"), ElementsAre("Fern", "Gale"));
    EXPECT_EQ(Dot(PointType::UnionApplyPlayersBtn), 0);
    LoginAgain();
    EXPECT_EQ(Dot(PointType::UnionApplyPlayersBtn), 0);
}

// The first look of a login at the guilds brings a player without one an invitation from a guild that has not invited
// him yet, one a login; a member is invited by none.
TEST_F(GuildDayTest, TheFirstLookAtTheGuildsInALoginBringsAnInvitation) {
    EnterGame();
    const int waiting = Dot(PointType::UnionBtn);
    const std::vector<std::string> before = Inviters();
    OpenGuild();
    ASSERT_EQ(Inviters().size(), before.size() + 1);
    EXPECT_EQ(Inviters()[0], "AmberVale");
    EXPECT_EQ(Logic()->GetAllInviteInfos()[0]->inviterNetID, NetOf("Osmund"));
    EXPECT_EQ(Dot(PointType::UnionBtn), waiting + 1);
    Await(Logic()->RequestGetRecommandUnions());
    Settle();
    EXPECT_EQ(Inviters().size(), before.size() + 1) << "one a login";
    Tap("UnionUI/Invitations");
    StepUntil([] { return IsOpen(InviteJoinUnionUIName); });
    Settle();
    Step(3);
    Screenshot("InviteJoinUnionUI.firstLook");
    EXPECT_EQ(TextsOf("InviteJoinUnionItem/guild")[0], "AmberVale");

    LoginAgain();
    EXPECT_EQ(Inviters()[0], "AmberVale");
    Await(Logic()->RequestGetRecommandUnions());
    Settle();
    std::vector<std::string> next{"BirchHall", "AmberVale"};
    next.insert(next.end(), before.begin(), before.end());
    EXPECT_EQ(Inviters(), next);
}

TEST_F(GuildDayTest, AMemberIsInvitedByNoGuild) {
    answers->JoinAtStart("SilverOaks", P::Member);
    EnterGame();
    const int before = answers->db->inviteDic.Count();
    Await(Logic()->RequestGetRecommandUnions());
    Settle();
    EXPECT_EQ(answers->db->inviteDic.Count(), before);
}

} // namespace
} // namespace game::guild
