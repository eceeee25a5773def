#include "tests/social/guild/GuildUITest.h"
#include "economy/shop/ShopMgr.h"
#include "engine/assets/Texture.h"
#include "records/shop/Remote.h"
#include "social/guild/Tables.h"
#include "social/guild/api/ValueRows.h"
#include "social/guild/ui/log/LookUnionLogUI.h"
#include "standin/friends/FriendAnswers.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/core/Instances.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

using testing::ElementsAre;
using P = EMemberPosition;

TEST_F(GuildUITest, AMemberSeesTheOwnGuildAndFollowsItsChanges) {
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    OpenGuild();
    Screenshot("UnionMainUI.info");
    // Opening the page clears these three red points, and ElementsAre holds it to exactly these
    // calls in this order.
    EXPECT_THAT(gate.CallsOf(IUnionServer::ClearRedPoint),
                ElementsAre(std::tuple{EUnionRedPointType::BeApprovedJoinUnion},
                            std::tuple{EUnionRedPointType::UnionInfoChange},
                            std::tuple{EUnionRedPointType::UnionMemberChange}));
    // The members are the player's friends too, online or away as the friends' list has them.
    EXPECT_THAT(MemberNames(), ElementsAre("Aster", "Traveller", "Dune", "Briar", "Cobalt"));
    EXPECT_THAT(TextsOf("info/members/online"),
                ElementsAre("Online", "Online", "Online", "Offline for 1 d", "Offline for 300 d"));
    // The player counts as a member: Traveller is one of the five names above.
    EXPECT_EQ(TextOf("info/count"), "5");
    EXPECT_EQ(TextOf("info/cap"), "15");
    EXPECT_TRUE(IsShown("info/RankingBtn"));
    EXPECT_TRUE(IsShown("info/ExitUnionBtn"));
    EXPECT_TRUE(IsShown("info/ApplyListBtn"));
    // An Elite sees the list of applicants but neither the settings nor the log, and the button to
    // apply is not shown to a member.
    EXPECT_FALSE(IsShown("info/ModifyUnionBtn"));
    EXPECT_FALSE(IsShown("info/LookLogBtn"));
    EXPECT_FALSE(IsShown("info/ApplyJoinUnionBtn"));
    EXPECT_TRUE(IsShown("UnionUI/own"));
    EXPECT_FALSE(IsShown("UnionUI/tabs"));
    EXPECT_FALSE(IsShown("UnionUI/Invitations"));
    EXPECT_TRUE(IsShown("UnionUI/Boss"));
    EXPECT_TRUE(IsShown("UnionUI/Build"));

    // A push comes without a request of the client. Opening the page had cleared this red point,
    // so the push has to raise it again.
    const auto notice = New<UnionStringDataChange>();
    notice->dataType = EUnionChangeDataType::ModifyNotice;
    notice->content = "Raid_at_nine";
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(notice));
    Settle();
    EXPECT_EQ(TextOf("info/notice"), "Raid_at_nine");
    EXPECT_TRUE(Logic()->GetRedPoint(EUnionRedPointType::UnionInfoChange));

    const auto boss = New<UnionBossBattleDataChange>();
    boss->dataType = EUnionChangeDataType::UnionPersonBattleBoss;
    // The change names two members. The fight belongs to the one in operPlyNetID, Dune, while the
    // one in targetMember, Briar, must keep the old record and its sum of 520.
    boss->targetMember = NetOf("Briar");
    boss->operPlyNetID = NetOf("Dune");
    boss->bossData = New<UnionPersonBattleData>();
    const auto fought = New<UnionPersonBattleBossData>();
    fought->type = 1;
    fought->MaxDamage = 75;
    boss->bossData->AllBossBattleData.Add(1, fought);
    // Taken before the push, since afterwards there would be nothing left to compare Briar's
    // record with.
    const Ref<UnionPersonBattleData> briarBefore = MemberOf("Briar")->PersonBattleData;
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(boss));
    Settle();
    const Ref<UnionPersonBattleBossData> duneBoss = MemberOf("Dune")->PersonBattleData->GetBossDataByBossType(1);
    // Stops the test here if the record is missing, because the next line reads through it.
    ASSERT_TRUE(duneBoss);
    EXPECT_EQ(duneBoss->MaxDamage, 75);
    EXPECT_EQ(MemberOf("Briar")->PersonBattleData, briarBefore);
    EXPECT_EQ(MemberOf("Briar")->PersonBattleData->GetSumDamage(), 520);

    // A newcomer the servers know nothing of is shown offline, without a time.
    const auto stranger = New<UnionDataChangeBase>();
    stranger->dataType = EUnionChangeDataType::OtherPlayerJoinUnion;
    stranger->operPlyNetID = ObjectNetGuid::make(1, Guid::Parse("00000099-0000-4000-a000-000000000001"));
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(stranger));
    Settle();
    Step(3);
    // With no player record there is no name to show, so the row is found by the guid, which
    // stands in the name's place.
    EXPECT_EQ(TextIn(RowOf("info/members", Format("{0}", stranger->operPlyNetID.guid)), "online"), "Offline");
    const Ref<Node> strangerRow = RowOf("info/members", Format("{0}", stranger->operPlyNetID.guid));
    EXPECT_EQ(TextIn(strangerRow, "power"), "");
    EXPECT_FALSE(strangerRow->FindBelow("imgPhoto"));
    // A row that showed Aster, bound again to the newcomer as the recycled list does, keeps none of Aster's.
    const Ref<Node> asterRow = RowOf("info/members", "Aster");
    // The row's data is put together by hand with no player info, which is the case where text and
    // picture of the previous member could stay behind.
    const auto newcomer = New<UnionMemberItemData>();
    newcomer->unionMember = Logic()->selfUnion->GetUnionMember(stranger->operPlyNetID.guid);
    newcomer->playerInfoState.info = nullptr;
    asterRow->GetBelow<UnionMemberItem>()->SetData(Value(newcomer), 0);
    Step(2);
    EXPECT_EQ(TextIn(asterRow, "power"), "");
    EXPECT_EQ(TextIn(asterRow, "name"), Format("{0}", stranger->operPlyNetID.guid));
    EXPECT_FALSE(asterRow->FindBelow("imgPhoto"));

    const auto kick = New<UnionMemberKickOutDataChange>();
    kick->dataType = EUnionChangeDataType::MemberKickOut;
    // The guid is the player's own, so this removes the whole guild from the client's copy and not
    // just one member.
    kick->targetMember = ObjectNetGuid::make(9, server.player->baseInfo->guid);
    // A minute in the past, so that the comparison below can tell the time in the message from the
    // client's own clock.
    kick->leaveUionTime = clock.LocalNow().AddMinutes(-1);
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(kick));
    Settle();
    Step(2);
    EXPECT_FALSE(Logic()->selfUnion);
    EXPECT_EQ(Logic()->publicData->lastExitUnionTime, kick->leaveUionTime);
    EXPECT_TRUE(IsShown("UnionUI/search"));
    EXPECT_TRUE(IsShown("UnionUI/tabs"));
    // The notice from above is pushed once more, now that the client has no guild to apply it to.
    // The logic has to report that as an error in the log.
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(notice));
    Settle();
    log.ExpectError("Recieve union data change but client union data is miss.");
}

