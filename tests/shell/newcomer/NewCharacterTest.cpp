// A character made now, as `scripts/run` starts one (`GameServer::MakeNewCharacter`): the screens that a newcomer
// opens in his first minutes show what he was given (his level, heroes, purse and backpack) and nothing that he did
// not do.

#include "base/Format.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/consume_rebate/ui/ConsumeRewardItem.h"
#include "economy/level_reward/api/ILevelRewardClientLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/shop/api/Windows.h"
#include "economy/sign_in/ui/SignInActivityUI.h"
#include "economy/sign_in/ui/SignInItemUI.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "heroes/divination/DivineLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ranking/RankingListUI.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/info/StageInfoUI.h"
#include "modes/explore/ExploreClientLogic.h"
#include "modes/explore/api/IExploreClientLogic.h"
#include "modes/explore/ui/ExploreStoreHouseMainUI.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Windows.h"
#include "modes/tower/BabelLogic.h"
#include "modes/tower/api/Windows.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/wheel_war/WheelWarData.h"
#include "shell/player/Player.h"
#include "social/dispatch/api/AppointMissionItemData.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/mail/ui/MailUI.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/divination/DivineAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <functional>

namespace game {
namespace {

using testing::ElementsAre;

// The constructor runs before any test body, so the server already holds the new character when
// EnterGame logs in. A test that needs other answers from the server puts them in place between
// the two, before its own EnterGame.
class NewCharacterTest : public GameTest {
protected:
    NewCharacterTest() { server.MakeNewCharacter(); }

