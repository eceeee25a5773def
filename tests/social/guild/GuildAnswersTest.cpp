#include "shell/player/Player.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/api/GuildRules.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/guild/GuildUITest.h"

namespace game::guild {
namespace {

// The guild centre acts on a member only below the actor, promotes only a member two or more positions below him into
// a position with room, demotes only into a position with room and never below a plain member, and answers each
// refusal as the client's own check does. The player is in SilverOaks, whose chairman Aster, vice-chairman Briar, elite
// Cobalt and member Dune are moved as a row says (Aster steps down to a member when the player is the chairman). The
// rows through the card tap what it offers, and send directly what it holds back.

using R = ECheckOperMemberResult;
using M = EUnionOperMemberPermission;
using P = EMemberPosition;

struct Operation {
    const char* name;
    P mine;
    M permission;
    /// The member acted on; "me" for the player himself.
    const char* target;
    R expected;
    /// Positions changed before: (member, position).
    std::vector<std::pair<const char*, P>> moved = {};
    /// The elites the guild may have, when not the sample's.
    int eliteCap = 0;
    /// Whether the ask is the member card's.
    bool viaCard = false;
};

const char* CardEntry(M permission) {
    switch (permission) {
    case M::PositionUp:
        return "Promote";
    case M::PositionDown:
        return "Demote";
    case M::KickOut:
        return "Remove from guild";
    default:
        return "Make leader";
    }
}

class GuildAnswersTest : public GuildUITest, public testing::WithParamInterface<Operation> {
protected:
    R Send(M permission, const char* name) {
        const Guid target = std::string_view(name) == "me" ? server.player->baseInfo->guid : GuidOf(name);
        auto center = Player::ToApp(standin::GuildAnswers::CenterApp);
        switch (permission) {
        case M::PositionUp:
            return Await<R>(center.SendR(IUnionCenter::OperMemberPositionUp, target));
        case M::PositionDown:
            return Await<R>(center.SendR(IUnionCenter::OperMemberPositionDown, target));
        case M::KickOut:
            return Await<R>(center.SendR(IUnionCenter::KickOutMember, target));
        case M::TransferChairman:
            return Await<R>(center.SendR(IUnionCenter::TransferChairmanToMember, target));
        default:
            return Await<R>(center.SendR(IUnionCenter::InvitePlayerToJoinUnion, NetOf(name)));
        }
    }
    /// Every member's position in the stand-in's guild.
    std::map<Guid, P> Positions() const {
        std::map<Guid, P> positions;
        for (const Ref<UnionMemberData>& member : answers->Guild("SilverOaks")->members)
            positions[member->plyNetID.guid] = member->position;
        return positions;
    }
};

TEST_P(GuildAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Operation& c = GetParam();
    if (c.eliteCap > 0)
        SetTable("value", SampleWith("value", {{rows::EliteCap, {{"value", std::to_string(c.eliteCap)}}}}));
    if (c.mine == P::Chairman)
        answers->SetPosition(GuidOf("Aster"), P::Member);
    for (const auto& [name, position] : c.moved)
        answers->SetPosition(GuidOf(name), position);
    answers->JoinAtStart("SilverOaks", c.mine);
    EnterGame();
    const Guid me = server.player->baseInfo->guid;
    const Guid target = std::string_view(c.target) == "me" ? me : GuidOf(c.target);
    // The client's own check, on its copy of the guild, says what the centre answers.
    ASSERT_TRUE(Logic()->selfUnion);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*Logic()->selfUnion, me, target, c.permission), c.expected);

