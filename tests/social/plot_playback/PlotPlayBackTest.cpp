/*
 * Checks the list of dialogues that can be played again, and the window that shows it. The list is
 * built by HandleData from the main-line rows and their stages, with one entry for each dialogue,
 * grouped by chapter; won activity stages add a group of their own. What was watched comes from
 * the server's record, and playing a new entry reports it there. The tests enter the game first,
 * then edit the loaded table rows, and build the list again before looking at it.
 */
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "modes/main_line/api/Tables.h"
#include "records/plot/Remote.h"
#include "shell/plugins/FeaturePlugin.h"
#include "social/plot_playback/PlotPlayBackLogic.h"
#include "social/plot_playback/ui/PlayBackItemUI.h"
#include "social/plot_playback/ui/PlotPlayBackMainUI.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/plot_playback/PlotPlayBackAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::plot_playback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Talk = 1; // the sample dialogue

/// An entry as (on-hook id, state, new).
using Entry = std::tuple<int, int, bool>;

class PlotPlayBackTest : public GameTest {
protected:
    static Ref<PlotPlayBackClientLogic> Logic() { return PlotPlayBackClientLogic::singleton(); }
    // Writes into the loaded table row itself. The list is built from these rows, so HandleData
    // has to run afterwards for a change to show. Neither 0 nor -1 gives an entry.
    static void GiveTalks(int stageID, int start, int victory) {
        const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(stageID);
        stage->startTalkID = start;
        stage->victoryTalkID = victory;
    }
    // A missing group and an empty one both come back as an empty vector, so a test that must tell
    // them apart asks PlayBackItems itself.
    static std::vector<Entry> Group(int key) {
        std::vector<Entry> entries;
        if (const auto* group = Logic()->PlayBackItems().Find(key))
            for (const Ref<PlayBackItemUIData>& entry : *group)
                entries.emplace_back(entry->onHookID, entry->state, entry->isNew);
        return entries;
    }
    /// Stages 4, 5 and 6 carry both dialogues, so every stage of the two chapters has two entries.
    void OpenWindowAt(int onhookID) {
        // The level reached is set before entering, so that the login brings it. The dialogues are
        // given after it and need HandleData before the window opens.
        server.Get<standin::MainLineAnswers>()->levelID = onhookID;
        EnterGame();
        for (int stage : {4, 5, 6})
            GiveTalks(stage, Talk, Talk);
        Logic()->HandleData();
        Open(PlotPlayBackWindow);
    }
    static Ref<PlotPlayBackMainUI> Window() { return At<PlotPlayBackMainUI>("PlotPlayBackMainUI"); }
    static Ref<PlayBackItemUI> Cell(int index) {
        return At<PlayBackItemUI>(Format("PlotPlayBackMainUI/item{0}", index));
    }
    static std::vector<std::string> Counts() {
        return {TextOf("PlotPlayBackMainUI/unlockCount"), TextOf("PlotPlayBackMainUI/allCountInChapter")};
    }
};