    static DateTime Now() { return TimeMgr::singleton()->Now(); }
    // Goes through Player::Me(), so the tests call it only after EnterGame.
    template <class T>
    static Ref<T> Logic() {
        return Player::Me()->GetPlayerLogic<T>();
    }
    // Takes the player's own way from the main window, so EnterGame must come first. The wait
    // between the taps is needed because the second path lies inside MainUI_LiLian, which has to
    // be open before anything in it can be tapped. Ten more steps run once the tower is open,
    // before the caller reads its labels.
    void OpenTower() {
        Tap("MainUI/Trials");
        StepUntil([] { return IsOpen("MainUI_LiLian"); });
        Tap("MainUI_LiLian/Tower");
        StepUntil([] { return IsOpen(tower::BabelName); });
        Step(10);
    }
};

TEST_F(NewCharacterTest, TheProfileSaysPlayingSinceToday) {
    EnterGame();
    Tap("MainUI/transInfoRoot");
    ASSERT_TRUE(IsOpen(game_wrapper::PlayerPersonalUIName));
    // Only the day is compared, so the hour at which the character was made does not matter.
    EXPECT_EQ(TextOf("PlayerPersonalUI/txtCreateTime"), Now().ToString("yyyy-MM-dd"));
    Screenshot("NewCharacter.profile");
}

TEST_F(NewCharacterTest, EveryMailIsDatedTheMomentItWasNamedAndUnread) {
    EnterGame();
    // Read before the mail window is opened. The number of rows counted below must come to the
    // same 4, which ties the badge on the main window to the list.
    EXPECT_EQ(TextOf("notReadMailCount"), "4");
    Tap("MainUI/Mail");
    ASSERT_TRUE(IsOpen(mail::MailUI::UIName));
    const DateTime now = Now();
    int rows = 0;
    // The condition looks up the next row and ends the loop at the first index that has no node:
    // with item0 to item3 present, item4 is not found and `rows` stays at 4. The count is checked
    // after the loop because a window without rows would skip each check in the body.
    for (; const Ref<Node> row = autopilot::Find(Format("MailUI/item{0}", rows)); ++rows) {
        EXPECT_EQ(row->FindBelow("year")->Get<Label>()->text(), now.ToString("yyyy")) << rows;
        // Month and day are expected without a leading zero, so March reads "3" and not "03",
        // while the year has its four digits.
        EXPECT_EQ(row->FindBelow("month")->Get<Label>()->text(), std::to_string(now.month())) << rows;
        EXPECT_EQ(row->FindBelow("day")->Get<Label>()->text(), std::to_string(now.day())) << rows;
        // An unread mail is drawn whole; a read one fades.
        EXPECT_FLOAT_EQ(row->GetBelow<Label>()->alpha(), 1) << rows;
    }
    EXPECT_EQ(rows, 4);
    Screenshot("NewCharacter.mail");
}

TEST_F(NewCharacterTest, NoDayOfTheMonthIsSigned) {
    // The welfare pages alone, so that the window opens on the month's.
    List<Ref<activity::BaseActivity>> welfare = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    // RemoveAll drops what the condition matches, so the two types named here are the ones that
    // stay.
    welfare.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
        return activity->type != activity::ActivityEnum::SignMonth &&
               activity->type != activity::ActivityEnum::LevelGift;
    });
    // Set before EnterGame, so that the shortened list is in place when the client logs in.
    server.Get<standin::ActivityAnswers>()->activities = welfare;
    EnterGame();
    StepToHome();
    activity::ActivityClientLogic::singleton()->OpenActivity(activity::ActivityEnum::SignMonth);
    StepUntil([] { return IsShown("UIActivity/SignInActivityUI"); });
    Step(2);
    const Ref<sign_in::SignInActivityUI> page = At<sign_in::SignInActivityUI>("UIActivity/SignInActivityUI");
    EXPECT_EQ(page->curSignInDayText->text(), "0");
    // The three marks are tested one by one, not as alternatives, so an item with two active marks
    // lands in two lists. Gathering the day numbers lets the checks below compare whole lists and
    // catch a stray day anywhere in the month. The underscore is there because `signed` is a
    // keyword.
    List<int> signed_, signable, fillable;
    for (const Ref<sign_in::SignInItemUI>& item :
         NodeAt("UIActivity/SignInActivityUI")->GetAllBelow<sign_in::SignInItemUI>()) {
        if (item->alreadySignInTag->active())
            signed_.Add(item->mDay);
        if (item->signInBtn->active())
            signable.Add(item->mDay);
        if (item->fillSignInBtn->active())
            fillable.Add(item->mDay);
    }
    EXPECT_TRUE(signed_.IsEmpty()) << signed_.Count();
    // The match is exact: an empty list fails as well as a second day. The expected number does
    // not follow the calendar, so a character made on the 20th must also be offered item 1 and not
    // item 20.
    EXPECT_THAT(signable, ElementsAre(1)) << "today signs the first item";
    EXPECT_TRUE(fillable.IsEmpty()) << "no day before today was his to miss: " << fillable.Count();
    Screenshot("NewCharacter.signIn");
}

TEST_F(NewCharacterTest, TheTowerHasNoHistory) {
    EnterGame();
    OpenTower();
    EXPECT_FALSE(IsShown("BabelUI/jump")) << "no best climb to start the week past";
    EXPECT_EQ(TextOf("BabelUI/levelTitle"), "Floor 1");
    EXPECT_FALSE(IsShown("BabelUI/icon0Reward"));
    const Ref<tower::BabelLogic> tower = tower::BabelLogic::singleton();
    // The window shows only part of the record, so the client's own data is read too: the best
    // climb, the character's ranking entry and the rewards still to be fetched must all be empty
    // as well.
    EXPECT_EQ(tower->towerData->HighLevelCount, 0);
    EXPECT_EQ(tower->towerData->myRankingMsg->levelCount, 0);
    EXPECT_EQ(tower->towerData->myRankingMsg->Score, 0);
    EXPECT_EQ(tower->towerData->myRankingMsg->cureCount, 0);
    EXPECT_TRUE(tower->towerData->notReceiveRewardLevels.IsEmpty());
    // The team is whole: no hero fallen or hurt.
    EXPECT_TRUE(tower->herosMgr->allHeroPros->allHeroPros.IsEmpty());
    Screenshot("NewCharacter.tower");
}