// The guild's shop opens from the guild on its goods, which cost guild medals, with the market's tabs beside its own.
TEST_F(GuildUITest, TheGuildShopSellsForGuildMedals) {
    const auto purse = server.Get<standin::MoneyAnswers>();
    // Set on the server's record before the game is entered. The Star Stone costs 200 medals, so
    // the purchase has to leave 300 on that same record.
    purse->Record(standin::MoneyAnswers::Currency::UnionMedal)->count = 500;
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    OpenGuild();
    Tap("UnionUI/Shop");
    Settle();
    // The goods are tapped further down, so the test ends here if the shop did not open on them.
    ASSERT_TRUE(IsShown("ShopUI/Goods701"));
    // The guild's tab is chosen, among the market's: the shop is entered by its type before the tabs' first frame.
    EXPECT_TRUE(IsShown("ShopUI/UnionMedal/selectName"));
    EXPECT_TRUE(IsShown("ShopUI/BlackMarket/unSelectName"));
    EXPECT_TRUE(IsShown("ShopUI/Honor/unSelectName"));
    EXPECT_EQ(TextOf("Goods701/textName"), "Star Stone");
    EXPECT_EQ(TextOf("Goods702/textName"), "Iron Ore");
    Screenshot("ShopUI.Guild");
    Tap("ShopUI/Goods701");
    Settle();
    Tap("ItemGridBuyTip/btnConfirm");
    Settle();
    EXPECT_EQ(purse->Record(standin::MoneyAnswers::Currency::UnionMedal)->count, 300);
}

// A player in no guild is turned back at the guild's tab, beside the market's: the guild tells him to join one and
// the group selects its previous tab, the market, again with its goods. Once in a guild the same tab opens.
TEST_F(GuildUITest, APlayerInNoGuildIsTurnedBackAtTheGuildTab) {
    EnterGame();
    Tap("MainUI/Shop");
    Settle();
    const std::string guildTab = "ShopUI/UnionMedal", marketTab = "ShopUI/BlackMarket";
    ASSERT_EQ(TextOf(guildTab + "/unSelectName"), "Guild Shop");
    Tap(guildTab);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Join a guild first."));
    EXPECT_FALSE(IsShown("ShopUI/Goods701"));
    EXPECT_TRUE(IsShown(guildTab + "/unSelectName"));
    EXPECT_TRUE(IsShown(marketTab + "/selectName"));
    EXPECT_TRUE(IsShown("ShopUI/Goods101"));
    EXPECT_EQ(shop::ShopMgr::singleton()->CurrentShopID(), 1);
    EXPECT_EQ(gate.CountOf(shop::IShopServer::SyncShopOpenTime), 1) << "only the market's opening";
    // Takes a picture at a wide and at a narrower size, with half a second of frames after each
    // change. The size stays at 1024 by 768 for the rest of the test.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("ShopUI.GuildRefused.{0}x{1}", size.x, size.y));
    }
    WaitOutTips();

    // EmberWatch takes applicants in at once, so a true answer means that the player is a member
    // and not merely waiting.
    EXPECT_TRUE(
        Await(Logic()->RequestApplyToJoinUnion(New<UnionSimple>(*answers->Simple(*answers->Guild("EmberWatch"))))));
    // The tip about joining has to be gone, because the next check wants no tip at all after the
    // tap on the guild's tab.
    WaitOutTips();
    Tap(guildTab);
    Settle();
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_TRUE(IsShown("ShopUI/Goods701"));
    EXPECT_TRUE(IsShown(guildTab + "/selectName"));
}

// The hub's market lists the guild shop among its tabs, and a member's tap on it shows its goods.
TEST_F(GuildUITest, AMembersMarketHasTheGuildTab) {
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    Tap("MainUI/Shop");
    Settle();
    const std::string tab = "ShopUI/UnionMedal";
    ASSERT_EQ(TextOf(tab + "/unSelectName"), "Guild Shop");
    EXPECT_TRUE(IsShown(tab + "/unSelectName"));
    // The market opens on its own goods, so the guild's goods may appear only after the tap on the
    // tab.
    EXPECT_FALSE(IsShown("ShopUI/Goods701"));
    Tap(tab);
    Settle();
    EXPECT_TRUE(IsShown("ShopUI/Goods701"));
    EXPECT_TRUE(IsShown(tab + "/selectName"));
}

TEST_F(GuildUITest, ApplyingChecksLevelAndCoolDownAndMayJoinAtOnce) {
    EnterGame();
    OpenGuild();
    Screenshot("UnionMainUI.search");
    EXPECT_THAT(TextsOf("search/list/name"), ElementsAre("SilverOaks", "EmberWatch", "HighTide"));
    const auto applyTo = [&](const std::string& guild) { TapIn(RowOf("search/list", guild), "Apply"); };
    applyTo("HighTide");
    EXPECT_THAT(Tips(), ElementsAre("Your level is too low for this guild."));
    // Leaving at this moment starts a full day's wait. The logic is called directly and not
    // through the row, so the clock has not moved on and the tip says exactly 24:00:00.
    Logic()->UpdateLastExitUnionTime(TimeMgr::singleton()->Now());
    EXPECT_FALSE(
        Await(Logic()->RequestApplyToJoinUnion(New<UnionSimple>(*answers->Simple(*answers->Guild("EmberWatch"))))));
    EXPECT_THAT(Tips(), testing::Contains("You left a guild lately: wait 24:00:00 before you join another."));
    // The client turns down both attempts by itself, the one for the level and the one for the
    // wait, so nothing has reached the gate.
    EXPECT_EQ(gate.CountOf(IUnionServer::ApplyToJoinUnion), 0);

    // Just over the one day of waiting: 1.01 days are 24 hours, 14 minutes and 24 seconds.
    PassDays(1.01);
    applyTo("EmberWatch");
    EXPECT_THAT(gate.CallsOf(IUnionServer::ApplyToJoinUnion), ElementsAre(std::tuple{GuildOf("EmberWatch")}));
    EXPECT_THAT(Tips(), testing::Contains("You have joined the guild."));
    Step(3);
    EXPECT_TRUE(IsShown("UnionUI/info"));
    EXPECT_EQ(TextOf("info/name"), "EmberWatch");
}

