/*
 * Drives the friend invite window against a fake mode that records each invite and returns a
 * prepared refresh answer. A test enters the game, opens the window with a player list of its own
 * choosing, and taps buttons found in the live node tree. What the rows, the tips and the fake
 * mode then show is checked together, so both the window's display and its calls are covered.
 */
#include "framework/time/TimeMgr.h"
#include "social/friends/api/Windows.h"
#include "social/friends/ui/FriendInviteViewUI.h"
#include "tests/social/friends/FriendTest.h"

namespace game::friends {
namespace {

using testing::ElementsAre;

/// A co-operative mode that invites.
class Mode final : public Object, public IInviteFriendDelegate {
public:
    explicit Mode(EInviteModuleType mode) : mode(mode) {}

    EInviteModuleType moduleType() const override { return mode; }
    void InviteFriend(const PlayerInfoState& player) override { invited.push_back(player.info->name.str()); }
    // Returns what the test last put in `next`, so repeated refreshes give the same answer until
    // the test changes it.
    Task<std::optional<List<PlayerInfoState>>> RefreshInviteUI() override { co_return next; }

    const EInviteModuleType mode;
    std::vector<std::string> invited;
    // Starts without a value, and a refresh that gets none empties the window.
    std::optional<List<PlayerInfoState>> next;
};

class FriendInviteTest : public FriendTest {
protected:
    void OpenFor(const Ref<Mode>& mode, List<PlayerInfoState> players) {
        const auto data = New<FriendInviteWindowData>();
        data->inviteDelegate = mode;
        data->friendList = std::move(players);
        Logic()->OpenInviteView(data);
        StepUntil([] { return IsOpen(FriendInviteUIName); });
        Step(3);
    }
    // Only rows that still offer a button can match, so an offline or just invited player ends in
    // the failure. FAIL returns from this helper alone; the calling test runs on.
    void Invite(const std::string& name) {
        WaitOutClickBlock();
        for (const Ref<Node>& button : autopilot::FindAll("FriendInviteItemUI/Invite"))
            if (TextOfRow(button) == name) {
                TapAt(autopilot::TapPoint(button).value());
                Settle();
                return;
            }
        FAIL() << "no invite button for " << name;
    }
    // Climbs from the button to its row, then reads the label among the row's direct children; a
    // row without one gives an empty string.
    static std::string TextOfRow(const Ref<Node>& button) {
        Ref<Node> row = button;
        while (row && row->name() != "FriendInviteItemUI")
            row = row->parent();
        for (const Ref<Node>& child : row->children())
            if (child->name() == "name")
                return child->Get<Label>()->text();
        return {};
    }
    // Waits until the window is gone, since the next OpenFor would otherwise take the old window
    // for the new one.
    void CloseWindow() {
        Tap("FriendInviteUI/Close");
        StepUntil([] { return !IsOpen(FriendInviteUIName); });
    }

    const Ref<Mode> dungeon = New<Mode>(EInviteModuleType::Underground_City);
    const Ref<Mode> rift = New<Mode>(EInviteModuleType::ShiKongLieXi);
};

TEST_F(FriendInviteTest, AnInvitedPlayerWaitsBeforeTheSameModeInvitesAgain) {
    Enter();
    OpenFor(dungeon, {answers->State("Aster"), answers->State("Briar")});
    Screenshot("FriendInviteUI");
    EXPECT_THAT(TextsOf("FriendInviteItemUI/online"), ElementsAre("Online", "Offline"));
    EXPECT_THAT(TextsOf("FriendInviteItemUI/doneText"), ElementsAre("Offline"));
    // Briar's row shows "Offline" in place of a button, which leaves Aster's alone.
    EXPECT_EQ(autopilot::FindAll("FriendInviteItemUI/Invite").Count(), 1);
    Invite("Aster");
    EXPECT_THAT(dungeon->invited, ElementsAre("Aster"));
    EXPECT_THAT(TextsOf("FriendInviteItemUI/doneText"), ElementsAre("Invited", "Offline"));

    const int invitedAt = Logic()->GetLastInviteTime(EInviteModuleType::Underground_City, GuidOf("Aster"));
    CloseWindow();
    // Twelve seconds in, the tip below still asks for 18, so the whole wait is 30 seconds.
    StepUntil([&] { return TimeMgr::singleton()->totalSecond() >= invitedAt + 12; });
    OpenFor(dungeon, {answers->State("Aster")});
    Invite("Aster");
    EXPECT_THAT(Tips(), ElementsAre("Invite again in 18 s."));
    // The refused tap never reached the mode: its record still holds the first invite alone.
    EXPECT_EQ(dungeon->invited.size(), 1);
    CloseWindow();

    // The wait belongs to the mode and the player together, so another mode may invite Aster at
    // once.
    OpenFor(rift, {answers->State("Aster")});
    Invite("Aster");
    EXPECT_THAT(rift->invited, ElementsAre("Aster"));
}

TEST_F(FriendInviteTest, PlayersOfUnknownServersAreLeftOutAndARefreshMayEmptyTheWindow) {
    // Server 9 is not among the three that the login lists, so Juniper's row is dropped.
    answers->AddPlayer("Juniper", 9, true, DateTime());
    Enter();
    OpenFor(dungeon, {answers->State("Juniper"), answers->State("Aster")});
    EXPECT_THAT(TextsOf("FriendInviteItemUI/name"), ElementsAre("Aster"));
    EXPECT_FALSE(IsShown("FriendInviteUI/noFriend"));

    dungeon->next = List{answers->State("Dune"), answers->State("Aster")};
    Tap("FriendInviteUI/Refresh");
    EXPECT_THAT(TextsOf("FriendInviteItemUI/name"), ElementsAre("Dune", "Aster"));
    dungeon->next.reset();
    Tap("FriendInviteUI/Refresh");
    EXPECT_TRUE(autopilot::FindAll("FriendInviteItemUI").IsEmpty());
    EXPECT_TRUE(IsShown("FriendInviteUI/noFriend"));
}

} // namespace
} // namespace game::friends