    const std::map<Guid, P> before = Positions();
    Ledger ledger(*this);
    if (c.viaCard) {
        OpenGuild();
        OpenCard(c.target);
        const std::vector<std::string> offered = GuildActions();
        const bool offers = std::ranges::find(offered, CardEntry(c.permission)) != offered.end();
        ASSERT_EQ(offers, c.expected == R::Success);
        if (offers) {
            TapMenu(CardEntry(c.permission));
            Step(2);
            EXPECT_EQ(MemberOf(c.target)->position(), PositionAfter(c.permission, before.at(target)));
        } else {
            PressBack();
        }
    }
    if (!c.viaCard || c.expected != R::Success)
        EXPECT_EQ(Send(c.permission, c.target), c.expected);
    Settle();
    std::map<Guid, P> after = Positions();
    if (c.expected == R::Success && c.permission != M::KickOut) {
        EXPECT_EQ(after.at(target), PositionAfter(c.permission, before.at(target)));
        after[target] = before.at(target);
    }
    if (c.expected != R::Success || c.permission == M::PositionUp || c.permission == M::PositionDown)
        EXPECT_EQ(after, before) << "no other member moves";
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, GuildAnswersTest,
    testing::Values(
        Operation{"AViceChairmanPromotesAMember", P::ViceChairman, M::PositionUp, "Dune", R::Success, {}, 0, true},
        Operation{"NotToHisOwnPosition",
                  P::ViceChairman,
                  M::PositionUp,
                  "Cobalt",
                  R::UpError_TargetAtLeastLowTwoPosition,
                  {},
                  0,
                  true},
        Operation{"TheChairmanMakesNoSecondChairman",
                  P::Chairman,
                  M::PositionUp,
                  "Briar",
                  R::UpError_TargetAtLeastLowTwoPosition,
                  {},
                  0,
                  true},
        Operation{"TheChairmanPromotesAnEliteWhileThereIsRoom", P::Chairman, M::PositionUp, "Cobalt", R::Success},
        Operation{"NoFourthViceChairman",
                  P::Chairman,
                  M::PositionUp,
                  "Cobalt",
                  R::UpError_TargetPositionAreFull,
                  {{"Aster", P::ViceChairman}, {"Dune", P::ViceChairman}},
                  0,
                  true},
        Operation{
            "AMemberGoesNoLower", P::ViceChairman, M::PositionDown, "Dune", R::DownError_TargetIsMember, {}, 0, true},
        Operation{"AViceChairmanDemotesAnElite", P::ViceChairman, M::PositionDown, "Cobalt", R::Success, {}, 0, true},
        Operation{"NoDemotionIntoAFullPosition",
                  P::Chairman,
                  M::PositionDown,
                  "Briar",
                  R::DownError_TargetPositionAreFull,
                  {},
                  1,
                  true},
        Operation{"NorOnTheSamePosition",
                  P::ViceChairman,
                  M::PositionDown,
                  "Cobalt",
                  R::OperError_TargetIsSamePosition,
                  {{"Cobalt", P::ViceChairman}}},
        Operation{"NorAbove", P::ViceChairman, M::KickOut, "Aster", R::OperError_TargetIsHighPosition},
        Operation{"AnEliteRemovesNobody", P::Elite, M::KickOut, "Dune", R::OperError_NoPermission},
        Operation{"NorActsOnHimself", P::ViceChairman, M::KickOut, "me", R::OperError_TwoPlayersAreSame},
        Operation{"OnlyTheChairmanHandsOver", P::ViceChairman, M::TransferChairman, "Cobalt",
                  R::OperError_NoPermission},
        Operation{"AMemberIsNotInvited", P::ViceChairman, M::InvitePlayer, "Dune",
                  R::InviteError_TargetPlayerIsInUnion},
        Operation{"NorIsAnOutsiderPromoted", P::ViceChairman, M::PositionUp, "Heath",
                  R::OperError_TargetPlayerIsNotInUnion}),
    [](const testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

// The guild-wide operations answer as the client's check does: the position row's permission, and a chairman who
// leaves only a guild of his own.
TEST_F(GuildUITest, GuildWideOperationsAreRefusedAsTheClientChecks) {
    answers->SetPosition(GuidOf("Aster"), P::Member);
    answers->JoinAtStart("SilverOaks", P::Chairman);
    answers->SetPosition(GuidOf("Cobalt"), P::ViceChairman);
    EnterGame();
    const auto exit = Await<Ref<ExitUnionResult>>(Player::Me()->SendR(IUnionServer::ExitUnion));
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->state, ECheckOperResult::ExitUnionError_PlayerIsChairman);
    EXPECT_TRUE(answers->OwnGuild());

    answers->SetPosition(server.player->baseInfo->guid, P::Member);
    auto center = Player::ToApp(standin::GuildAnswers::CenterApp);
    EXPECT_EQ(Await<ECheckOperResult>(center.SendR(IUnionCenter::ModifyUnionNotice, std::string("Ours"))),
              ECheckOperResult::OperError_NotHavePermission);
    EXPECT_NE(answers->OwnGuild()->notice.str(), "Ours");
    answers->SetPosition(server.player->baseInfo->guid, P::Elite);
    EXPECT_EQ(Await<ECheckOperResult>(center.SendR(IUnionCenter::ModifyApplyNeedLevel, 20)), ECheckOperResult::Success);
    EXPECT_EQ(answers->OwnGuild()->applyNeedLevel, 20);
    // A level that no player is below is refused, and the one set stays.
    EXPECT_EQ(Await<ECheckOperResult>(center.SendR(IUnionCenter::ModifyApplyNeedLevel, 0)),
              ECheckOperResult::ModifyApplyNeedLevelError_LevelLessThanOne);
    EXPECT_EQ(answers->OwnGuild()->applyNeedLevel, 20);
    EXPECT_EQ(Await<ECheckOperResult>(center.SendR(IUnionCenter::ModifyApplyNeedLevel, 1)), ECheckOperResult::Success);
}

} // namespace
} // namespace game::guild