// The server holds its guild's own level of applicants against a copy of the guild that asks less, and keeps one
// application of a player while it waits.
TEST_F(GuildUITest, AGuildTakesOneApplicationOfAPlayerAndNoneBelowItsLevel) {
    EnterGame();
    const Ref<UnionSimpleData> stale = answers->Simple(*answers->Guild("HighTide"));
    // The lowered level gets the application past the client's own check. The one call counted
    // below shows that it was sent and that the refusal is the server's.
    stale->applyNeedLevel = 1;
    stale->memberCount = 1;
    EXPECT_FALSE(Await(Logic()->RequestApplyToJoinUnion(New<UnionSimple>(*stale))));
    EXPECT_EQ(gate.CountOf(IUnionServer::ApplyToJoinUnion), 1);
    EXPECT_THAT(Tips(), ElementsAre("Your level is too low for this guild."));
    // A refused application leaves no trace: the guild does not even get a list of applicants.
    EXPECT_FALSE(answers->applicants.Find(GuildOf("HighTide")));
    WaitOutTips();

    const auto oaks = New<UnionSimple>(*answers->Simple(*answers->Guild("SilverOaks")));
    EXPECT_TRUE(Await(Logic()->RequestApplyToJoinUnion(oaks)));
    // The same application again while the first one waits. It is refused with a tip of its own,
    // and the guild's list still holds one entry.
    EXPECT_FALSE(Await(Logic()->RequestApplyToJoinUnion(oaks)));
    EXPECT_THAT(Tips(), ElementsAre("Application sent: an officer of the guild will answer it.",
                                    "You have applied to this guild already."));
    EXPECT_EQ(answers->applicants.Get(GuildOf("SilverOaks")).Count(), 1);

    // Joining a guild takes the application elsewhere away.
    EXPECT_TRUE(
        Await(Logic()->RequestApplyToJoinUnion(New<UnionSimple>(*answers->Simple(*answers->Guild("EmberWatch"))))));
    EXPECT_TRUE(answers->applicants.Get(GuildOf("SilverOaks")).IsEmpty());
}

// A guild with as many members as its level holds takes in no applicant; the application waits for a place.
TEST_F(GuildUITest, AFullGuildApprovesNoApplicant) {
    EnterGame();
    SetDiamonds(1000);
    FoundLanterns();
    const Ref<UnionData> founded = answers->OwnGuild();
    while (founded->members.Count() < UnionLevel_Table::singleton()->GetItemByLevel(founded->level)->people_num) {
        const auto member = founded->members.Add(New<UnionMemberData>());
        // A new guid for each keeps the added members apart from one another.
        member->plyNetID.guid = Guid::NewGuid();
    }
    const int full = founded->members.Count();
    const ObjectNetGuid fern = NetOf("Fern");
    WaitOutTips();
    EXPECT_FALSE(Await(Logic()->RequestAgreeApplyToJoinUnion(fern)));
    EXPECT_THAT(Tips(), ElementsAre("That guild is full."));
    EXPECT_EQ(founded->members.Count(), full);
    // Fern and Gale both still wait, so the refusal has not used up Fern's application.
    EXPECT_EQ(answers->applicants.Get(founded->guid).Count(), 2);

    // Drops the last member added, which frees one place. Fern takes it, so the guild is full
    // again and only Gale is left waiting.
    founded->members.RemoveAt(full - 1);
    EXPECT_TRUE(Await(Logic()->RequestAgreeApplyToJoinUnion(fern)));
    EXPECT_EQ(founded->members.Count(), full);
    EXPECT_EQ(answers->applicants.Get(founded->guid).Count(), 1);
}

// The search page recommends the first guilds, as many as the values say; more than there are lists them all.
TEST_F(GuildUITest, TheSearchPageRecommendsAsManyGuildsAsTheValuesSay) {
    // The changed table has to be in place before the game is entered. With 2 in place of the
    // sample's value the third guild, HighTide, falls off the list.
    SetTable("value", SampleWith("value", {{rows::recommandUnionNum, {{"value", "2"}}}}));
    EnterGame();
    OpenGuild();
    EXPECT_THAT(TextsOf("search/list/name"), ElementsAre("SilverOaks", "EmberWatch"));
}

TEST_F(GuildUITest, RecommendedGuildsPastTheServersAreAllOfThem) {
    SetTable("value", SampleWith("value", {{rows::recommandUnionNum, {{"value", "16"}}}}));
    EnterGame();
    const auto shown = Await(Logic()->RequestGetRecommandUnions());
    ASSERT_TRUE(shown);
    // The set drops repeated names, so 15 names for 15 entries show that asking for 16 does not
    // list a guild twice.
    std::set<std::string> names;
    for (const Ref<UnionSimple>& guild : *shown)
        names.insert(guild->name());
    EXPECT_EQ(shown->Count(), 15);
    EXPECT_EQ(names.size(), 15u);
}

