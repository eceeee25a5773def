// The missions that the stand-in starts with: the sample's player has a past whose claims its counters hold done, and
// a character made now has claimed and done nothing, beyond the level it is given to start with.

#include "economy/mission/ui/MissionAchieveMentDetail.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "records/mission/Remote.h"
#include "standin/chat/ChatAnswers.h"
#include "standin/im/ImService.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tables/CellLists.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::mission {
namespace {

using MissionEnum::eMissionMainType;

/// The condition kind of the player's level, which a new character's head start meets.
constexpr int LevelKind = 1008;

const char* FileOf(eMissionMainType type) {
    return type == eMissionMainType::AchieveMent ? "Achievement"
           : type == eMissionMainType::TimeLimit ? "Time_limit"
                                                 : "Daily";
}

class MissionStartTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    /// The missions of that kind, as its file lists them (the daily file holds the weekly ones too).
    List<int> Rows(eMissionMainType type) {
        const standin::SampleTable& rows = server.Table(FileOf(type));
        List<int> ids;
        for (const int id : rows.ids())
            if (FileOf(type) != std::string("Daily") ||
                rows.Int(id, "type") == (type == eMissionMainType::Week ? 2 : 1))
                ids.Add(id);
        return ids;
    }
    /// Whether each condition that completes the mission is of the player's level.
    bool OnlyByLevel(eMissionMainType type, int id) {
        const standin::SampleTable& conditions = server.Table("Achievement_condition");
        for (const int condition :
             CommonUtils::SplitArrayInt(server.Table(FileOf(type)).Text(id, "reach_condition"), '#'))
            if (!conditions.HasRow(condition) || conditions.Int(condition, "mainkey") != LevelKind)
                return false;
        return true;
    }

    const Ref<standin::MissionAnswers> answers = server.Get<standin::MissionAnswers>();
};

// Every mission row of every kind: one that starts claimed is done by the counters it starts with; under a character
// made now none is claimed, no box is opened, and what is done is done by its level alone.
TEST_P(MissionStartTest, EveryMissionThatStartsClaimedIsDoneByItsCounters) {
    const bool madeNow = GetParam();
    if (madeNow)
        server.MakeNewCharacter();
    int claimed = 0;
    for (const auto type : {eMissionMainType::Daily, eMissionMainType::TimeLimit, eMissionMainType::AchieveMent,
                            eMissionMainType::Week}) {
        const Ref<MissionData> data = answers->db->missionDatas.Get(type);
        for (const int id : Rows(type)) {
            SCOPED_TRACE(Format("{0} {1}", FileOf(type), id));
            const bool isClaimed = data && data->finished.Contains(id);
            claimed += isClaimed;
            if (isClaimed)
                EXPECT_TRUE(answers->Done(type, id)) << "claimed, and not done";
            if (madeNow && answers->Done(type, id))
                EXPECT_TRUE(OnlyByLevel(type, id)) << "done by what a new character did not do";
        }
        if (const Ref<MissionActiveCountData> boxes = answers->db->missionActiveCountDatas.Get(type); madeNow && boxes)
            for (const Ref<MissionActiveCountItemData>& box : boxes->items)
                EXPECT_FALSE(box->bgot_reward) << box->id;
    }
    if (madeNow)
        EXPECT_EQ(claimed, 0);
    else
        EXPECT_GT(claimed, 0) << "the sample's player has a past";
}

// The chat's counters that the missions stand on (3001, 4001, 103, 104 and the seven-day calendar's chat) count the
// player's words that the chat shows: the sample's player said one to the world today, and a character made now has
// said nothing, anywhere.
TEST_P(MissionStartTest, TheChatCountersCountThePlayersWordsThatTheChatShows) {
    const bool madeNow = GetParam();
    if (madeNow)
        server.MakeNewCharacter();
    const Ref<standin::ImService> im = StartMessaging();
    const Ref<standin::ChatAnswers> chat = server.Get<standin::ChatAnswers>();
    const std::string me = chat->Account();
    const int64_t midnight =
        (clock.LocalNow().date().ToUniversalTime() - DateTime::UnixEpoch).ticks() / TimeSpan::TicksPerSecond;
    int toWorld = 0, toWorldToday = 0;
    for (const Ref<im::ImMessage>& message : im->Room("0_1"))
        if (message->senderId == me) {
            ++toWorld;
            toWorldToday += message->createTime >= midnight;
        }
    int privately = 0;
    for (const char* partner : {"Aster", "Briar"})
        for (const Ref<im::ImMessage>& message : im->Conversation(me, chat->IdOf(partner)))
            privately += message->senderId == me;
    EXPECT_EQ(toWorld, madeNow ? 0 : 1);
    EXPECT_EQ(privately, 0);
    const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
    // By statistics id: chat messages and those to the world, in all and today.
    EXPECT_EQ(counters->Count(4), toWorld + privately);
    EXPECT_EQ(counters->Count(5), toWorld);
    EXPECT_EQ(counters->Count(13), toWorldToday);
    EXPECT_EQ(counters->Count(14), toWorldToday);
}

INSTANTIATE_TEST_SUITE_P(Sample, MissionStartTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MadeNow" : "LivedIn"; });

class MissionStartAfterMidnightTest : public GameTest {
protected:
    MissionStartAfterMidnightTest() : GameTest(DateTime(2024, 3, 10, 0, 1, 0)) {}
};

// A minute after midnight the player's word to the world is still of today, as the counters of today hold it.
TEST_F(MissionStartAfterMidnightTest, ThePlayersWordToTheWorldIsOfToday) {
    const Ref<standin::ImService> im = StartMessaging();
    const std::string me = server.Get<standin::ChatAnswers>()->Account();
    const Ref<im::ImMessage> mine =
        im->Room("0_1").Find([&](const Ref<im::ImMessage>& m) { return m->senderId == me; });
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->createTime,
              (DateTime(2024, 3, 10).ToUniversalTime() - DateTime::UnixEpoch).ticks() / TimeSpan::TicksPerSecond);
    EXPECT_EQ(server.Get<standin::StatisticsAnswers>()->Count(14), 1);
}

class NewCharacterMissionsTest : public GameTest {};

// Through the client: the daily page of a character made now has nothing done, its box has no points, and the
// achievements have no recent claim.
TEST_F(NewCharacterMissionsTest, TheDailyPageAndTheAchievementsShowNothingDone) {
    server.MakeNewCharacter();
    EnterGame();
    StepToHome();
    Tap("MainUI/Missions");
    StepUntil([] { return IsOpen(MissionUI::UIName); });
    Step(2);
    List<Ref<MissionUIItem>> cells = NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionUIItem>();
    cells.RemoveAll([](const Ref<MissionUIItem>& cell) { return !cell->template_; });
    ASSERT_FALSE(cells.IsEmpty());
    for (const Ref<MissionUIItem>& cell : cells) {
        SCOPED_TRACE(cell->template_->I_id());
        EXPECT_TRUE(cell->gotoObj->active());
        EXPECT_FALSE(cell->getObj->active());
        EXPECT_FALSE(cell->gotObj->active());
    }
    StepSeconds(1);
    EXPECT_EQ(TextOf("MissionUI/dailyPage/dailySlideText"), "0");

    Tap("MissionUI/Tab2");
    Step(2);
    EXPECT_TRUE(At<MissionAchieveMentDetail>("MissionUI/achievePage")->zonglanTipTxt->active()) << "no recent claim";
    EXPECT_EQ(gate.CountOf(IMissionServer::GetMissionReward), 0);
}

} // namespace
} // namespace game::mission