TEST_F(PlotPlayBackTest, TheListHasAnEntryForEachDialogueByChapterAndKnowsWhichWereWatched) {
    auto looked = New<PlotBackData>();
    looked->onhookID = 1002;
    // State 1 is the victory dialogue and 0 the start one.
    looked->AlreadyLooked.Add(1);
    // Only 1002's victory dialogue has been watched.
    server.Get<standin::PlotPlayBackAnswers>()->db->PlotsAlreadyLooked.Clear();
    server.Get<standin::PlotPlayBackAnswers>()->db->PlotsAlreadyLooked.Set(1002, looked);
    EnterGame();
    ASSERT_TRUE(Logic());
    GiveTalks(4, -1, Talk); // only the victory talk
    GiveTalks(5, Talk, Talk);
    GiveTalks(6, 0, 0);
    const Ref<main_line::OnhookTable> onhooks = main_line::OnhookTable::singleton();
    // 1003 leaves the chapters, and 1004 to 1006 all point at stage 6, which has no dialogue, so
    // chapter 2 exists with nothing in it.
    onhooks->Find(1003)->section_id = -1;
    for (int id : {1004, 1005, 1006})
        onhooks->Find(id)->stageid = 6;
    Logic()->HandleData();

    EXPECT_THAT(Group(1), ElementsAre(Entry{1001, 1, true}, Entry{1002, 0, true}, Entry{1002, 1, false}));
    // A chapter without dialogues keeps its empty list; the row outside the chapters makes none.
    ASSERT_TRUE(Logic()->PlayBackItems().Find(2));
    EXPECT_THAT(Group(2), IsEmpty());
    EXPECT_FALSE(Logic()->PlayBackItems().Find(-1));
    EXPECT_FALSE(Logic()->PlayBackItems().Find(ActivityGroup));

    // The start dialogue loses its new mark, and its 0 is added behind the 1 already in the
    // record.
    Logic()->LookPlotOver(1002, 0);
    Logic()->LookPlot(1002, 0);
    EXPECT_THAT(Group(1), ElementsAre(Entry{1001, 1, true}, Entry{1002, 0, false}, Entry{1002, 1, false}));
    EXPECT_THAT(Logic()->Find(1002)->AlreadyLooked, ElementsAre(1, 0));

    // Ids outside the main line are passed over without a record. State 2, and a stage that has no
    // entry in the list, are logged as errors.
    Logic()->LookPlot(4242, 0); // not a main-line stage
    Logic()->LookPlot(ActivityGroup, 1);
    EXPECT_FALSE(Logic()->Find(4242));
    Logic()->LookPlot(1001, 2);
    log.ExpectError("not have this state:2,onhookID:1001");
    EXPECT_FALSE(Logic()->Find(1001));
    Logic()->LookPlotOver(1003, 0);
    log.ExpectError("PlayItemUIData is null.onhookID:1003,state:0");
}

TEST_F(PlotPlayBackTest, AStageRowThatIsMissingIsReportedAndGetsNoEntries) {
    EnterGame();
    GiveTalks(4, 0, 0);
    GiveTalks(5, Talk, Talk);
    GiveTalks(6, 0, 0);
    // This row now names a stage that does not exist. Building goes on after the report, so
    // chapter 2 still gets the two entries of 1005.
    main_line::OnhookTable::singleton()->Find(1002)->stageid = 777;
    Logic()->HandleData();
    log.ExpectError("stageItem is null.id；777，onhookid：1002");
    EXPECT_THAT(Group(1), IsEmpty());
    EXPECT_THAT(Group(2), ElementsAre(Entry{1005, 0, true}, Entry{1005, 1, true}));
}

TEST_F(PlotPlayBackTest, AChapterCountsWhatThePlayerHasReachedAndReplaysANewDialogueOnce) {
    OpenWindowAt(1005);
    Screenshot("PlotPlayBackMainUI.prologue");
    EXPECT_THAT(Counts(), ElementsAre("2", "/2"));
    EXPECT_EQ(TextOf("PlotPlayBackMainUI/item0/name"), ClientText(7007));
    // No activity stage was won: no Events tab.
    EXPECT_THAT(TextsOf("PlotPlayBackMainUI/chapters"), ElementsAre("Prologue", "Chapter 1", "Chapter 2"));

    // The chapter has two cells for each of 1004, 1005 and 1006, start before victory: cell 2 is
    // 1005's start talk, cell 3 its victory talk, still locked, and cell 5 the victory talk of
    // 1006.
    Window()->SelectChapter(2);
    Step(2);
    Screenshot("PlotPlayBackMainUI");
    // 1004 and 1005's start talks and 1004's victory talk are open.
    EXPECT_THAT(Counts(), ElementsAre("3", "/6"));
    EXPECT_FALSE(Cell(0)->IsLocked());
    EXPECT_FALSE(Cell(2)->IsLocked()); // the start talk of the current stage
    EXPECT_TRUE(Cell(3)->IsLocked());
    EXPECT_TRUE(IsShown("PlotPlayBackMainUI/item0/new"));
    EXPECT_EQ(TextOf("PlotPlayBackMainUI/item5/name"), ClientText(7006));

    Tap("PlotPlayBackMainUI/item0");
    EXPECT_TRUE(IsOpen("TalkUI"));
    EXPECT_THAT(gate.CallsOf(plot::IPlotPlayBackServer::PlayPlot), ElementsAre(std::tuple{1004, 0}));
    EXPECT_THAT(server.Get<standin::PlotPlayBackAnswers>()->db->PlotsAlreadyLooked.Get(1004)->AlreadyLooked,
                ElementsAre(0));
    EXPECT_FALSE(IsShown("PlotPlayBackMainUI/item0/new"));
    UIMgr::singleton()->Close("TalkUI");
    StepSeconds(1);
    // The dialogue is no longer new, so the server is not told a second time.
    Tap("PlotPlayBackMainUI/item0");
    EXPECT_EQ(gate.CallsOf(plot::IPlotPlayBackServer::PlayPlot).Count(), 1);
    UIMgr::singleton()->Close("TalkUI");
    StepSeconds(1);

    // A locked dialogue does nothing.
    Cell(5)->PlayBack();
    Step();
    EXPECT_FALSE(IsOpen("TalkUI"));
    EXPECT_EQ(gate.CallsOf(plot::IPlotPlayBackServer::PlayPlot).Count(), 1);
}

