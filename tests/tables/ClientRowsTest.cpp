/*
 * Checks what client rows give to the systems around them: formatted texts, random names, look-ups
 * by scanning, timers, refresh rules and window switches. The tests read small tables from a few
 * lines and query them. Reading period and refresh rows also fills the singletons ResTimerMgr and
 * RefreshMgr, so those tests read first and then ask the managers.
 */
#include "framework/calendar/RefreshMgr.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/time/TimeMgr.h"
#include "tables/SystemSwitchMgr.h"
#include "tables/rows/calendar/PeriodTable.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/platform/StatisticsTrack_Table.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/rows/texts/player_name_Table.h"
#include "tables/rows/texts/textImg_Table.h"
#include "tests/tables/TableTest.h"

namespace game {
namespace {

using ClientRows = TableTest;

TEST_F(ClientRows, Texts) {
    const auto texts = Read<StringTable>({"id,value,colorid", "1,{0} left,FF0000", "2,{1},-1", "3,,FF0000"});
    EXPECT_EQ(texts->GetClientString(1, 5), "<color=#FF0000>5 left</color>");
    EXPECT_EQ(texts->GetClientStringNoColor(1), "{0} left");
    // Row 3 has a colour but no text and must not give empty colour tags; row 4 does not exist.
    // Neither logs an error.
    EXPECT_EQ(texts->GetClientString(3) + texts->GetClientString(4), "");
    // The text asks for a second argument and gets one, so the unformatted text comes back with an
    // error line.
    EXPECT_EQ(texts->GetClientString(2, "one"), "{1}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("GetClientString Format Error id=2"));

    const auto pictures = Read<textImg_Table>({"id,tk,tv", "1,/金币金币,gold", "2,gems,short"});
    EXPECT_EQ(pictures->GetKeyImgUrl("金币金币"), "gold");
    // The slash before the first key is not part of the look-up. Row 2, which has none, is found
    // neither by its whole key nor without its first letter.
    EXPECT_EQ(pictures->GetKeyImgUrl("ems") + pictures->GetKeyImgUrl("gems"), "");
}

TEST_F(ClientRows, RandomNamesKeepToTheLimitsAndTheFilterOrGiveUp) {
    const auto names = Read<player_name_Table>({"id,name1,name2", "1,Ash,Bo", "2,Bad,", "3,山川湖,"});
    tables->IsBlackName = [](const std::string& name) { return Contains(name, "Bad"); };
    // Repeated because the pick is random. Bo.Bad meets the filter, and Bo.山川湖 is over the limit
    // of 8, so its Chinese characters count for more than one each: as 3 + 3 it would fit.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(names->GetRandomName(4, 8), "Bo.Ash");
    // The shortest name has 6 characters, so nothing fits into 2, and the search must end with an
    // empty name.
    EXPECT_EQ(names->GetRandomName(1, 2), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No name avaliable"));
}

TEST_F(ClientRows, LookUpsThatScanTheirTable) {
    const auto sounds = Read<SoundImageItemTable>(
        {"id,image,soundId,type", "1,ui/a.png,1,0", "2,x/a.png,1,1", "3,b.png,1,0", "4,y/b.png,1,0"});
    EXPECT_EQ(sounds->GetSoundImage(SoundImageEnum::NPC_TALK, "a.png")->id, 2);
    // No b.png has type 1, so this falls back to a row of type 0, here the later one, 4. Global
    // takes 3. The image is matched without its folder.
    EXPECT_EQ(sounds->GetSoundImage(SoundImageEnum::NPC_TALK, "b.png")->id, 4);
    EXPECT_EQ(sounds->GetSoundImage(SoundImageEnum::Global, "b.png")->id, 3);

    const auto events = Read<StatisticsTrack_Table>(
        {"id,eventType,eventName,eventTarget,eventCondition,plat_0,plat_1", "1,1,,0,0,a,b", "2,1,,0,0,c,d"});
    // Both rows have this event, and the first one answers. The number picks the column plat_1;
    // there is no plat_2, so 2 gives an empty string.
    EXPECT_EQ(events->GetStatisticInfo(StatisticsTrackEvent::CREATE_ROLE, 1), "b");
    EXPECT_EQ(events->GetStatisticInfo(StatisticsTrackEvent::CREATE_ROLE, 2), "");
}

TEST_F(ClientRows, PeriodsBecomeTimers) {
    const auto periods =
        Read<PeriodTable>({"id,depend_id,type,y,m,d,h,mn,s,Interval,keepTime", "1,-1,Date,2020,-1,1,0,0,0,-1,60",
                           "2,3,Week,0,0,0,8,0,0,-1,60", "3,-1,OpenServer,0,0,2,10,-1,90,-1,-1"});
    // The set may hold further lines; these two must be among them.
    EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({HasSubstr("is -1 , all left number must use"),
                                                         HasSubstr("Period table:id:2,not find depend id :3")}));
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    const auto begin = [&](int id) {
        return timers->FindTimerByResID(id)->CalculateBeginTime(TimeInfo(DateTime(2024, 5, 1))).Now;
    };
    // Row 1 has a -1 month before a real day and is refused. Row 3 counts from the server's
    // opening, which is not known yet.
    EXPECT_FALSE(timers->FindTimerByResID(1) || timers->FindTimerByResID(3));
    // Day 0 of a week is Sunday, and the first one after Wednesday 1 May 2024 is 5 May.
    EXPECT_EQ(begin(2), DateTime(2024, 5, 5, 8, 0, 0));

    periods->InitPeriod(DateTime(2023, 1, 1));
    // The later opening date replaces the earlier one, and the count below stays at two timers.
    periods->InitPeriod(DateTime(2024, 3, 4, 17, 45, 0));
    EXPECT_EQ(timers->resTimers().Count(), 2);
    // Two days are added to the opening date without its time: 4 March becomes 6 March. The -1
    // minute counts as 0, and 90 seconds carry over, so 10:00 becomes 10:01:30.
    EXPECT_EQ(begin(3), DateTime(2024, 3, 6, 10, 1, 30));
    // A keepTime of -1 becomes the largest int.
    EXPECT_EQ(timers->FindTimerByResID(3)->keepTime, 2147483647);
}

TEST_F(ClientRows, RefreshRowsBecomeSchedules) {
    Read<Refresh_Table>({"ID,y,m,d,h,mn,s,cycle", "1,2019,1,1,4,0,0,86400", "2,0,3,8,0,0,0,0", "3,0,-1,1,5,0,0,0",
                         "4,2019,1,1,0,0,0,0", "5,0,-1,-1,0,0,0,0"});
    List<int64_t> timesIn2021;
    for (int id = 1; id <= 5; ++id) {
        const Ref<LoopItem> rule = RefreshMgr::singleton()->LoopItemMap(id);
        // -1 marks a row without a rule. Over 2021, the cycle of 86400 seconds runs 365 times, 8
        // March comes once, and the first of a month 12 times. A fixed date without a cycle gives
        // no rule, nor does a row with both month and day at -1.
        timesIn2021.Add(rule ? rule->GetCycleCount(TimeInfo(DateTime(2022, 1, 1)), TimeInfo(DateTime(2021, 1, 1)))
                             : -1);
    }
    EXPECT_THAT(timesIn2021, ElementsAre(365, 1, 12, -1, -1));
}

// Plays both the opener, which records requests, and the open window, whose name and tab a test
// can change.
struct FakeWindow : Object, ISwitchWindows, ISwitchView {
    void OpenWithParams(const std::string& windowName, const List<SystemSwitchParam>& params) override {
        opened.Add(Format("{0}:{1}/{2}", windowName, params[0].paramValue, params.Count()));
    }
    std::string switchWindowName() const override { return name; }
    int switchTabMemberId() const override { return tab; }

    List<std::string> opened;
    std::string name = "Shop";
    int tab = -1;
};

TEST_F(ClientRows, SystemSwitches) {
    tables->_SystemSwitch->ReadFromString(
        "switches",
        TableFile({"id,name,menu,op1_name,op1_value,op2_name", "1,Bag,-1,7,2,0", "2,Shop,5,7,2,0", "3,Shop,6,-1,,0"}));
    const auto window = New<FakeWindow>();
    const auto switches = New<SystemSwitchMgr>(window);

    switches->SwitchToSystem(1);
    switches->SwitchToSystem(2);
    switches->condition = [](int menu) { return menu == 5; };
    for (const int id : {2, 3, 4})
        switches->SwitchToSystem(id);
    // Row 1 has menu -1 and needs no condition. Row 2 is asked for twice but opens once, when the
    // condition accepts menu 5. Row 3 has menu 6 and is refused without an error line.
    EXPECT_THAT(window->opened, ElementsAre("Bag:2/1", "Shop:2/1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("switch template id 4 not exist"));

    EXPECT_EQ(switches->HasSwitchItem(window, 7, ePeriodLoopType::OpenServer), 2);
    EXPECT_EQ(switches->HasSwitchItem(window, 7, 1), -1);
    EXPECT_EQ(switches->HasSwitchItem(window), 2);
    window->tab = 7;
    // A tab of -1 took the first Shop row, 2. Tab 7 differs from its op1_value 2, so row 3,
    // without an option, answers. Bag has no such row, hence the -1 below.
    EXPECT_EQ(switches->HasSwitchItem(window), 3);
    window->name = "Bag";
    EXPECT_EQ(switches->HasSwitchItem(window), -1);
}

} // namespace
} // namespace game
