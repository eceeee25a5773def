#include "economy/activity/ActivityClientLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "framework/time/Clock.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/api/ValueRows.h"
#include "modes/power_ranking/api/Windows.h"
#include "modes/power_ranking/ui/BattleValueRankingUI.h"
#include "records/hero/DBHero.h"
#include "records/power_ranking/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/power_ranking/PowerRankingAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/game_wrapper/TeamCard.h"
#include "tests/ui/support/Drawn.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <limits>

namespace game::power_ranking {
namespace {

class PowerRankingUITest : public GameTest {
protected:
    // Enters the game itself, so a test changes names, tables or answers before calling it. With
    // rewards true the window shows the reward bands instead of the list. The steps after the
    // window is open give the rows time to be filled before they are looked up.
    void OpenRanking(bool rewards) {
        EnterGame();
        const auto data = New<BattleValueRankingUIData>();
        data->IsRewardUI = rewards;
        UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, data);
        StepUntil([] { return IsOpen(BattleValueRankingUIName); });
        Step(20);
    }

    /// The list's row of that place, among the rows on the screen.
    static Ref<BattleValueRankingItemUI> RowOf(int place) {
        const Ref<BattleValueRankingClientLogic> logic = BattleValueRankingClientLogic::singleton();
        // A row is matched by its player's guid and the place the logic gives that guid, not by
        // the text it shows, so a test can still check that text independently. Rows with no
        // player bound to them are passed over.
        for (const auto& row : NodeAt("BattleValueRankingUI/list")->GetAllBelow<BattleValueRankingItemUI>())
            if (row->PlayerMsg && row->PlayerMsg->info &&
                logic->rankingMgr->GetPos(row->PlayerMsg->info->guid) == place)
                return row;
        // Null means that no row now on the screen stands at that place, so callers assert the
        // result before they use it.
        return nullptr;
    }
    /// The reward icons of the own row: their sizes, and the counts they show.
    static void ExpectOwnRewardsOf(int band) {
        // The argument is a place, and any place inside a band finds that band's row: the own
        // place serves as well as the band's last one.
        const Ref<shiverranking_ITEM> row = shiverranking_Table::singleton()->FindRewardByPlace(band);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(row);
        const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->rewardID);
        ASSERT_TRUE(rewards);
        const Ref<Node> root = NodeAt("BattleValueRankingUI/mine/rewards");
        ASSERT_EQ(root->children().Count(), rewards->Count());
        std::vector<std::string> counts;
        for (const Reward& reward : *rewards)
            counts.push_back(std::to_string(reward.count));
        for (const Ref<Node>& icon : root->children())
            EXPECT_EQ(icon->size(), Vector2(46, 46));
        // The node may show other texts beside the counts, so a superset is enough. Equal counts
        // must each be found once: two rewards of 5 need two texts "5".
        EXPECT_THAT(TextsOf("BattleValueRankingUI/mine/rewards"), testing::IsSupersetOf(counts));
    }

    // Fetched while the fixture is constructed, before any test body runs, so a test can alter the
    // answers before the game is entered.
    const Ref<standin::PowerRankingAnswers> answers = server.Get<standin::PowerRankingAnswers>();
};

TEST_F(PowerRankingUITest, TheTopThreePlacesShowTheirPicturesAndTheRestTheirNumber) {
    OpenRanking(false);
    // The cases run over the border between places 3 and 4, where the picture gives way to the
    // number.
    const struct {
        int place;
        const char* picture; // none: the place as text
    } cases[] = {{1, "jjc_1"}, {2, "jjc_2"}, {3, "jjc_3"}, {4, nullptr}, {5, nullptr}};
    for (const auto& [place, picture] : cases) {
        SCOPED_TRACE(place);
        const Ref<BattleValueRankingItemUI> row = RowOf(place);
        ASSERT_TRUE(row);
        const Ref<Node> image = row->node()->FindBelow("rankImage");
        const Ref<Node> text = row->node()->FindBelow("rankText");
        ASSERT_TRUE(image && text);
        // Exactly one of the two nodes may be active, so a picture left on under a number fails as
        // well as a missing one.
        EXPECT_EQ(image->active(), picture != nullptr);
        EXPECT_EQ(text->active(), picture == nullptr);
        if (picture) {
            ASSERT_TRUE(image->Get<Image>()->sprite());
            // Only the end of the texture's name is compared, whatever path stands before it.
            EXPECT_THAT(image->Get<Image>()->sprite()->texture->name, testing::EndsWith(picture));
        } else {
            EXPECT_EQ(text->Get<Label>()->text(), std::to_string(place));
        }
    }
}

