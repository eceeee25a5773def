#include "engine/canvas/controls/InputField.h"
#include "records/player/Remote.h"
#include "social/friends/api/Windows.h"
#include "social/friends/ui/FriendItemUI.h"
#include "tests/social/friends/FriendTest.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::friends {
namespace {

using testing::ElementsAre;

class FriendUITest : public FriendTest {
protected:
    void OpenFriends() {
        Tap("MainUI/Friends");
        StepUntil([] { return IsOpen(FriendMainName); });
        Step(3);
    }
    static List<Ref<Node>> Rows(std::string_view view) {
        return autopilot::FindAll(std::string(view) + "/FriendItemUI");
    }
    /// Taps a button of the row of that player.
    void TapIn(std::string_view view, const std::string& name, std::string_view button) {
        WaitOutClickBlock();
        for (const Ref<Node>& hit : autopilot::FindAll(std::string(view) + "/" + std::string(button)))
            if (const Ref<FriendItemUI> row = hit->GetAbove<FriendItemUI>();
                row && row->Player()->playerInfo.info->name.str() == name) {
                TapAt(autopilot::TapPoint(hit).value());
                Settle();
                return;
            }
        FAIL() << "no " << button << " for " << name << " in " << view;
    }
    static bool Enabled(std::string_view path) { return At<AButton>(path)->Enable(); }
};

TEST_F(FriendUITest, MyFriendsAreListedOnlineFirstWithTheirAbsence) {
    answers->AddPlayer("Juniper", 9, false, DateTime());
    const auto far = answers->state->friendList.Add(New<FriendNetData>());
    far->guid = GuidOf("Juniper");
    far->appID = 9;
    Enter();
    OpenFriends();
    Screenshot("FriendMain");
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/name"), ElementsAre("Aster", "Briar", "Cobalt", "Juniper"));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/online"),
                ElementsAre("Online", "Offline for 1 d", "Offline for 10 d", "Offline for 10 d"));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/server"), ElementsAre("Lowmere", "Lowmere", "Lowmere", "test"));
    EXPECT_EQ(TextOf("myFriendsCount"), "4/50");
    EXPECT_FALSE(IsShown("FriendItemUI/Chat"));
}

} // namespace
} // namespace game::friends