TEST_F(NewCharacterTest, TheShopHasSoldNothing) {
    EnterGame();
    Tap("MainUI/Shop");
    Settle();
    ASSERT_TRUE(IsOpen(shop::ShopUIName));
    // Bought over allowed: none of the 5 has been used up.
    EXPECT_EQ(TextOf("Goods102/buyLimitNum"), "0/5") << "the weekly petals";
    EXPECT_FALSE(IsShown("Goods104/textBlock")) << "the star shard is not sold out";
    // The hidden block above would prove little by itself. The limit line being shown confirms
    // that the item is drawn and still on sale.
    EXPECT_TRUE(IsShown("Goods104/buyLimit"));
    Screenshot("NewCharacter.shop");
}

TEST_F(NewCharacterTest, TheArenaHasItAtTheLastPlaceAndTheNearestAboveAsOpponents) {
    EnterGame();
    UIMgr::singleton()->OpenAsync(arena::ArenaMainName);
    // The window is opened asynchronously, so the test polls until it reports itself open before
    // reading anything from it.
    StepUntil([] { return IsOpen(arena::ArenaMainName); });
    Step(10);
    EXPECT_EQ(TextOf("ArenaMainUI/myRank"), "300");
    Tap("ArenaMainUI/Ranking");
    Step(20);
    // Here the place comes from the record behind the character's own row, and above from the text
    // of the main window. The two must agree.
    EXPECT_EQ(NodeAt("ArenaMainUI/mine")->Get<arena::ArenaRankingItemUI>()->PlayerMsg.ranking, 300);
    // The roster's player whose place the sample's player took stands at it again.
    const Ref<standin::ArenaAnswers> answers = server.Get<standin::ArenaAnswers>();
    // Comparing guids proves which player stands there, not merely that the place is filled.
    EXPECT_EQ(answers->At(standin::ArenaAnswers::OwnPlace).info->guid,
              server.Get<standin::OtherPlayers>()->Ranked(standin::ArenaAnswers::OwnPlace)->guid);
    // The five places directly above 300, nearest first: 300 - 1 = 299 down to 300 - 5 = 295.
    // ElementsAre checks the order too.
    EXPECT_THAT(answers->opponents, ElementsAre(299, 298, 297, 296, 295));
    Screenshot("NewCharacter.arena");
}

TEST_F(NewCharacterTest, TheStorehouseIsAtItsFirstGroupWithNothingFound) {
    EnterGame();
    Open(explore::ExploreStoreHouseMainName);
    Step(10);
    EXPECT_TRUE(IsShown("ExploreStoreHouseMainUI/tab1/open"));
    EXPECT_TRUE(IsShown("ExploreStoreHouseMainUI/tab2/closed"));
    EXPECT_EQ(UIMgr::singleton()->FindView<explore::ExploreStoreHouseMainUI>()->curChooseGroup, 1);
    EXPECT_FALSE(IsShown("ExploreStoreHouseMainUI/item101/found"));
    const Ref<explore::ExplorePublicDatas> data = explore::ExploreClientLogic::singleton()->publicData;
    // The window's chosen group and the group in the client's data are separate values, so both
    // are checked. The empty groupData means that not even the first group has a record yet.
    EXPECT_EQ(data->curGroup, 1);
    EXPECT_TRUE(data->groupData.IsEmpty());
    Screenshot("NewCharacter.storehouse");
}

TEST_F(NewCharacterTest, TheMainLineHasNothingWaiting) {
    EnterGame();
    Open(main_line::MainLineName);
    Step(2);
    EXPECT_FALSE(IsShown("MainLineUI/RewardBtn"));
    // The set is counted as well, so that the test does not rest on the button's state alone.
    EXPECT_EQ(Logic<main_line::IMainLineLogic>()->awardSet()->Count(), 0);
}