// A ranked player's row lists the battle value of the team that his card shows, hero by hero as the rules value them;
// the whole list reads in order of value, the player at his place.
TEST_F(PowerRankingUITest, ARankedPlayersCardShowsATeamWhoseHeroesByTheRulesSumToTheValueHisRowLists) {
    OpenRanking(false);
    const Ref<RankingMgr> mgr = BattleValueRankingClientLogic::singleton()->rankingMgr;
    // Starting from the largest value lets the first player pass whatever his value is. Each later
    // one may equal the one before him but not exceed him.
    int64_t above = std::numeric_limits<int64_t>::max();
    for (const Ref<RankingPlayer>& player : *mgr->rankingPlayers) {
        EXPECT_LE(player->info->rankingBattleValue.maxBattleValue, above) << player->info->name.str();
        above = player->info->rankingBattleValue.maxBattleValue;
    }
    EXPECT_EQ(mgr->GetPos(Player::Me()->guid()), answers->OwnPlace());

    const Ref<standin::BattleAnswers> rules = server.Get<standin::BattleAnswers>();
    for (const int place : {1, 2, 5}) {
        SCOPED_TRACE(place);
        const Ref<BattleValueRankingItemUI> row = RowOf(place);
        ASSERT_TRUE(row);
        // Read before the team card opens, as a copy that the sums below are held against.
        const std::string listed = row->node()->FindBelow("value")->Get<Label>()->text();
        game_wrapper::ShowTeamOf(row->PlayerMsg->info);
        StepUntil([] { return IsOpen(game_wrapper::PlayerUserTeamInfoUIName); });
        Step(10);
        int64_t sum = 0;
        int heroes = 0;
        // All nine slots are tried, and a slot without a head card adds nothing to the sum.
        for (int slot = 1; slot <= 9; ++slot)
            if (const auto head = NodeAt(Format("{0}/slot{1}", game_wrapper::PlayerUserTeamInfoUIName, slot))
                                      ->GetBelow<hero_widgets::IHeroHeadCard>()) {
                hero::HeroBattleDataExt shown;
                // Only the hero record behind the card is handed to the rules, so the sum comes
                // from the heroes shown and not from any total that the card prints.
                shown.dbHero = head->hero()->dbHero();
                sum += rules->Power(shown);
                ++heroes;
            }
        EXPECT_GT(heroes, 0);
        EXPECT_EQ(std::to_string(sum), listed);
        EXPECT_THAT(game_wrapper::TeamCardFigures(), testing::Contains("Battle value=" + listed));
        // The card is closed and waited out before the next place. Otherwise the next wait for it
        // to open would be met at once by the card of the player before.
        UIMgr::singleton()->Close(game_wrapper::PlayerUserTeamInfoUIName);
        StepUntil([] { return !IsOpen(game_wrapper::PlayerUserTeamInfoUIName); });
    }
}

