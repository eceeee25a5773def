/*
 * Checks the player's own data on the client: experience, settings, portraits, risker rank, login
 * days and what the economy reads from them. A test sets the stored record before it enters the
 * game, or pushes changes as the server would, and reads the result through the logic. A relogin
 * shows what was saved, and moving the clock shows what depends on time. Where bad ids are pushed
 * or asked for, the test also expects the logged error.
 */
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/Tables.h"
#include "economy/reward/api/Rewards.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "tests/economy/profile/ProfileTest.h"

namespace game::profile {
namespace {

using PlayerUserLogicTest = ProfileTest;

TEST_F(PlayerUserLogicTest, CountsTheExperienceUpToALevel) {
    stored.level = 5;
    stored.exp = 30;
    EnterGame();
    EXPECT_EQ(logic()->ExpUpgradeToLevel(4), 0);
    EXPECT_EQ(logic()->ExpUpgradeToLevel(5), 0);
    // Level 5 takes 500 experience, of which 30 are there, so 470 are missing; level 6 adds 600
    // more for 1070. Levels already reached need 0, and those beyond 80 count as 80.
    EXPECT_EQ(logic()->ExpUpgradeToLevel(6), 470);
    EXPECT_EQ(logic()->ExpUpgradeToLevel(7), 1070);
    EXPECT_EQ(logic()->ExpUpgradeToLevel(200), logic()->ExpUpgradeToLevel(80));

    // No row exists for level -1, so the sum is 0 and the missing row is logged.
    Push(IPlayerUserClient::SetLevelAndExp, -1, 0);
    EXPECT_EQ(logic()->ExpUpgradeToLevel(3), 0);
    log.ExpectError("GetItemByID -1 is null");
}

TEST_F(PlayerUserLogicTest, OnlySavedChoicesComeBackAfterARelogin) {
    constexpr int Saved = 3927;
    constexpr int Local = 230102;
    constexpr SettingConnectEnum Kind = SettingConnectEnum::String;
    EnterGame();
    // An id that the table lacks reads as 1, even right after 0 was set for it.
    logic()->SetPlayerSetting(Kind, 1, 0);
    EXPECT_EQ(logic()->GetPlayerSetting(Kind, 1), 1) << "a setting without a row";
    logic()->SetPlayerSetting(Kind, Saved, 0);
    // The 5 can be read back during this session, but the relogin loses it and the setting reads
    // 0.
    logic()->SetPlayerSetting(Kind, Local, 5);
    EXPECT_EQ(logic()->GetPlayerSetting(Kind, Local), 5);
    // Skipping the notice takes effect from the next login, so the current session still reads
    // false.
    logic()->SetSkipGameNotice(true);
    EXPECT_FALSE(logic()->SkipGameNotice());
    Settle();

    Relogin();
    EnterGame();
    EXPECT_EQ(logic()->GetPlayerSetting(Kind, Saved), 0);
    EXPECT_EQ(logic()->GetPlayerSetting(Kind, Local), 0);
    EXPECT_TRUE(logic()->SkipGameNotice());
}

TEST_F(PlayerUserLogicTest, APortraitNeedsItsConditionAndAGrantThatLasts) {
    EnterGame();
    EXPECT_TRUE(logic()->CheckHeadImgCanUse(29)) << "from level 10";
    EXPECT_FALSE(logic()->CheckHeadImgCanUse(31));
    // Without a grant the end is -1, which differs from the 0 of a grant that does not run out.
    EXPECT_EQ(logic()->GetUseEndSecond(1, 31), -1);

    Push(IPlayerUserClient::UpdateHeadData, 30, 0);
    Push(IPlayerUserClient::UpdateHeadData, 1005, 0);
    // This grant ends in the current second, which still counts, so the portrait is usable until
    // 1.1 seconds have passed. Portrait 30 is granted for good but still fails its level, and 1005
    // is a frame, not a portrait.
    Push(IPlayerUserClient::UpdateHeadData, 31, TimeMgr::singleton()->totalSecond());
    EXPECT_FALSE(logic()->CheckHeadImgCanUse(30)) << "from level 40";
    EXPECT_TRUE(logic()->CheckHeadImgCanUse(31));
    EXPECT_FALSE(logic()->CheckHeadImgCanUse(1005));
    StepSeconds(1.1);
    EXPECT_FALSE(logic()->CheckHeadImgCanUse(31));
    EXPECT_TRUE(logic()->CheckHeadFrameCanUse(1005));

    // An unknown id is logged and leaves the frame at 0.
    Push(IPlayerUserClient::OnHeadShowChange, 999);
    log.ExpectError("HeadPortrait item is null,id:999");
    EXPECT_EQ(me()->HeadFrameID, 0);
}

TEST_F(PlayerUserLogicTest, ConditionsReadThePlayersOwnState) {
    constexpr int Level40 = 23004;
    constexpr int SevenDays = 23011;
    constexpr int TenHours = 23012;
    EnterGame();
    const auto conditions = GetPlayerLogic<statistics::IStatisticsLogic>();
    // The condition gives the level itself, 30, and not whether 40 has been reached.
    EXPECT_EQ(conditions->GetStatisticsData(Level40), 30);
    EXPECT_EQ(conditions->GetStatisticsData(SevenDays), answers.loginDays);
    EXPECT_EQ(conditions->GetStatisticsData(TenHours), answers.onlineSeconds);
    EXPECT_FALSE(logic()->CheckPlayerRisk(4));

    Push(IPlayerUserClient::SetLevelAndExp, 40, 0);
    EXPECT_TRUE(logic()->CheckPlayerRisk(4));
    // CheckPlayerRisk only compares, while this call moves the rank to the step that level 40
    // allows.
    logic()->UpdatePlayerRiskerLevel();
    EXPECT_EQ(logic()->CheckRisk()->id, 4);

    // A step without a row passes, with an error in the log.
    EXPECT_TRUE(logic()->CheckPlayerRisk(99));
    log.ExpectError("risker_Table_item 99 is null");
}

// The server's risker rank is the ladder's step that the player's level reaches: pushed with the selection, and again
// when a level gained reaches the next one.
TEST_F(PlayerUserLogicTest, TheRiskerRankIsTheStepThatThePlayersLevelReaches) {
    const struct {
        int level, rank;
    } cases[] = {{30, 3}, {5, 1}, {40, 4}};
    for (const auto& [level, rank] : cases) {
        SCOPED_TRACE(level);
        stored.level = level;
        // The stored level is read at login, so each case after the first has to log in again.
        if (level != cases[0].level)
            Relogin();
        EnterGame();
        ASSERT_TRUE(logic()->CheckRisk());
        EXPECT_EQ(logic()->CheckRisk()->id, rank);
    }
    int raised = 0;
    const Ref<Object> owner = New<Object>();
    logic()->OnRiskerChangeEvent.Add(owner, [&](int) { ++raised; });
    // The gain runs through many levels in one go, from 40 to at least 60, but reaches one new
    // step, so the event is raised once.
    answers.GainExp(100'000'000);
    Settle();
    ASSERT_GE(me()->level, 60);
    EXPECT_EQ(logic()->CheckRisk()->id, 5);
    EXPECT_EQ(raised, 1);
}

// The login days count each day on which the player is in the game once: a relogin on the same day adds none, a day
// played into adds one, as the conditions of days read them. The time online grows by the time in the game.
TEST_F(PlayerUserLogicTest, TheLoginDaysCountEachDayInTheGameOnceAndTheTimeOnlineGrows) {
    constexpr int SevenDays = 23011;
    constexpr int TenHours = 23012;
    const auto read = [](int condition) {
        return GetPlayerLogic<statistics::IStatisticsLogic>()->GetStatisticsData(condition);
    };
    EnterGame();
    EXPECT_EQ(read(SevenDays), 2);
    EXPECT_EQ(read(TenHours), 1800);
    Skip(600);
    Relogin();
    EnterGame();
    EXPECT_EQ(read(SevenDays), 2);
    // The 1800 seconds from before and the 600 skipped make 2400; the minute above that allows for
    // the frames of logging in.
    EXPECT_GE(read(TenHours), 2400);
    EXPECT_LT(read(TenHours), 2400 + 60);
    // A whole day passes in the game, so the count goes from 2 to 3 without a relogin, and the
    // relogin that follows adds nothing.
    Skip(24 * 3600);
    Settle();
    EXPECT_EQ(read(SevenDays), 3);
    Relogin();
    EnterGame();
    EXPECT_EQ(read(SevenDays), 3);
    EXPECT_GE(read(TenHours), 2400 + 24 * 3600);
    // A clock that leaps over two days in the game leaves them unplayed: the days in a row start again.
    SetClock(Clock::Current().LocalNow().AddDays(3));
    Settle();
    EXPECT_EQ(read(SevenDays), 1);
}

TEST_F(PlayerUserLogicTest, ServesTheEconomy) {
    EnterGame();
    EXPECT_FLOAT_EQ(GetPlayerLogic<money::IMoneyLogic>()->GetPlayerLvGoldFixEvent.Raise(21), 2);
    const auto items = backpack::BackPackPublicPlugin::singleton();
    EXPECT_EQ(items->GetItemSTemplate(backpack::ItemType::Item_HeadShow, 31)->I_name(), "Moss Wolf");

    Reward experience;
    experience.mainType = eRewardType::PlayerProperty;
    Reward other = experience;
    other.id = 2;
    // Two rewards of player properties compare as equal although their ids differ.
    EXPECT_EQ(reward::CompareTo(experience, other), 0);
}

} // namespace
} // namespace game::profile