// What the sample's player did before, which a character made now has not done: he has spent no diamonds behind the
// rebate, drawn no hero's divination, made no draw towards the ten-draw banner's top rarity and met no achievement of
// a dungeon stage.
TEST_F(NewCharacterTest, TheRebateCountsNoDiamondsSpent) {
    List<Ref<activity::BaseActivity>> rebates = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    // Leaves the rebate as the only kind of activity, again before the client logs in.
    rebates.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
        return activity->type != activity::ActivityEnum::ConsumeRebate;
    });
    server.Get<standin::ActivityAnswers>()->activities = rebates;
    EnterGame();
    StepToHome();
    activity::ActivityClientLogic::singleton()->OpenActivity(activity::ActivityEnum::ConsumeRebate);
    StepUntil([] { return IsShown("UIActivity/ComsumeRewardUI"); });
    Step(3);
    const List<Ref<consume_rebate::ConsumeRewardItem>> rows =
        NodeAt("UIActivity/ComsumeRewardUI")->GetAllBelow<consume_rebate::ConsumeRewardItem>();
    // Without this, a page with no rows would pass, since the loop would have nothing to check.
    ASSERT_FALSE(rows.IsEmpty());
    for (const Ref<consume_rebate::ConsumeRewardItem>& row : rows) {
        // Only the part before the slash is fixed, as the target may differ from row to row.
        // "0/500" passes, while "10/500" does not, because it begins with "1".
        EXPECT_TRUE(row->progress->text().starts_with("0/")) << row->progress->text();
        EXPECT_FALSE(row->hasReachObj->activeInTree()) << row->title->text();
    }
    Screenshot("NewCharacter.rebate");
}

TEST_F(NewCharacterTest, TheTenDrawBannerHasNoDrawTowardsItsTopRarity) {
    // Replaces the activities before the login, so that the summon window is filled from the
    // permanent draws.
    server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::PermanentDraws();
    EnterGame();
    Tap("MainUI/Summon");
    Settle();
    const Ref<summon::GetCardUI> window = UIMgr::singleton()->FindView<summon::GetCardUI>();
    ASSERT_TRUE(window);
    constexpr int TenRow = 2; // the ten-draw banner's
    // A panel may have no getCardItem, so that is tested before its id is read. If no panel
    // matches, the result is empty and the assertion below stops the test before `ten` is used.
    const Ref<summon::GetCardUIItem> ten = window->panels().Find(
        [](const Ref<summon::GetCardUIItem>& panel) { return panel->getCardItem && panel->getCardItem->id == TenRow; });
    ASSERT_TRUE(ten);
    // A missing text and a hidden one both count as no raised chance. The failure message can read
    // the text without a check of its own: it is built only when the expectation fails, and that
    // takes a text that is there and active.
    EXPECT_FALSE(ten->m_ssrUpText && ten->m_ssrUpText->node()->activeInTree())
        << "no raised chance: " << ten->m_ssrUpText->text();
    Screenshot("NewCharacter.summon");
}

TEST_F(NewCharacterTest, EveryHeroHasItsWholeDivination) {
    EnterGame();
    const Ref<divination::DivineLogic> divine = divination::DivineLogic::singleton();
    constexpr int Untouched = 1001;
    // Guards the comparison below: if both ids named the same hero, it would compare a count with
    // itself and could not fail.
    ASSERT_NE(Untouched, standin::DivineAnswers::NearlySpentHero);
    // Compared with another hero and not with a fixed number, so the test holds whatever the full
    // count is. A hero with 1 left against another's 5 would fail.
    EXPECT_EQ(divine->GetLeftDivineCount(standin::DivineAnswers::NearlySpentHero),
              divine->GetLeftDivineCount(Untouched));
}

TEST_F(NewCharacterTest, NoDungeonAchievementIsMet) {
    EnterGame();
    UIMgr::singleton()->Open(dungeon::DiXiaChengLevelMsgName, Value(1));
    StepUntil([] { return IsOpen(dungeon::DiXiaChengLevelMsgName); });
    Settle();
    const Ref<dungeon::DiXiaChengLevelMsgUI> window = UIMgr::singleton()->FindView<dungeon::DiXiaChengLevelMsgUI>();
    ASSERT_TRUE(window);
    // Counts the items so that the check after the loop can reject an empty list, which would
    // otherwise pass unnoticed.
    int rows = 0;
    for (const Ref<dungeon::AchievementItemUI>& item :
         window->achievementUI->achievementsRoot->GetAllBelow<dungeon::AchievementItemUI>()) {
        ++rows;
        // An achievement that is met can be waiting to be fetched or be fetched already. Each of
        // the two lines rules out one of these states.
        EXPECT_FALSE(item->fatchBtnItem->Enable()) << item->bossIndex;
        EXPECT_FALSE(item->alreadyFatchItem->activeInTree()) << item->bossIndex;
    }
    EXPECT_GT(rows, 0);
    // The checks are over by now. This wait affects only what the screenshot shows.
    StepSeconds(1.2);
    Screenshot("NewCharacter.dungeonStage");
}