TEST_F(PowerRankingUITest, ANewBestValueReachesItsRowInPlaceWhenTheListIsShownAgain) {
    OpenRanking(false);
    const Ref<BattleValueRankingItemUI> before = RowOf(5);
    ASSERT_TRUE(before);
    // The guid and the text are kept from the first showing, because the row is looked up afresh
    // after the window has been opened again.
    const Guid fifth = before->PlayerMsg->info->guid;
    const std::string listed = before->node()->FindBelow("value")->Get<Label>()->text();
    const int64_t grown = server.Get<standin::OtherPlayers>()->Strengthen(fifth);
    // Without a real difference here, the last check would also pass on a row that was never
    // refreshed.
    EXPECT_NE(listed, std::to_string(grown));
    UIMgr::singleton()->Close(BattleValueRankingUIName);
    Step(5);
    // The game is already entered, so the window is opened directly rather than through the
    // helper, which would enter it again.
    UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, New<BattleValueRankingUIData>());
    StepUntil([] { return IsOpen(BattleValueRankingUIName); });
    Step(20);
    // One request for each opening: the second showing asks again instead of reusing the first
    // list.
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 2);
    const Ref<BattleValueRankingItemUI> after = RowOf(5);
    ASSERT_TRUE(after);
    // The growth leaves the player fifth, so the same place must still hold the same guid and only
    // the value changes.
    EXPECT_EQ(after->PlayerMsg->info->guid, fifth);
    EXPECT_EQ(after->node()->FindBelow("value")->Get<Label>()->text(), std::to_string(grown));
}

TEST_F(PowerRankingUITest, TheRankingAsksForTheListThenTheOwnPlaceAndPinsTheOwnRowFromTheList) {
    server.player->baseInfo->name = "Renamed"; // as after a rename: the row is the player, as the hub's header is
    OpenRanking(false);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/name"), "Renamed");
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 1);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::GetMyPosRanking), 1);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), std::to_string(answers->OwnPlace()));
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/value"), std::to_string(server.player->baseInfo->battleValue));
    ExpectOwnRewardsOf(answers->OwnPlace());
    Screenshot("BattleValueRanking");
}

// Each row, its reward icons at its right end included, shows whole inside the list and in line with the own row, on a
// 16:9 and a 4:3 screen.
TEST_F(PowerRankingUITest, TheRowsShowWholeInsideTheList) {
    OpenRanking(false);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The screen changes size under the open window, so the rectangles and rows below are all
        // read again for each size.
        backend.size = size;
        StepSeconds(1); // the rows' entrance has ended
        const Rect list = ScreenRectOf(*NodeAt("BattleValueRankingUI/list/viewport"));
        const Rect mine = *DrawnRectOf(*NodeAt("BattleValueRankingUI/mine"));
        for (int place = 1; place <= 5; ++place) {
            SCOPED_TRACE(Format("place {0} at {1}x{2}", place, size.x, size.y));
            const Ref<BattleValueRankingItemUI> row = RowOf(place);
            ASSERT_TRUE(row);
            const std::optional<Rect> drawn = DrawnRectOf(*row->node());
            ASSERT_TRUE(drawn);
            EXPECT_GE(drawn->x, list.x);
            EXPECT_LE(drawn->right(), list.right());
            // Both edges may differ from the own row's by up to one unit, while the bounds of the
            // list above are held exactly.
            EXPECT_NEAR(drawn->x, mine.x, 1);
            EXPECT_NEAR(drawn->right(), mine.right(), 1);
        }
    }
}

// A whole list holds as many of the first places as the ranking's values say, whoever stands after them.
TEST_F(PowerRankingUITest, TheListHoldsAsManyFirstPlacesAsTheValuesSay) {
    SetTable("value", SampleWith("value", {{rows::ranking_show_top_count, {{"value", "10"}}}}));
    OpenRanking(false);
    const Ref<RankingMgr> mgr = BattleValueRankingClientLogic::singleton()->rankingMgr;
    ASSERT_EQ(mgr->rankingPlayers->Count(), 10);
    // Places count from 1 and the list from 0, so index 9 is place 10, the last one held.
    EXPECT_EQ(mgr->GetPos((*mgr->rankingPlayers)[9]->info->guid), 10);
    // The player stands further down, and the own row says where.
    ASSERT_GT(answers->OwnPlace(), 10);
    // The logic gives -1 for a player the list does not hold. The own row must therefore take its
    // place from the separate answer about the own position.
    EXPECT_EQ(mgr->GetPos(Player::Me()->guid()), -1);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), std::to_string(answers->OwnPlace()));
}

