/*
 * Drives the guild's settings window through taps and checks the tips it shows, the calls that
 * reach the gate and the text left on the guild's page. The player is made chairman either by
 * founding a guild or by being seated in a sample guild, and the seating has to come before
 * EnterGame. A rename goes to IUnionServer and costs diamonds, while the level, the notice and the
 * way of approval go to IUnionCenter with Save. Tips outlive the step that raised them, so a check
 * either waits for them to go or looks for one among several.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/helpers/words/WordChecks.h"
#include "social/guild/ui/settings/UnionInfoChangeUI.h"
#include "tests/social/guild/GuildUITest.h"

namespace game::guild {
namespace {

using testing::ElementsAre;

class GuildSettingsTest : public GuildUITest {
protected:
    /// The chairman of a new guild, "Lanterns", with its settings open.
    void FoundAndOpenSettings() {
        // Founding costs 300 diamonds, so the purse is empty once the settings open and a test
        // that renames has to set its own sum.
        EnterGame();
        SetDiamonds(300);
        FoundLanterns();
        OpenGuild();
        OpenSettings();
    }
    void OpenSettings() { OpenBy("info/ModifyUnionBtn", UnionInfoChangeUIName); }
    // A name that passes the checks only brings up the question, so the caller still has to tap
    // MessageBox/OK before anything is sent.
    void Rename(const std::string& name) {
        Fill("UnionInfoChangeUI/name", name);
        Tap("UnionInfoChangeUI/Rename");
        Step(2);
    }
    static Ref<UnionInfoChangeUI> Window() { return At<UnionInfoChangeUI>("UnionInfoChangeUI"); }
};

TEST_F(GuildSettingsTest, RenamingWaitsOutTheCoolDownAndChecksTheName) {
    FoundAndOpenSettings();
    Screenshot("UnionInfoChangeUI");
    EXPECT_EQ(TextOf("UnionInfoChangeUI/name"), "Lanterns");
    EXPECT_TRUE(At<Toggle>("UnionInfoChangeUI/approve")->isOn());
    EXPECT_EQ(TextOf("UnionInfoChangeUI/level"), "Applicants from level 1");
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/nameCover"));
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/taken"));

    Fill("UnionInfoChangeUI/name", "LanternHall");
    // Exactly two days before the tap: the clock moves on with every frame.
    Logic()->UpdateModifyUnionNameTime(TimeMgr::singleton()->Now().AddDays(-2));
    // The handler is called directly, so no frame passes between setting the time and reading it.
    // Of the cool-down of 3 days 2 are over, which leaves exactly 24:00:00.
    Window()->OnClickChangeUnionNameBtn();
    Step(2);
    EXPECT_THAT(Tips(), ElementsAre("You renamed a guild lately: wait 24:00:00."));
    EXPECT_FALSE(IsShown("MessageBox"));

    // The earliest possible time ends the cool-down, which would otherwise hide the checks of the
    // name behind its own tip.
    Logic()->UpdateModifyUnionNameTime(DateTime::MinValue);
    Rename("Lantern Hall");
    EXPECT_THAT(Tips(), testing::Contains("That guild name holds forbidden words."));
    Rename("Lanterns");
    EXPECT_THAT(Tips(), testing::Contains("That is the guild's name already."));
    // One diamond below the price of 50. The count of 0 below covers all four refusals so far:
    // cool-down, forbidden space, unchanged name and price.
    SetDiamonds(49);
    Rename("LanternHall");
    EXPECT_THAT(Tips(), testing::Contains("You have too few diamonds to rename the guild."));
    EXPECT_EQ(gate.CountOf(IUnionServer::ModifyUnionName), 0);

    SetDiamonds(50);
    // A sample guild bears this name, so the call is sent and refused as taken. The refusal costs
    // nothing: the same 50 diamonds pay for the next rename and leave 0.
    Rename("SilverOaks");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Rename the guild for 50 diamonds? You cannot rename it again for 3 day(s).");
    Tap("MessageBox/OK");
    Step(3);
    EXPECT_TRUE(IsShown("UnionInfoChangeUI/taken"));
    Rename("LanternHall");
    Tap("MessageBox/OK");
    Step(3);
    EXPECT_THAT(gate.CallsOf(IUnionServer::ModifyUnionName),
                ElementsAre(std::tuple{std::string("SilverOaks")}, std::tuple{std::string("LanternHall")}));
    EXPECT_THAT(Tips(), testing::Contains("The guild is renamed."));
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/taken"));
    EXPECT_TRUE(IsOpen(UnionInfoChangeUIName));
    EXPECT_EQ(TextOf("info/name"), "LanternHall");
    EXPECT_EQ(Logic()->moneyLogic()->GetMoneyCount(money::Currency::SystemYB), 0);
}

// The rename's time is saved where the next login finds it, and the server refuses a rename inside the cool-down.
TEST_F(GuildSettingsTest, ARenamesCoolDownOutlastsARelogin) {
    EnterGame();
    SetDiamonds(400);
    FoundLanterns();
    // Of the 400 diamonds 300 go to the founding and 50 to this rename. The refused rename after
    // the relogin takes nothing, so 50 are left at the end.
    ASSERT_EQ(Await(Logic()->RequestModifyUnionName("LanternHall")), ECheckOperResult::Success);
    Relogin();
    EnterGame();
    EXPECT_GT(Logic()->GetModifyUnionNameRemainTime(), 0);
    EXPECT_EQ(Await(Logic()->RequestModifyUnionName("LanternLight")), ECheckOperResult::ModifyNameError_InCoolDownTime);
    EXPECT_EQ(answers->OwnGuild()->name.str(), "LanternHall");
    EXPECT_EQ(Logic()->moneyLogic()->GetMoneyCount(money::Currency::SystemYB), 50);
}

TEST_F(GuildSettingsTest, SavingSendsOnlyWhatChangedAndAlwaysCloses) {
    FoundAndOpenSettings();
    Tap("UnionInfoChangeUI/Raise");
    EXPECT_EQ(TextOf("UnionInfoChangeUI/level"), "Applicants from level 2");
    Tap("UnionInfoChangeUI/Save");
    Step(3);
    EXPECT_THAT(gate.CallsOf(IUnionCenter::ModifyApplyNeedLevel), ElementsAre(std::tuple{2}));
    // CallsOf gives only the arguments, so the app that each call was addressed to is read from
    // the recorded calls themselves.
    for (const standin::Gate::ReceivedCall& call : gate.calls)
        if (call.call->Is(IUnionCenter::ModifyApplyNeedLevel))
            EXPECT_EQ(call.appId, standin::GuildAnswers::CenterApp);
    EXPECT_EQ(gate.CountOf(IUnionCenter::ModifyUnionNotice), 0);
    EXPECT_EQ(gate.CountOf(IUnionCenter::ModifyApproveType), 0);
    EXPECT_THAT(Tips(), ElementsAre("Only what your position allows is changed."));
    EXPECT_FALSE(IsOpen(UnionInfoChangeUIName));
    EXPECT_EQ(TextOf("info/needLevel"), "Level 2 or higher may apply");

    // The tip of the first save has to go first: the same text is not shown twice at once.
    StepUntil([] { return Tips().empty(); });
    OpenSettings();
    Tap("UnionInfoChangeUI/Save");
    Step(3);
    EXPECT_THAT(Tips(), ElementsAre("Only what your position allows is changed."));
    EXPECT_FALSE(IsOpen(UnionInfoChangeUIName));
    // Still the one call of the first save: saving an unchanged window sends nothing, yet shows
    // the tip and closes.
    EXPECT_EQ(gate.CountOf(IUnionCenter::ModifyApplyNeedLevel), 1);

    OpenSettings();
    // The saved level is 2, so three steps down would pass below 1 and must stop there. From 1, 85
    // steps up would reach 86 and must stop at 80.
    for (int n = 0; n < 3; ++n)
        Window()->OnClickSubBtn();
    EXPECT_EQ(TextOf("UnionInfoChangeUI/level"), "Applicants from level 1");
    for (int n = 0; n < 85; ++n)
        Window()->OnClickAddBtn();
    EXPECT_EQ(TextOf("UnionInfoChangeUI/level"), "Applicants from level 80");
    Fill("UnionInfoChangeUI/notice", "Raid_at_nine");
    Tap("UnionInfoChangeUI/free");
    Tap("UnionInfoChangeUI/Save");
    Step(3);
    EXPECT_THAT(gate.CallsOf(IUnionCenter::ModifyUnionNotice), ElementsAre(std::tuple{std::string("Raid_at_nine")}));
    EXPECT_THAT(gate.CallsOf(IUnionCenter::ModifyApproveType), ElementsAre(std::tuple{EApproveType::FreeJoin}));
    // Only the last call is compared, since the list still holds the 2 of the first save.
    EXPECT_EQ(gate.CallsOf(IUnionCenter::ModifyApplyNeedLevel).Last(), std::tuple{80});
    EXPECT_EQ(TextOf("info/notice"), "Raid_at_nine");
}

// The sample guilds' notices are ones the window lets pass, so that their chairmen may save a setting.
TEST_F(GuildSettingsTest, TheChairmanOfASampleGuildSavesItsSettings) {
    // Aster gives up the chair first, so that the guild does not start with two chairmen.
    answers->SetPosition(GuidOf("Aster"), P::Member);
    answers->JoinAtStart("SilverOaks", P::Chairman);
    EnterGame();
    for (const auto& [guid, data] : answers->guilds)
        EXPECT_FALSE(NameCheckMgr::singleton()->is_black(data->notice.str())) << data->name.str();
    OpenGuild();
    OpenSettings();
    Tap("UnionInfoChangeUI/Raise");
    Tap("UnionInfoChangeUI/Save");
    Step(3);
    EXPECT_THAT(Tips(), ElementsAre("Only what your position allows is changed."));
    EXPECT_FALSE(IsOpen(UnionInfoChangeUIName));
    // One step up from the sample guild's own level of 10.
    EXPECT_THAT(gate.CallsOf(IUnionCenter::ModifyApplyNeedLevel), ElementsAre(std::tuple{11}));
    EXPECT_EQ(gate.CountOf(IUnionCenter::ModifyUnionNotice), 0);
    EXPECT_EQ(TextOf("info/needLevel"), "Level 11 or higher may apply");
}

TEST_F(GuildSettingsTest, ANoticeWithForbiddenCharactersIsNotSavedEvenUnedited) {
    answers->SetPosition(GuidOf("Aster"), P::Member);
    answers->JoinAtStart("SilverOaks", P::Chairman);
    // The spaces make the stored notice a forbidden one. The test never touches the field, so the
    // refusal shows that Save checks the notice even when it is unchanged.
    answers->Guild("SilverOaks")->notice = "Raid at nine";
    EnterGame();
    OpenGuild();
    OpenSettings();
    Tap("UnionInfoChangeUI/Save");
    Step(2);
    EXPECT_THAT(Tips(), ElementsAre("That notice holds forbidden words."));
    EXPECT_TRUE(IsOpen(UnionInfoChangeUIName));
    EXPECT_EQ(gate.CountOf(IUnionCenter::ModifyUnionNotice), 0);
}

TEST_F(GuildSettingsTest, CoversLieOverWhatThePositionMayNotChange) {
    answers->JoinAtStart("SilverOaks", P::ViceChairman);
    EnterGame();
    OpenGuild();
    EXPECT_TRUE(IsShown("info/ModifyUnionBtn"));
    OpenSettings();
    Screenshot("UnionInfoChangeUI.vice");
    // A vice chairman may change all but the name. The cover over the name takes the tap and
    // answers it with a tip.
    EXPECT_TRUE(IsShown("UnionInfoChangeUI/nameCover"));
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/noticeCover"));
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/approveCover"));
    EXPECT_FALSE(IsShown("UnionInfoChangeUI/freeCover"));
    Tap("UnionInfoChangeUI/nameCover");
    EXPECT_THAT(Tips(), ElementsAre("Your position does not allow changing this."));
}

} // namespace
} // namespace game::guild