// A server started on values whose first guild number is 40 numbers its guilds from 40, in the order they were made,
// and one whose first number is below 1 from 1, so that no guild's id holds a negative number.
TEST_F(GuildUITest, GuildsAreNumberedFromTheFirstNumberOfTheValues) {
    Ref<standin::GuildAnswers> started;
    // EmberWatch is the second guild made and LumenWay the fifteenth. A first number of 40 gives
    // them 41 and 54, and a first number of 0 counts as 1 and gives them 2 and 15.
    for (const auto& [first, ember] : {std::pair{"40", 41}, {"0", 2}}) {
        SetTable("value", SampleWith("value", {{rows::numIDInitValue, {{"value", first}}}}));
        started = New<standin::GuildAnswers>(server);
        EXPECT_EQ(started->Guild("EmberWatch")->numID, ember) << first;
        EXPECT_EQ(started->Guild("LumenWay")->numID, ember + 13) << first;
    }
    // The last one started answers the client.
    EnterGame();
    // The text has to match the whole number: the guild numbered 12 has a 2 in it as well, yet
    // only one guild is found.
    const auto found = Await(Logic()->RequestSearchUnion("2"));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ((*found)[0]->name(), "EmberWatch");
}

TEST_F(GuildUITest, InvitationsAreGroupedByDayAndAnswered) {
    EnterGame();
    EXPECT_EQ(Dot(PointType::UnionBtn), 3);
    OpenGuild();
    Tap("UnionUI/Invitations");
    StepUntil([] { return IsOpen(InviteJoinUnionUIName); });
    Settle();
    Step(3);
    Screenshot("InviteJoinUnionUI");
    EXPECT_THAT(TextsOf("InviteJoinUnionDateItem/day"), ElementsAre("Invited on 2024-03-10", "Invited on 2024-03-09"));
    // The first look at the guilds has brought one more, from AmberVale.
    EXPECT_THAT(TextsOf("InviteJoinUnionItem/guild"), ElementsAre("AmberVale", "SilverOaks", "EmberWatch", "OldFerry"));
    // The rows of this window are looked up by their guild label, which the third argument names.
    const auto rowOf = [](const std::string& guild) { return RowOf("InviteJoinUnionItem", guild, "guild"); };
    const auto tapIn = [&](const std::string& guild, const char* button) { TapIn(rowOf(guild), button); };
    // This invitation no longer holds. Agreeing marks the row as invalid and leaves the window
    // open, since the player has not joined anything.
    tapIn("OldFerry", "Agree");
    EXPECT_TRUE(IsOpen(InviteJoinUnionUIName));
    EXPECT_TRUE(rowOf("OldFerry")->FindBelow("invalid")->active());
    tapIn("EmberWatch", "Refuse");
    EXPECT_EQ(gate.CountOf(IUnionServer::RefuseInvite), 1);
    EXPECT_TRUE(rowOf("EmberWatch")->FindBelow("refused")->active());
    // Of the four invitations OldFerry's and EmberWatch's are settled, which leaves those of
    // AmberVale and SilverOaks.
    EXPECT_EQ(Dot(PointType::UnionInviteListBtn), 2);
    // Joining closes the window and drops the other invitations too, AmberVale's unanswered one
    // among them, so both dots go to 0.
    tapIn("SilverOaks", "Agree");
    Step(3);
    EXPECT_FALSE(IsOpen(InviteJoinUnionUIName));
    EXPECT_TRUE(Logic()->publicData->inviteDic.IsEmpty());
    EXPECT_EQ(Dot(PointType::UnionBtn), 0);
    EXPECT_EQ(Dot(PointType::UnionInviteListBtn), 0);
    EXPECT_EQ(TextOf("info/name"), "SilverOaks");
}

TEST_F(GuildUITest, FoundingChecksTheFormAndMakesTheFounderChairman) {
    EnterGame();
    // One diamond below the price of 300, which is why the price is drawn in red. The form can
    // still be filled in, and the lack is told only when the name and the notice have passed.
    SetDiamonds(299);
    OpenGuild();
    Tap("search/Found");
    StepUntil([] { return IsOpen(CreateUnionUIName); });
    Step(3);
    Screenshot("CreateUnionUI");
    EXPECT_EQ(At<Label>("CreateUnionUI/price")->color(), Color(1, 0, 0, 1));
    Fill("CreateUnionUI/name", "Owl");
    Tap("CreateUnionUI/Found");
    EXPECT_THAT(Tips(), ElementsAre("A guild name needs at least 4 characters."));
    Fill("CreateUnionUI/name", "Lanterns");
    // The space is what makes this notice a forbidden one. The empty notice further down passes,
    // so a guild may be founded without any.
    Fill("CreateUnionUI/notice", "Hello all");
    Tap("CreateUnionUI/Found");
    EXPECT_THAT(Tips(), testing::Contains("Use letters, digits, \".\" and \"_\" only, and no forbidden words."));
    Fill("CreateUnionUI/notice", "");
    Tap("CreateUnionUI/Found");
    EXPECT_THAT(Tips(), testing::Contains("You have too few diamonds to found a guild."));
    // The short name, the notice and the price were all refused by the client, before anything was
    // sent.
    EXPECT_EQ(gate.CountOf(IUnionServer::CreateUnion), 0);

    SetDiamonds(1000);
    // A sample guild has this name. The window stays open with its mark, so that another name can
    // be tried at once.
    Fill("CreateUnionUI/name", "SilverOaks");
    Tap("CreateUnionUI/Found");
    EXPECT_TRUE(IsShown("CreateUnionUI/taken"));
    EXPECT_TRUE(IsOpen(CreateUnionUIName));
    Fill("CreateUnionUI/name", "Lanterns");
    Tap("CreateUnionUI/Found");
    Step(3);
    EXPECT_EQ(gate.CallsOf(IUnionServer::CreateUnion).Last(),
              std::tuple(std::string("Lanterns"), std::string(), EApproveType::NeedApprove));
    // The guild is founded through the window and not with FoundLanterns, so the news of its
    // applicants has to be expected here.
    ExpectApplicantsNews();
    EXPECT_FALSE(IsOpen(CreateUnionUIName));
    EXPECT_EQ(Logic()->selfUnion->GetUnionMember(server.player->baseInfo->guid)->position(), P::Chairman);
    EXPECT_TRUE(IsShown("info/RankingBtn"));
    EXPECT_TRUE(IsShown("info/ExitUnionBtn"));
    EXPECT_TRUE(IsShown("info/ApplyListBtn"));

    Tap("info/ApplyListBtn");
    StepUntil([] { return IsOpen(ApplyJoinUnionUIName); });
    Settle();
    Step(3);
    Screenshot("ApplyJoinUnionUI");
    EXPECT_THAT(TextsOf("ApplyJoinUnionUI/list/name"), ElementsAre("Fern", "Gale"));
    // Agreeing takes Fern off the list and into the guild, which makes two members with the
    // founder.
    TapIn(RowOf("ApplyJoinUnionUI/list", "Fern"), "Agree");
    Step(3);
    EXPECT_EQ(gate.CountOf(IUnionCenter::ApproveAgreeApplyPlayerAsync), 1);
    EXPECT_THAT(TextsOf("ApplyJoinUnionUI/list/name"), ElementsAre("Gale"));
    Tap("ApplyJoinUnionUI/Close");
    Step(3);
    EXPECT_EQ(Logic()->selfUnion->memberNum(), 2);
    // With Fern in the guild the chairman may not simply leave. A chairman who is alone gets a
    // question instead, as the next test shows.
    Tap("info/ExitUnionBtn");
    EXPECT_THAT(Tips(), testing::Contains("Hand over the chairmanship before you leave."));
}