TEST_F(PowerRankingUITest, OutsideTheListTheOwnRowShowsTheAnsweredPlaceWithTheLastBand) {
    // The list ends above the player, who stands beyond the last band.
    answers->listed = 10;
    answers->answeredPlace = 320;
    OpenRanking(false);
    EXPECT_EQ(BattleValueRankingClientLogic::singleton()->rankingMgr->GetPos(Player::Me()->guid()), -1);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), "320");
    // Place 320 lies past the last band, 11-300, so the rewards expected are those found for place
    // 300.
    ExpectOwnRewardsOf(300);
}

TEST_F(PowerRankingUITest, AtItsEndTheOwnRowsRewardComesByMailOnceAndCollectingItPaysIt) {
    const Ref<activity::BaseActivity> ranking =
        standin::ActivityAnswers::Samples(Clock::Current().LocalNow()).Find([](const auto& event) {
            return event->type == activity::ActivityEnum::BattleValueRanking;
        });
    ASSERT_TRUE(ranking);
    // The ranking is the only activity served, and the mailbox is emptied, both before the game is
    // entered.
    server.Get<standin::ActivityAnswers>()->activities = {ranking};
    server.Get<standin::MailAnswers>()->mails.Clear();
    OpenRanking(false);
    // What the own row promises is kept here, then compared with the mail's contents and with what
    // collecting really pays.
    const Ledger::Changes shown = Ledger::Shown("BattleValueRankingUI/mine/rewards");
    // An empty promise would let the later comparisons pass without proving anything.
    ASSERT_FALSE(shown.empty());
    UIMgr::singleton()->Close(BattleValueRankingUIName);
    Step(10);

    // Other features mail their days as the clock passes the week.
    const auto ours = [this] {
        List<Ref<mail::SendClientMail>> found;
        for (const Ref<mail::SendClientMail>& mail : server.Get<standin::MailAnswers>()->mails.Values())
            if (mail->data->title.str() == "The ranking by battle value")
                found.Add(mail);
        return found;
    };
    // The clock stops a minute before the end, then one and two minutes after it: no mail, one
    // mail, and still one, so a later moment does not send it again.
    SetClock(ranking->endTime.AddMinutes(-1));
    Settle();
    EXPECT_TRUE(ours().IsEmpty());
    SetClock(ranking->endTime.AddMinutes(1));
    Settle();
    SetClock(ranking->endTime.AddMinutes(2));
    Settle();
    ASSERT_EQ(ours().Count(), 1);

    // Opened once the mail has arrived but before it is collected, so that the collecting is the
    // change it measures.
    Ledger ledger(*this);
    Tap("MainUI/Mail");
    const Ref<Node> row = autopilot::FindAll("MailUI/list/title").Find([](const Ref<Node>& title) {
        return title->Get<Label>()->text() == "The ranking by battle value";
    });
    ASSERT_TRUE(row);
    WaitOutClickBlock();
    TapAt(autopilot::TapPoint(row).value());
    EXPECT_EQ(Ledger::Shown("mailContent/rewards"), shown);
    Tap("mailContent/Fetch");
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(shown);
    // The clock leapt over a midnight and the week's start in one step. Both ends start the wheel war's week again when
    // its system opens afresh, but the open client may do so before or after it hears of the midnight's clear, which
    // adds the day's best to the week, as the timing of the stand-in's answers goes; a clock that moves on by moments
    // never meets both at once, and the wheel war's own tests hold the week's start on both ends.
    ledger.Ignore("wheel war week score");
    ledger.ExpectSameAfterRelogin();
}

