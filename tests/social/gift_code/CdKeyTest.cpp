/*
 * Follows a gift code from the input field to the server and back to the tip and the rewards. The
 * window is opened by way of the player's profile, a code is typed and redeemed, and the tips on
 * screen are read once the call has settled. The gate records the calls, which shows what was
 * really sent, or that nothing was. A ledger compares the player's holdings with what the pop-up
 * promised.
 */
#include "engine/canvas/controls/InputField.h"
#include "records/gift_code/Remote.h"
#include "social/gift_code/api/ICdKeyClientLogic.h"
#include "standin/gift_code/CdKeyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"

#include <gmock/gmock.h>

namespace game::gift_code {
namespace {

using testing::ElementsAre;

class CdKeyTest : public GameTest {
protected:
    void OpenFromTheHub() {
        Tap("MainUI/transInfoRoot");
        Tap("PlayerPersonalUI/cdkObj");
    }
    // Empties the field before typing, so that a code from an earlier try does not mix with the
    // new one. The tips are read after the call has settled, when the answer's tip is up.
    std::vector<std::string> Redeem(const std::string& code) {
        At<InputField>("CdKeyUI/code")->SetText("");
        Type("CdKeyUI/code", code);
        Tap("CdKeyUI/Redeem");
        Settle();
        return Tips();
    }
    // The recorded arguments come as tuples of one element, unpacked here into plain codes in the
    // order of sending.
    List<std::string> Sent() const {
        List<std::string> codes;
        for (const auto& [code] : gate.CallsOf(ICdKeyServer::GetCdKeyReward))
            codes.Add(code);
        return codes;
    }
};

TEST_F(CdKeyTest, SendsTheTrimmedCodeAndTipsTheAnswer) {
    EnterGame();
    OpenFromTheHub();
    Screenshot("CdKeyUI");
    EXPECT_THAT(Redeem("  WELCOME  "), testing::Contains("The code has been redeemed."));
    EXPECT_TRUE(log.Saw("CdKeyUI OnBtnGetReward ret=Succeed,msgid=3111"));
    // Trimming applies to the code that is sent; the field keeps the spaces as typed.
    EXPECT_EQ(TextOf("CdKeyUI/code/typed"), "  WELCOME  ");
    EXPECT_TRUE(IsOpen(CdKeyUIName));
    Tap("RewardUI/Close");

    const struct {
        std::string code;
        std::string tip;
    } answers[] = {{"USED", "You have already used that code."},
                   {"OLD", "That code has expired."},
                   {"NOPE", "That code is not valid."}};
    for (const auto& [code, tip] : answers) {
        StepSeconds(5);
        EXPECT_THAT(Redeem(code), testing::Contains(tip)) << code;
    }
    // Four tries make four calls, in order, and the first has lost its spaces.
    EXPECT_THAT(Sent(), ElementsAre("WELCOME", "USED", "OLD", "NOPE"));
}

TEST_F(CdKeyTest, ACodePaysWhatItsPopUpShowsOnceAndThenCountsAsUsed) {
    EnterGame();
    OpenFromTheHub();
    // Has to be made before the code is redeemed, so that it knows the holdings without the
    // reward.
    Ledger ledger(*this);
    Redeem("WELCOME");
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
    // An empty pop-up would otherwise agree with a code that pays nothing.
    ASSERT_FALSE(shown.empty());
    ledger.ExpectChanged(shown);
    Tap("RewardUI/Close");

    StepSeconds(5);
    EXPECT_THAT(Redeem("WELCOME"), testing::Contains("You have already used that code."));
    EXPECT_FALSE(IsOpen("RewardUI"));
    // With no changes named, the holdings must be as they were after the first payment.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The tip of a redeemed code comes with the rewards that it pays: it stands clear of their ribbon and of every reward,
// on a 16:9 and a 4:3 screen.
TEST_F(CdKeyTest, TheRedeemedTipLeavesTheRewardsRibbonAndItemsInSight) {
    EnterGame();
    OpenFromTheHub();
    Redeem("WELCOME");
    StepUntil([] { return IsOpen("RewardUI"); });
    StepSeconds(1);
    ASSERT_THAT(Tips(), testing::Contains("The code has been redeemed."));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // Gives the layout time to follow the new screen size before the boxes are measured.
        Step(2);
        SCOPED_TRACE(size.x);
        NamedBoxes boxes{{"tip", *DrawnRectOf(*NodeAt("MessageTip"))},
                         {"ribbon", *DrawnRectOf(*NodeAt("RewardUI/title"))}};
        // A cell that draws nothing has no box and cannot cover the tip, so it is left out.
        for (const Ref<Node>& cell : NodeAt("RewardUI/GridTarget")->children())
            if (const std::optional<Rect> box = DrawnRectOf(*cell))
                boxes.emplace_back(cell->name(), *box);
        // The tip, the ribbon and at least two rewards; with fewer the overlap check would prove
        // little.
        ASSERT_GE(boxes.size(), 4u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
    }
}

TEST_F(CdKeyTest, EmptyInputAndAFailedCallShareTheInvalidTip) {
    EnterGame();
    OpenFromTheHub();
    // Spaces trim down to an empty code, which is turned down without a call to the server.
    EXPECT_THAT(Redeem("   "), ElementsAre("That code is not valid."));
    EXPECT_TRUE(Sent().IsEmpty());

    // The next check wants exactly one tip, and it has the same words as this one, so the first
    // must be gone by then.
    StepSeconds(5);
    // An exception from the call ends as the result Invalid, with the same tip as a wrong code,
    // but the error is still logged.
    gate.On(ICdKeyServer::GetCdKeyReward, [](const std::string&) -> ExchangeResultType { throw Error("down"); });
    EXPECT_THAT(Redeem("WELCOME"), ElementsAre("That code is not valid."));
    log.ExpectError("down");
    EXPECT_TRUE(log.Saw("CdKeyUI OnBtnGetReward ret=Invalid,msgid=3104"));
}

TEST_F(CdKeyTest, TheProfileOffersTheWindowOnlyWhileTheServerAllows) {
    // Set before the login, so that the player enters with the feature closed.
    server.Get<standin::CdKeyAnswers>()->isOpen = false;
    EnterGame();
    Tap("MainUI/transInfoRoot");
    EXPECT_FALSE(IsShown("PlayerPersonalUI/cdkObj"));
    gate.Push(ICdKeyClient::SetCdkState, true);
    // The profile is closed and opened again, and the new opening shows the button.
    PressBack();
    Tap("MainUI/transInfoRoot");
    EXPECT_TRUE(IsShown("PlayerPersonalUI/cdkObj"));
}

} // namespace
} // namespace game::gift_code