TEST_F(GuildUITest, AFounderAloneIsAskedBeforeLeaving) {
    EnterGame();
    // No diamonds are set here, so the player's starting purse has to cover the price of the
    // founding.
    FoundLanterns(EApproveType::FreeJoin);
    OpenGuild();
    Tap("info/ExitUnionBtn");
    Step(2);
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Leave the guild? You cannot join or found another for 1 day(s).");
    Tap("MessageBox/OK");
    Step(3);
    EXPECT_EQ(gate.CountOf(IUnionServer::ExitUnion), 1);
    EXPECT_TRUE(IsShown("UnionUI/search"));
}

TEST_F(GuildUITest, TheCardOffersWhatThePositionAllows) {
    answers->JoinAtStart("SilverOaks", P::ViceChairman);
    EnterGame();
    OpenGuild();
    OpenCard("Cobalt");
    Screenshot("UnionMainUI.card");
    // Cobalt is Elite already, so the vice chairman is not offered to promote him further. The
    // card of the chairman, Aster, offers nothing, and that of Dune, a plain member, has no way
    // down.
    EXPECT_THAT(GuildActions(), ElementsAre("Demote", "Remove from guild"));
    PressBack();
    OpenCard("Aster");
    EXPECT_THAT(GuildActions(), testing::IsEmpty());
    PressBack();
    OpenCard("Dune");
    EXPECT_THAT(GuildActions(), ElementsAre("Promote", "Remove from guild"));
    TapMenu("Promote");
    Step(2);
    ASSERT_EQ(gate.CountOf(IUnionCenter::OperMemberPositionUp), 1);
    // The call has to go to the centre's app. CallsOf would show only its arguments, so the
    // recorded calls are searched.
    for (const standin::Gate::ReceivedCall& call : gate.calls)
        if (call.call->Is(IUnionCenter::OperMemberPositionUp))
            EXPECT_EQ(call.appId, standin::GuildAnswers::CenterApp);
    EXPECT_EQ(MemberOf("Dune")->position(), P::Elite);
    EXPECT_THAT(Tips(), testing::Contains("Dune is now Elite."));

    // Only the server's record of the player is lowered. The client still offers Demote and sends
    // the call, so the refusal comes from the server and Cobalt stays Elite.
    answers->SetPosition(server.player->baseInfo->guid, P::Member);
    OpenCard("Cobalt");
    TapMenu("Demote");
    EXPECT_EQ(gate.CountOf(IUnionCenter::OperMemberPositionDown), 1);
    EXPECT_THAT(Tips(), testing::Contains("Your position does not allow that on this member."));
    EXPECT_EQ(MemberOf("Cobalt")->position(), P::Elite);
}

TEST_F(GuildUITest, AMemberRemovedFromTheCardIsNamedInTheTip) {
    answers->JoinAtStart("SilverOaks", P::ViceChairman);
    EnterGame();
    OpenGuild();
    OpenCard("Dune");
    TapMenu("Remove from guild");
    Step(2);
    EXPECT_EQ(gate.CountOf(IUnionCenter::KickOutMember), 1);
    // The client's copy has dropped Dune by now, so the name in the tip cannot depend on finding
    // the member there afterwards.
    EXPECT_FALSE(MemberOf("Dune"));
    EXPECT_THAT(Tips(), testing::Contains("Dune is no longer in the guild."));
    Screenshot("UnionMainUI.removed");
}

// Aster, the guild's chairman, is also one of the player's friends: one player, with one record.
TEST_F(GuildUITest, AMembersRowCardAndProfileSayWhatItsRecordSays) {
    answers->JoinAtStart("SilverOaks", P::Member);
    EnterGame();
    OpenGuild();
    const Ref<PlayerInfo> aster = Player("Aster");
    EXPECT_EQ(aster, server.Get<standin::FriendAnswers>()->Player("Aster"));
    // The expected text is taken from the record, and the row and the profile are both held to it.
    const std::string power = std::to_string(aster->battleValue);
    EXPECT_EQ(TextIn(RowOf("info/members", "Aster"), "power"), power);

    OpenCard("Aster");
    Screenshot("PlayerUserMenu.member");
    EXPECT_EQ(TextOf("PlayerUserMenu/userUid"), std::to_string(aster->user_id));
    // An id of 0 would let the comparison above pass for a record that was never filled in.
    EXPECT_NE(aster->user_id, 0);
    TapMenu("View profile");
    StepUntil([] { return IsOpen("PlayerUserTeamInfoUI"); });
    Step(3);
    Screenshot("PlayerUserTeamInfoUI.member");
    // A record made more than a day ago cannot be mistaken for one that shows today's date for
    // want of its own.
    EXPECT_LT(aster->createTime, clock.LocalNow().AddDays(-1));
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textCreateTime"), aster->createTime.ToString("yyyy-MM-dd"));
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textLevel"), Format("Level {0}", aster->level));
    EXPECT_THAT(TextsOf("PlayerUserTeamInfoUI/propertyTrans"), testing::Contains(power));
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "Online now");
}