TEST_F(PowerRankingUITest, TheRewardModeLabelsEveryBand) {
    OpenRanking(true);
    // The bands are shown without asking the server for the list.
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 0);
    // The match is exact in order and number. A band of one place is labelled with that place
    // alone, a wider one with its first and last.
    EXPECT_THAT(TextsOf("BattleValueRankingUI/bands/BattleValueRankingRewardUI/band"),
                testing::ElementsAre("Place 1", "Place 2", "Place 3-5", "Place 6-10", "Place 11-300"));
    Screenshot("BattleValueRankingRewards");
}

// The ranking's page among the events: what it is, when it runs, whether it is over, and its two views.
class BattleValueRankingPageTest : public GameTest {
protected:
    /// The week's ranking activity, ending and closing that many days from now.
    void OpenPage(double endDays, double closeDays) {
        const DateTime now = Clock::Current().LocalNow();
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(now);
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != activity::ActivityEnum::BattleValueRanking;
        });
        // Guards the index below. If it fails, the helper returns before the game is entered.
        ASSERT_EQ(all.Count(), 1);
        ranking = all[0];
        ranking->endTime = now.AddDays(endDays);
        ranking->closeTime = now.AddDays(closeDays);
        server.Get<standin::ActivityAnswers>()->activities = all;
        EnterGame();
        activity::ActivityClientLogic::singleton()->OpenGMActivityUI();
        StepUntil([] { return IsShown(Page); });
        Step(3);
    }
    // Hours and minutes are padded to two digits, so five past nine reads 09:05; the month and day
    // beside them are not padded.
    static std::string Clock2(DateTime time) { return Format("{0:D2}:{1:D2}", time.hour(), time.minute()); }

    static constexpr const char* Page = "UIActivityEx/BattleValueRankingActivityUI";
    Ref<activity::BaseActivity> ranking;
};

TEST_F(BattleValueRankingPageTest, ARunningEventShowsItsTextAndTimesAndOpensBothViews) {
    OpenPage(7, 8);
    EXPECT_EQ(TextOf("UIActivityEx/BattleValueRankingActivityUI/desc"), ClientText(200004));
    const DateTime start = ranking->startTime, end = ranking->endTime;
    EXPECT_EQ(TextOf("UIActivityEx/BattleValueRankingActivityUI/when"),
              Format("From {0}/{1} {2}", start.month(), start.day(), Clock2(start)));
    EXPECT_EQ(TextOf("UIActivityEx/BattleValueRankingActivityUI/until"),
              Format("until {0}/{1} {2}", end.month(), end.day(), Clock2(end)));
    EXPECT_FALSE(IsShown("UIActivityEx/BattleValueRankingActivityUI/over"));
    Screenshot("BattleValueRankingPage");

    Tap("UIActivityEx/BattleValueRankingActivityUI/Ranking");
    StepUntil([] { return IsOpen(BattleValueRankingUIName); });
    Step(10);
    Settle();
    // The count runs on through the whole test, so it must still be 1 after the reward view has
    // been opened below.
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 1) << "the list view asks for the list";
    UIMgr::singleton()->Close(BattleValueRankingUIName);
    Step(10);

    Tap("UIActivityEx/BattleValueRankingActivityUI/Rewards");
    StepUntil([] { return IsOpen(BattleValueRankingUIName); });
    Step(10);
    Settle();
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 1) << "the reward view asks nothing";
    EXPECT_THAT(TextsOf("BattleValueRankingUI/bands/BattleValueRankingRewardUI/band"), testing::Contains("Place 1"));
}

TEST_F(BattleValueRankingPageTest, AnEndedEventIsMarkedOver) {
    // Ended a day ago but closing only tomorrow, so the page is still among the events while its
    // ranking is over.
    OpenPage(-1, 1);
    EXPECT_TRUE(IsShown("UIActivityEx/BattleValueRankingActivityUI/over"));
    EXPECT_EQ(TextOf("UIActivityEx/BattleValueRankingActivityUI/over"), "This event has ended.");
}

} // namespace
} // namespace game::power_ranking
