// The dialogue's tables as they load.

#include "social/talk/Tables.h"
#include "tables/rows/texts/TalkMessages.h"
#include "tests/social/talk/TalkTest.h"

namespace game::talk {
namespace {

using TalkTablesTest = TalkTest;

// Copies the entries in the order the map yields them, so that ElementsAre checks the order as
// well as the values.
std::vector<std::pair<int, float>> Pairs(const Dict<int, float>& map) {
    std::vector<std::pair<int, float>> pairs;
    for (const auto& [id, delay] : map)
        pairs.emplace_back(id, delay);
    return pairs;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int CountContaining(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// In row 1 the -1 is passed over together with its delay of 1, so 7 keeps the delay of its own
// column, 2. In row 2 the second 5 is dropped and the first keeps its 0.5, while 6 still takes the
// third delay, 3. Only the repeat is reported; the gap is not.
TEST_F(TalkTablesTest, AnEventKeepsItsBehavioursInColumnOrderWithoutGapsOrRepeats) {
    SetTable("TalkEvent", "id|TalkBehaviorID1|TalkBehaviorID2|TalkBehaviorID3|time_lag1|time_lag2|time_lag3\n"
                          "1|5|-1|7|0.5|1|2\n"
                          "2|5|5|6|0.5|1|3\n");
    StartClient();
    EXPECT_THAT(Pairs(TalkEvent_Table::Find(1)->behaviorDic), ElementsAre(std::pair(5, 0.5f), std::pair(7, 2.0f)));
    EXPECT_THAT(Pairs(TalkEvent_Table::Find(2)->behaviorDic), ElementsAre(std::pair(5, 0.5f), std::pair(6, 3.0f)));
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_EQ(CountContaining(errors, ":TalkEvent_ITEM:2,TalkBehaviorID:5:msg:"), 1);
    EXPECT_EQ(errors.size(), 1u);
}

// There is no time_lag3 column, so behaviour 7 has no delay to pair with and does not enter the
// map.
TEST_F(TalkTablesTest, ABehaviourWithoutItsDelayIsLeftOut) {
    SetTable("TalkEvent", "id|TalkBehaviorID1|TalkBehaviorID2|TalkBehaviorID3|time_lag1|time_lag2\n"
                          "1|5|6|7|0.5|1\n");
    StartClient();
    EXPECT_THAT(Pairs(TalkEvent_Table::Find(1)->behaviorDic), ElementsAre(std::pair(5, 0.5f), std::pair(6, 1.0f)));
}

TEST_F(TalkTablesTest, BadBehaviourRowsAreReportedAndStay) {
    struct Case {
        int type;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* error; // empty for none
    };
    const std::vector<Case> cases{
        {101, "", "0", "", "parameter1 is null"},
        {101, "Brann", "x", "", "parameter2 is not int"},
        {103, "out", "1", "", ""},
        {106, "", "1", "", "parameter1 is null"},
        {102, "Brann", "0", "left", "parameter3 is not int"},
        {104, "Odo", "1", "2", ""},
        {105, "soon", "", "", "parameter1 is not int or float"},
        {109, "0.6", "", "", ""},
        {111, "2.5", "", "", ""}, // a float passes, and fails only when played
        {112, "", "0", "", ""},   // so does an empty expression
        {112, "angry", "0", "", "parameter1 is not int"},
        {150, "", "", "", ""}, // of no kind: not checked
    };
    std::string rows = "id|type|parameter1|parameter2|parameter3|parameter4|is_hidden\n";
    // Ids count from 1, so case i becomes row i + 1. The empty cell before the last is parameter4,
    // and the 0 after it is is_hidden.
    for (size_t i = 0; i < cases.size(); ++i)
        rows += Format("{0}|{1}|{2}|{3}|{4}||0\n", i + 1, cases[i].type, cases[i].p1, cases[i].p2, cases[i].p3);
    SetTable("TalkBehavior", rows);
    StartClient();

    const std::vector<std::string> errors = log.TakeErrors();
    size_t expected = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        // A bad row is still found after loading: the check reports it but does not remove it.
        EXPECT_TRUE(TalkBehavior_Table::Find(static_cast<int>(i + 1))) << i;
        if (*cases[i].error == 0)
            continue;
        ++expected;
        // The text is matched anywhere in a line, so "id:1" would also match "id:10" to "id:12".
        // Row 1 must therefore not share its error with those rows.
        EXPECT_EQ(CountContaining(errors, Format("TalkBehavior table item {0},id:{1}", cases[i].error, i + 1)), 1)
            << "row " << i + 1;
    }
    // The total shows that the rows with no expected error were not reported either: six of the
    // twelve cases give one error each.
    EXPECT_EQ(errors.size(), expected);
}

// The window shows every speaker's name on its left plate, so a speaker in the middle or on the right has the left to
// themselves, or shares it with another speaker: else the plate names them over a figure who only listens.
TEST_F(TalkTablesTest, EverySampleSpeakerStandsUnderTheNamePlate) {
    StartClient();
    int lines = 0;
    for (const Ref<talk_ITEM>& talk : talk_Table::singleton()->items()) {
        int steps = 0;
        // Follows the chain of messages until an id is not found. The limit of 100 steps ends the
        // walk if a chain leads back into itself.
        for (Ref<talkMsg_ITEM> line = talkMsg_Table::Find(talk->msgStartID); line && steps < 100;
             line = talkMsg_Table::Find(line->nextTalkID), ++steps) {
            ++lines;
            // Status 1 marks a speaker. With the middle or right person speaking, the left place
            // must be empty (id 0) or hold a speaker too.
            if (line->midPersonStatus == 1 || line->rightPersonStatus == 1)
                EXPECT_TRUE(line->leftPersonID == 0 || line->leftPersonStatus == 1)
                    << "talk " << talk->id << ", line " << line->id;
        }
    }
    // Keeps the test from passing on empty or nearly empty tables, where the loops would check
    // little or nothing.
    EXPECT_GE(lines, 100);
}

} // namespace
} // namespace game::talk