TEST_F(GuildUITest, TheChairmanHandsTheGuildOverAfterAsking) {
    // The guild's chairman steps down first, so that the player is the only one to hold the chair.
    answers->SetPosition(GuidOf("Aster"), P::Member);
    answers->JoinAtStart("SilverOaks", P::Chairman);
    EnterGame();
    OpenGuild();
    OpenCard("Briar");
    TapMenu("Make leader");
    Step(2);
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Make this member the chairman? You become a plain member.");
    // Cancel must send nothing. The card is then opened afresh, and the same action is confirmed.
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IUnionCenter::TransferChairmanToMember), 0);
    OpenCard("Briar");
    TapMenu("Make leader");
    Step(2);
    Tap("MessageBox/OK");
    Step(3);
    EXPECT_THAT(gate.CallsOf(IUnionCenter::TransferChairmanToMember), ElementsAre(std::tuple{GuidOf("Briar")}));
    EXPECT_THAT(Tips(), testing::Contains("The chairmanship is handed over."));
    // The player has become a plain member, who may leave the guild but no longer sees its
    // applicants.
    EXPECT_EQ(Logic()->selfUnion->GetUnionMember(server.player->baseInfo->guid)->position(), P::Member);
    EXPECT_TRUE(IsShown("info/ExitUnionBtn"));
    EXPECT_FALSE(IsShown("info/ApplyListBtn"));
}

TEST_F(GuildUITest, AnOfficerMayInviteAPlayerOfTheSameServerOnly) {
    answers->JoinAtStart("SilverOaks", P::ViceChairman);
    EnterGame();
    OpenGuild();
    const Ref<Node> pages = NodeAt("UnionUI/pages");
    // Raised by 200 before each use, so Heath's picture lies at 0 and Gale's at 200 and neither
    // covers the other from a tap.
    float x = -200;
    for (const char* name : {"Heath", "Gale"}) {
        const Ref<Node> slot = Node::Create(name, pages);
        slot->SetAnchoredPosition({x += 200, 0});
        slot->SetSize({88, 88});
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(slot, Player(name), profile::PlayerUserUIFlag_All);
    }
    Step(2);
    // Gale belongs to another server, so the menu must lack the invitation. Heath is of the same
    // server and gets it, but nothing that is meant for members.
    Tap("pages/Gale/imgPhoto");
    EXPECT_THAT(Menu(), testing::Not(testing::Contains("Invite to guild")));
    PressBack();
    Tap("pages/Heath/imgPhoto");
    EXPECT_THAT(Menu(), testing::Contains("Invite to guild"));
    EXPECT_THAT(Menu(), testing::Not(testing::Contains("Promote")));
    TapMenu("Invite to guild");
    EXPECT_THAT(gate.CallsOf(IUnionCenter::InvitePlayerToJoinUnion), ElementsAre(std::tuple{NetOf("Heath")}));
    EXPECT_THAT(Tips(), testing::Contains("Invitation sent."));
}

// Makes a whole ranking of guilds that are not in the samples, with -1 as the place of the
// player's own guild. The guids come from the number padded to 12 digits, so they differ. Levels
// run from 1 to 5 and member counts from 0 to 6: guild 7 has level 3 and no members.
Ref<RankingDataResult> ManyGuilds(int count) {
    const auto reply = New<RankingDataResult>();
    reply->version = 3;
    reply->selfRanking = -1;
    for (int n = 1; n <= count; ++n) {
        const auto data = reply->rankingList.Add(New<UnionSimpleData>());
        data->guid = Guid::Parse(Format("00000077-0000-4000-a000-{0:D12}", n));
        data->name = Format("Guild_{0}", n);
        data->numID = 5000 + n;
        data->level = 1 + n % 5;
        data->memberCount = n % 7;
    }
    return reply;
}

TEST_F(GuildUITest, TheRankingShowsTheTopAndTakesChanges) {
    EnterGame();
    OpenGuild();
    Tap("UnionUI/tabs/Tab1");
    Settle();
    Step(5);
    Screenshot("UnionMainUI.ranking");
    // The client has no ranking yet and asks with version 0. Later it sends the version it holds,
    // so that the server can answer with changes alone.
    EXPECT_THAT(gate.CallsOf(IUnionCenter::GetUnionRankingList), ElementsAre(std::tuple{uint64_t{0}}));
    const std::vector<std::string> names = TextsOf("ranking/list/name");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "CinderKeep");
    EXPECT_EQ(TextOf("ranking/chairmanName"), "Tarrin");
    EXPECT_EQ(TextOf("ranking/notice"), "CinderKeep_wants_fighters.");
    EXPECT_TRUE(IsShown("ranking/Apply"));
    EXPECT_FALSE(IsShown("ranking/mine"));

    const Ref<RankingClient> copy = Logic()->ranking;
    // Looked up by name now, since JadeRiver gets another name and LumenWay is removed before the
    // guids are needed again.
    const Guid jadeGuid = GuildOf("JadeRiver"), lumenGuid = GuildOf("LumenWay");
    // A greater position is a lower place: KiteHill starts below SilverOaks and has to end up
    // above it.
    EXPECT_GT(copy->ranking->GetPos(GuildOf("KiteHill")), copy->ranking->GetPos(GuildOf("SilverOaks")));
    // The order of the guilds that the changes do not move or drop.
    const auto steady = [&] {
        // Walks the client's ranking from the top and leaves out KiteHill, which climbs, and
        // LumenWay, which is dropped. The guids of the others must come in the same order before
        // and after.
        std::vector<Guid> order;
        for (int pos = 0; pos < copy->ranking->count(); ++pos) {
            Ref<UnionSimpleData> record;
            if (copy->ranking->TryGetObjectByPos(pos, record) && record->guid != GuildOf("KiteHill") &&
                record->guid != lumenGuid)
                order.push_back(record->guid);
        }
        return order;
    };
    const std::vector<Guid> orderBefore = steady();
    Ref<UnionSimpleData> jade;
    ASSERT_TRUE(copy->ranking->TryGetObject(GuildOf("JadeRiver"), jade));
    // The number is kept and not just the record, which the changes may alter in place. The same
    // goes for KiteHill's members.
    const int jadeLevel = jade->level;
    Ref<UnionSimpleData> kite;
    ASSERT_TRUE(copy->ranking->TryGetObject(GuildOf("KiteHill"), kite));
    const int kiteMembers = kite->memberCount;
    answers->ChangeRanking();
    // Leaving the tab and coming back makes the page ask again, and this time with version 1.
    Tap("UnionUI/tabs/Tab0");
    Tap("UnionUI/tabs/Tab1");
    Settle();
    Step(5);
    EXPECT_EQ(gate.CallsOf(IUnionCenter::GetUnionRankingList).Last(), std::tuple{uint64_t{1}});
    Ref<UnionSimpleData> renamed;
    ASSERT_TRUE(copy->ranking->TryGetObject(jadeGuid, renamed));
    EXPECT_EQ(renamed->name.str(), "Jade_Delta");
    EXPECT_EQ(renamed->level, jadeLevel + 1);
    EXPECT_EQ(steady(), orderBefore);
    EXPECT_FALSE(copy->ranking->HasObject(lumenGuid));
    EXPECT_LT(copy->ranking->GetPos(GuildOf("KiteHill")), copy->ranking->GetPos(GuildOf("SilverOaks")));
    EXPECT_GT(copy->ranking->GetPos(jadeGuid), copy->ranking->GetPos(GuildOf("SilverOaks")));
    // The changes have brought the copy from version 1 to version 2.
    EXPECT_EQ(copy->Version(), 2u);

    // What the changes said has happened: the guilds themselves say the same.
    EXPECT_EQ(answers->Guild("Jade_Delta")->guid, jadeGuid);
    EXPECT_EQ(answers->Guild("Jade_Delta")->level, jadeLevel + 1);
    // The eight new members that lift KiteHill in the ranking are members of the guild itself as
    // well.
    EXPECT_EQ(answers->Guild("KiteHill")->members.Count(), kiteMembers + 8);
    EXPECT_FALSE(answers->guilds.ContainsKey(lumenGuid));

    // A reply of 150 guilds has to be cut to the top 100.
    gate.Answer(IUnionCenter::GetUnionRankingList, ManyGuilds(150));
    EXPECT_EQ(Await(Logic()->GetUnionRankingList())->allUnions.Count(), 100);
}

