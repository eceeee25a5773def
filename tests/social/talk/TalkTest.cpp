/*
 * Writes the small tables that dialogue tests put in place of the sample ones, and tells which
 * message the window is on. Each setter builds a header and its rows as text with "|" between the
 * cells and passes them to SetTable, so the titles and the cells must keep the same order.
 */
#include "tests/social/talk/TalkTest.h"

#include "base/Format.h"
#include "tables/rows/texts/TalkMessages.h"

namespace game::talk {

void TalkTest::SetTalk(int id, const std::vector<MessageRow>& messages) {
    // With no messages the start id is 0, which gives a talk that has nothing to show.
    SetTable("talk", Format("id|msg_startID\n{0}|{1}\n", id, messages.empty() ? 0 : messages.front().id));
    std::string rows = "id|next_talkID|person_leftID|left_status|left_face|person_midID|mid_status|mid_face|"
                       "person_rightID|right_status|right_face|soundID|bgImg|centerImg|TalkEventID|skipmark\n";
    std::string texts = "id|msg\n";
    for (const MessageRow& m : messages) {
        rows += Format("{0}|{1}|{2}|{3}|0|{4}|{5}|0|{6}|{7}|0|0|{8}||{9}|{10}\n", m.id, m.next, m.left, m.leftStatus,
                       m.mid, m.midStatus, m.right, m.rightStatus, m.bg, m.event, m.skip);
        texts += Format("{0}|Text {0}\n", m.id);
    }
    SetTable("talkMsg", rows);
    SetTable("en/talkMsg_s", texts);
}

void TalkTest::SetBehaviours(const std::vector<BehaviourRow>& rows) {
    std::string table = "id|type|parameter1|parameter2|parameter3|parameter4|is_hidden\n";
    for (const BehaviourRow& b : rows)
        table += Format("{0}|{1}|{2}|{3}|{4}||{5}\n", b.id, b.type, b.p1, b.p2, b.p3, b.hidden);
    SetTable("TalkBehavior", table);
}

void TalkTest::SetEvent(int id, const std::vector<std::pair<int, float>>& behaviours) {
    std::string titles = "id";
    std::string cells = std::to_string(id);
    for (size_t i = 0; i < behaviours.size(); ++i) {
        titles += Format("|TalkBehaviorID{0}", i + 1);
        cells += Format("|{0}", behaviours[i].first);
    }
    // A second loop puts the delays after all the ids: two behaviours give
    // id|TalkBehaviorID1|TalkBehaviorID2|time_lag1|time_lag2.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        titles += Format("|time_lag{0}", i + 1);
        cells += Format("|{0}", behaviours[i].second);
    }
    SetTable("TalkEvent", titles + "\n" + cells + "\n");
}

int TalkTest::MessageId() const {
    // Gives 0 when no dialogue is open or the open one has no message yet.
    const Ref<TalkUI> view = dialogue();
    return view && view->currentMessage() ? view->currentMessage()->id : 0;
}

} // namespace game::talk
