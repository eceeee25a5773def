#pragma once

#include "social/talk/TalkLogic.h"
#include "social/talk/api/Windows.h"
#include "social/talk/ui/TalkUI.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

namespace game::talk {

using testing::ElementsAre;
using testing::IsEmpty;

// The sample talk: an event before its first message, then three more.
constexpr int SampleTalk = 1;
constexpr int FirstMessage = 101;
constexpr int SecondMessage = 102;
constexpr int LastMessage = 104;

/// A row of the message table.
struct MessageRow {
    int id = 0;
    int next = 0;
    int left = 0;
    int leftStatus = 0;
    int mid = 0;
    int midStatus = 0;
    int right = 0;
    int rightStatus = 0;
    std::string bg;
    int event = 0;
    int skip = 0;
};

/// A row of the behaviour table.
struct BehaviourRow {
    int id = 0;
    int type = 0;
    std::string p1, p2, p3;
    int hidden = 0;
};

class TalkTest : public GameTest {
protected:
    /// Replaces the talks by one, of these messages, each with the text "Text" and its id.
    void SetTalk(int id, const std::vector<MessageRow>& messages);
    void SetBehaviours(const std::vector<BehaviourRow>& rows);
    /// One event of these behaviours, with the delay that follows each.
    void SetEvent(int id, const std::vector<std::pair<int, float>>& behaviours);

    static Ref<TalkLogic> talks() { return TalkLogic::singleton(); }
    static Ref<TalkUI> dialogue() { return UIMgr::singleton()->FindView<TalkUI>(); }
    static std::string PlayerName() { return Player::Me()->baseInfo()->name.str(); }

    /// Opens the sample talk, and steps until its first message shows, after its event.
    Ref<TalkUI> OpenSample(Action<> end = {}) {
        const Ref<ITalkUILogic> shown = talks()->ShowTalk(SampleTalk, std::move(end));
        Step();
        StepUntil([] { return dialogue() && dialogue()->currentMessage() && !dialogue()->inBehaviour(); });
        return dialogue();
    }
    /// The click area, as the player taps it.
    void Click() { Tap("TalkUI/Click"); }
    /// Clicks until the window is at that message.
    void ClickTo(int message) {
        for (int clicks = 0; MessageId() != message && clicks < 20; ++clicks)
            Click();
        ASSERT_EQ(MessageId(), message);
    }
    int MessageId() const;

    /// A listener for events that need an owner.
    const Ref<Object> owner = New<Object>();
};

} // namespace game::talk