TEST_F(GuildUITest, TheTopThreePlacesAreDigitPicturesAndThePageHoldsAHundred) {
    EnterGame();
    // The answer is set before the tab is opened, because the page asks for the ranking as soon as
    // it is shown.
    gate.Answer(IUnionCenter::GetUnionRankingList, ManyGuilds(150));
    OpenGuild();
    Tap("UnionUI/tabs/Tab1");
    Settle();
    Step(5);
    // This counts the entries of the list. Only the rows in view have nodes, so the places below
    // are gathered by the guild's name and not by an index.
    EXPECT_EQ(At<ALoopList>("ranking/list")->Count(), 100);
    // What each shown row's place says, by the row's guild: its text, then the pictures of its digits.
    std::map<std::string, std::string> places;
    for (const Ref<Node>& row : Rows("ranking/list")) {
        const Ref<Node> place = row->FindBelow("place");
        ASSERT_TRUE(place);
        // The label's text comes first and each picture's name follows after a space. A place
        // drawn as a picture has an empty label and gives " jjc_1", while the fourth place has no
        // picture and gives "4".
        std::string shown = place->GetBelow<Label>()->text();
        if (const Ref<ANumberImgUI> digits = place->GetBelow<ANumberImgUI>())
            for (const Ref<Image>& image : digits->node()->GetAllBelow<Image>())
                shown += " " + image->texture()->name;
        places[TextIn(row, "name")] = shown;
    }
    const std::string expected[] = {" jjc_1", " jjc_2", " jjc_3", "4"};
    for (int pos = 0; pos < 4; ++pos) {
        Ref<UnionSimpleData> record;
        // The ranking itself says which guild holds a place, so the check does not rest on the
        // order in which the rows are found.
        ASSERT_TRUE(Logic()->ranking->ranking->TryGetObjectByPos(pos, record));
        ASSERT_TRUE(places.contains(record->name.str())) << pos;
        EXPECT_EQ(places[record->name.str()], expected[pos]) << pos;
    }
}

TEST_F(GuildUITest, TheOwnLineWithoutAPlaceSaysSo) {
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    // None of these four guilds is the player's, and the reply gives -1 as the own place, so the
    // line must say that there is none.
    gate.Answer(IUnionCenter::GetUnionRankingList, ManyGuilds(4));
    OpenGuild();
    Tap("info/RankingBtn");
    Settle();
    Step(5);
    Screenshot("UnionMainUI.ranking.member");
    EXPECT_TRUE(IsShown("ranking/mine/noPlace"));
    EXPECT_FALSE(IsShown("ranking/mine/place"));
    EXPECT_FALSE(IsShown("ranking/Apply"));
    EXPECT_EQ(TextOf("UnionUI/title"), "Guild ranking");
}

TEST_F(GuildUITest, TheLogWindowClosesAndItsPartsKeepTheirTextWithoutAValue) {
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    // Opened by its name, because the page shows an Elite no button for the log.
    UIMgr::singleton()->OpenAsync(LookUnionLogUIName);
    StepUntil([] { return IsOpen(LookUnionLogUIName); });
    Screenshot("LookUnionLogUI");
    Tap("LookUnionLogUI/Close");
    Step(3);
    EXPECT_FALSE(IsOpen(LookUnionLogUIName));

    const Ref<Node> line = Node::Create("line", NodeAt("MainUI"));
    const Ref<Node> parts = Node::Create("parts", line);
    // The type is passed as an argument, so that the lambda can be called without spelling out its
    // template parameter. The label is added before the part, which writes its text to the label
    // of its own node.
    const auto partOf = [&]<class T>(std::type_identity<T>, const char* name) {
        const Ref<Node> node = Node::Create(name, parts);
        node->Add<Label>();
        return node->Add<T>();
    };
    const auto member = partOf(std::type_identity<UnionLogMemberUnitUI>(), "member");
    const auto card = partOf(std::type_identity<UnionLogCardUnitUI>(), "card");
    const auto text = partOf(std::type_identity<UnionLogTextUnitUI>(), "text");
    // Null and -1 stand for no value. The parts must bear them and leave the label as it was,
    // which is empty here.
    member->SetDate(nullptr);
    card->SetDate(-1);
    EXPECT_FALSE(member->refPly());
    EXPECT_EQ(card->resID(), -1);
    EXPECT_EQ(parts->Find("card")->Get<Label>()->text(), "");
    member->SetDate(Player("Briar"));
    card->SetDate(1001);
    text->SetString("joined");
    EXPECT_EQ(parts->Find("member")->Get<Label>()->text(), "Briar");
    EXPECT_EQ(parts->Find("card")->Get<Label>()->text(), "卡牌");
    EXPECT_EQ(card->resID(), 1001);

    const Ref<Node> made = CreateInstance("UI/Union/UnionLogContentItem", NodeAt("MainUI"));
    const Ref<Node> units = made->Find("units");
    for (const char* name : {"a", "b", "c"})
        Node::Create(name, units);
    // Clear does not remove the children at once. They still count as 3 right after the call and
    // are gone after one frame, so code that counts them has to wait for that frame.
    made->Get<UnionLogContentItemUI>()->Clear();
    EXPECT_EQ(units->children().Count(), 3) << "not before the end of the frame";
    Step(1);
    EXPECT_EQ(units->children().Count(), 0);
    // Both nodes hang below the main window and would stay there, so the test takes them away
    // itself.
    made->Destroy();
    line->Destroy();
}