// A character made a while after the stand-in started was last online when he was named, not at the start.
class LaterNewCharacterTest : public GameTest {
protected:
    LaterNewCharacterTest() {
        clock.Set(clock.LocalNow().AddHours(3));
        server.MakeNewCharacter();
    }
};

TEST_F(LaterNewCharacterTest, WasLastOnlineWhenHeWasNamed) {
    // Taken from the server before the login, so that the expected moment does not come from the
    // client under test.
    const DateTime named = server.player->baseInfo->createTime;
    EnterGame();
    EXPECT_EQ(Player::Me()->baseInfo()->createTime, named);
    EXPECT_EQ(Player::Me()->baseInfo()->lastOnLineTime, named);
}

// The dated records that the first minutes show, each as its client holds it.
TEST_F(NewCharacterTest, NoRecordStandsForAPast) {
    EnterGame();
    // Each entry pairs a description with a check. The checks are only stored here and run in the
    // loop at the end. As that loop uses EXPECT_TRUE, one failure prints its description and the
    // remaining entries still run.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"logged in on the day of the naming only, with no time in the game before",
         [] {
             const Ref<profile::IPlayerUserLogic> user = Logic<profile::IPlayerUserLogic>();
             return user->GetLoginDay() == 1 && user->GetOnlineTime() == 0;
         }},
        {"no friends, requests, black list or points",
         [] {
             const Ref<friends::IFriendLogic> friends = Logic<friends::IFriendLogic>();
             return friends->myFriendCount() == 0 && friends->requestCount() == 0 && friends->blackListCount() == 0 &&
                    friends->fatchDegreeAmount() == 0 && friends->sendDegreeAmount() == 0;
         }},
        {"no guild invitation", [] { return Logic<guild::IUnionClientLogic>()->GetAllInviteInfos().IsEmpty(); }},
        {"no dispatch under way or done",
         [] {
             // The call fills both lists through its arguments. A dispatch in either one is enough
             // to fail.
             List<Ref<dispatch::AppointMissionItemData>> over, doing;
             Logic<dispatch::IAppointMissionClientLogic>()->GetAllAppointMissionQuest(over, doing);
             return over.IsEmpty() && doing.IsEmpty();
         }},
        {"no level gift claimed", [] { return !Logic<level_reward::ILevelRewardClientLogic>()->IsFatchReward(1); }},
        {"no trial chapter won or fought",
         [] {
             const Ref<trial_field::ITrialFieldLogic> trials = Logic<trial_field::ITrialFieldLogic>();
             // A chapter counts as untouched only when both lookups come back empty. A record of
             // either kind in chapters 1 to 4 ends the check with a failure.
             for (int chapter = 1; chapter <= 4; ++chapter)
                 if (trials->GetChapterData(chapter) || trials->GetChallengeNumberData(chapter))
                     return false;
             return true;
         }},
        {"in the arena at its last place, with no likes received",
         [] {
             const Ref<arena::IArenaPublicLogic> arena = Logic<arena::IArenaPublicLogic>();
             // The last place is taken from the arena's own constant here, where the screen test
             // spells out the number.
             return arena->Ranking() == standin::ArenaAnswers::Places && arena->historicHighRenQi() == 0;
         }},
        {"no score in the wheel war's week",
         [] {
             const Ref<wheel_war::WheelWarPublicDatas> week = Logic<wheel_war::IWheelWarClientLogic>()->PublicData();
             return week->weekScore == 0 && week->toDayMaxScore == 0;
         }},
    };
    for (const auto& [what, holds] : cases)
        EXPECT_TRUE(holds()) << what;
}

} // namespace
} // namespace game