TEST_F(PlotPlayBackTest, ThePrologueCellsPlayTheOpeningAndSendNothing) {
    OpenWindowAt(1002);
    // A cell that showed a locked dialogue plays the prologue once it is bound to it again.
    Window()->SelectChapter(1);
    Step(2);
    // At 1002 the last cell is 1003's victory dialogue, not reached yet. The check makes sure that
    // a locked dialogue was shown before the cells are bound anew.
    ASSERT_TRUE(Cell(5)->IsLocked());
    Window()->SelectChapter(0);
    Step(2);
    Tap("PlotPlayBackMainUI/item1");
    Step(2);
    EXPECT_TRUE(IsOpen("TalkSceneUI")) << "the film window plays the opening";
    EXPECT_FALSE(log.Saw("TalkSceneUI cannot play"));
    EXPECT_TRUE(gate.CallsOf(plot::IPlotPlayBackServer::PlayPlot).IsEmpty());
}

TEST_F(PlotPlayBackTest, AWonActivityStageJoinsTheEventsTabOnce) {
    // Chapter 1 of the samples fights stage 4 first, then stage 5.
    EnterGame();
    GiveTalks(4, Talk, Talk);
    GiveTalks(5, Talk, 0);
    Logic()->HandleData();
    const Ref<activity_stage::ActivityStageClientLogic> stages = activity_stage::ActivityStageClientLogic::singleton();
    // Only (1, 0) and (1, 1) add something: the repeated win, index 4 and id 8 leave the list as
    // it is. Stage 4 gives two entries and stage 5 its start dialogue, three in all, and none of
    // them is marked new.
    for (auto [id, index] : {std::pair{1, 0}, {1, 0}, {1, 1}, {1, 4}, {8, 0}})
        stages->OnActivityStagePass.Raise(id, index);

    EXPECT_EQ(Logic()->data()->ExtraPlotBackList.Count(), 2);
    EXPECT_THAT(Group(ActivityGroup), ElementsAre(Entry{ActivityGroup, 0, false}, Entry{ActivityGroup, 1, false},
                                                  Entry{ActivityGroup, 0, false}));

    Open(PlotPlayBackWindow);
    Window()->SelectChapter(ActivityGroup);
    Step(2);
    Screenshot("PlotPlayBackMainUI.events");
    EXPECT_THAT(Counts(), ElementsAre("3", "/3"));
    EXPECT_THAT(TextsOf("PlotPlayBackMainUI/chapters"), ElementsAre("Prologue", "Chapter 1", "Chapter 2", "Events"));
    // This is the start dialogue of stage 5. It plays like the others, but no call reports it to
    // the server.
    Tap("PlotPlayBackMainUI/item2");
    EXPECT_TRUE(IsOpen("TalkUI"));
    EXPECT_TRUE(gate.CallsOf(plot::IPlotPlayBackServer::PlayPlot).IsEmpty());
}

} // namespace
} // namespace game::plot_playback