// Whoever joins a guild while playing starts with a contribution of 0, in the client's copy as in the centre's, and
// so after a relogin too; the sample's members keep theirs.
class GuildNewcomerTest;
// One way into a guild, the parameter of the test below. The fixture is only declared at this
// point, which is enough for functions that take a reference to it, while the fixture itself needs
// this type complete as its parameter.
struct Joining {
    std::string name;
    /// Arranges the stand-in before the game is entered; may be empty.
    std::function<void(GuildNewcomerTest&)> arrange;
    /// From the hub until the newcomer is a member.
    std::function<void(GuildNewcomerTest&)> join;
    /// The newcomer; empty for the player.
    std::string newcomer;

    // Found by GoogleTest when it prints a parameter, so that a failure shows the road's name and
    // not the bytes of the struct.
    friend void PrintTo(const Joining& road, std::ostream* out) { *out << road.name; }
};

// The roads are lambdas outside the class and cannot reach protected members, so the ones they use
// are made public here. A road that needs another helper needs another line.
class GuildNewcomerTest : public GuildUITest, public testing::WithParamInterface<Joining> {
public:
    using GuildUITest::answers;
    using GuildUITest::clock;
    using GuildUITest::ExpectApplicantsNews;
    using GuildUITest::Fill;
    using GuildUITest::OpenBy;
    using GuildUITest::OpenGuild;
    using GuildUITest::Player;
    using GuildUITest::RowOf;
    using GuildUITest::SetDiamonds;
    using GuildUITest::Step;
    using GuildUITest::Tap;
    using GuildUITest::TapIn;
};

TEST_P(GuildNewcomerTest, StartsWithoutAContribution) {
    const Joining& road = GetParam();
    // Calling an empty std::function throws, and most roads have nothing to arrange.
    if (road.arrange)
        road.arrange(*this);
    EnterGame();
    OpenGuild();
    road.join(*this);
    Settle();
    Step(3);
    // An empty newcomer stands for the player. The name finds the row on the page and the guid
    // finds the member in the client's copy.
    const std::string name = road.newcomer.empty() ? server.player->baseInfo->name.str() : road.newcomer;
    const Guid guid = road.newcomer.empty() ? server.player->baseInfo->guid : GuidOf(road.newcomer);
    ASSERT_TRUE(Logic()->selfUnion);
    EXPECT_EQ(Logic()->selfUnion->GetUnionMember(guid)->ContributeValue, 0);
    EXPECT_EQ(TextIn(RowOf("info/members", name), "contribution"), "0");

    // The client fetches its guild anew after a relogin, so the 0 has to be what the centre holds
    // and not merely what the client assumed on joining.
    Relogin();
    EnterGame();
    OpenGuild();
    EXPECT_EQ(Logic()->selfUnion->GetUnionMember(guid)->ContributeValue, 0);
    EXPECT_EQ(TextIn(RowOf("info/members", name), "contribution"), "0");
    // Only the roads into SilverOaks have Aster in the guild. His 10 shows that the column is not
    // simply 0 for everyone.
    if (Logic()->selfUnion->name() == "SilverOaks")
        EXPECT_EQ(TextIn(RowOf("info/members", "Aster"), "contribution"), "10");
}

// The road's name becomes the end of the test's name, so each has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Roads, GuildNewcomerTest,
    testing::Values(Joining{.name = "Founder",
                            .join =
                                [](GuildNewcomerTest& t) {
                                    // Exactly the price of founding a guild.
                                    t.SetDiamonds(300);
                                    t.OpenBy("search/Found", CreateUnionUIName);
                                    GuildNewcomerTest::Fill("CreateUnionUI/name", "Lanterns");
                                    t.Tap("CreateUnionUI/Found");
                                    t.ExpectApplicantsNews();
                                }},
                    Joining{.name = "DirectJoin",
                            .join =
                                [](GuildNewcomerTest& t) {
                                    // EmberWatch asks for no approval, so this one tap already
                                    // makes the player a member.
                                    t.TapIn(GuildNewcomerTest::RowOf("search/list", "EmberWatch"), "Apply");
                                }},
                    Joining{.name = "Invitation",
                            .join =
                                [](GuildNewcomerTest& t) {
                                    t.OpenBy("UnionUI/Invitations", InviteJoinUnionUIName);
                                    t.TapIn(GuildNewcomerTest::RowOf("InviteJoinUnionItem", "SilverOaks", "guild"),
                                            "Agree");
                                }},
                    Joining{.name = "AgreedApplicant",
                            .arrange =
                                [](GuildNewcomerTest& t) {
                                    t.answers->JoinAtStart("SilverOaks", P::ViceChairman);
                                    const auto entry =
                                        t.answers->applicants.GetOrAdd(t.answers->Guild("SilverOaks")->guid)
                                            .Add(New<PlayerApplyData>());
                                    entry->applyPlyNetID = t.Player("Fern")->netID();
                                    entry->applyTime = t.clock.LocalNow();
                                },
                            .join =
                                [](GuildNewcomerTest& t) {
                                    t.OpenBy("info/ApplyListBtn", ApplyJoinUnionUIName);
                                    // Here the player is the officer who agrees, so the one who
                                    // starts at 0 is Fern, as newcomer says.
                                    t.TapIn(GuildNewcomerTest::RowOf("ApplyJoinUnionUI/list", "Fern"), "Agree");
                                    t.Tap("ApplyJoinUnionUI/Close");
                                },
                            .newcomer = "Fern"}),
    [](const testing::TestParamInfo<Joining>& info) { return info.param.name; });

} // namespace
} // namespace game::guild
