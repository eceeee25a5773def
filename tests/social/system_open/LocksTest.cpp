/*
 * Checks how widgets bound to a system show that it is locked, what a tap on them says, and how
 * they change when the server unlocks it. A test sets the server's locks before it enters the
 * game, then opens a small window made from markup, so the widgets meet a state that is already
 * there. Later changes come from the server's answers or from pushed messages and need a Settle
 * before they are checked. Rotating systems also have a time window, which is kept apart from the
 * lock.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Toggle.h"
#include "records/system_open/Remote.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tables/SystemSwitchMgr.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::system_open {
namespace {

using testing::ElementsAre;

constexpr int Tower = 2; // rotates
constexpr int Arena = 15;
// Compared whole with the tip shown, so it must match the text of the game's tables to the letter.
constexpr auto ArenaText = "Reach level 10 to unlock the Arena.";
constexpr auto NotNowText = "This is not open at the moment.";

class LocksTest : public GameTest {
protected:
    // Wraps the elements in a window with a canvas and a backdrop, registers it and opens it. The
    // file has to be added before the window that names it is opened, and the step lets the new
    // widgets run once.
    void Show(std::string_view elements) {
        Assets::Get().AddFile("UI/Locks.xml", Format(R"(<Node><Canvas/><SimpleView/>
            <Use template="UI/Skin/Backdrop"/>{0}</Node>)",
                                                     elements));
        UIMgr::singleton()->RegUI(UIConfig("Locks", "UI/Locks"));
        Open("Locks");
        Step();
    }

    // An image counts as grey when it has any material set, so the path must lead to a node with
    // an image that has none of its own.
    static bool IsGrey(std::string_view path) { return static_cast<bool>(At<Image>(path)->material()); }
    static Ref<ISystemOpenClinetLogic> systems() { return GetPlayerLogic<ISystemOpenClinetLogic>(); }

    const Ref<standin::SystemOpenAnswers> answers = server.Get<standin::SystemOpenAnswers>();
};

TEST_F(LocksTest, ALockedButtonSaysWhyUntilItIsUnlocked) {
    answers->Lock(Arena);
    EnterGame();
    // The Rift is not locked and stands beside the Arena to show that the lock touches only the
    // buttons of its own system.
    Show(R"(<Use template="UI/SystemOpen/Button" name="Arena" pos="-120 -100" text="Arena" systemOpenID="15">
              <Node name="dot"><RedPointParent/></Node>
            </Use>
            <Use template="UI/SystemOpen/IconButton" name="Rift" pos="120 -100" text="Rift" systemOpenID="14"/>)");
    int clicks = 0;
    int announcements = 0;
    At<Button>("Arena")->onClick.Add(login, [&] { ++clicks; });
    systems()->OnSystemOpenEvent.Add(login, [&] { ++announcements; });

    EXPECT_TRUE(IsGrey("Arena"));
    EXPECT_FALSE(IsGrey("Rift"));
    EXPECT_FALSE(IsShown("Arena/dot"));
    EXPECT_TRUE(At<SoundAudio>("Arena")->CloseAudio);
    // The tap goes to the node that covers a locked button. It must bring up the reason and must
    // not reach the button's own click.
    Tap("Arena/mengkuang");
    EXPECT_THAT(Tips(), ElementsAre(ArenaText));
    EXPECT_EQ(clicks, 0);
    Screenshot();

    // Unlocked twice on purpose: the second time changes nothing, so only one announcement may be
    // heard.
    answers->Unlock(Arena);
    answers->Unlock(Arena);
    Settle();
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(IsGrey("Arena"));
    EXPECT_TRUE(IsShown("Arena/dot"));
    EXPECT_FALSE(At<SoundAudio>("Arena")->CloseAudio);
    Tap("Arena");
    EXPECT_EQ(clicks, 1);
}

TEST_F(LocksTest, EveryStyleIsLiftedWhole) {
    answers->Lock(Arena);
    EnterGame();
    // One button for each style of lock. The node "shut" starts inactive, so seeing it later
    // proves that the lock itself turned it on.
    Show(R"(<Use template="UI/SystemOpen/Button" name="Hidden" systemOpenID="15" WithConfig="false"
                 systemLockType="Hidden"><Node name="dot"><RedPointParentID/></Node></Use>
            <Use template="UI/SystemOpen/Button" name="Faded" systemOpenID="15" WithConfig="false"
                 systemLockType="AlphaType"/>
            <Use template="UI/SystemOpen/Button" systemOpenID="15" WithConfig="false" systemLockType="SwitchHideObj"
                 LockHideObj="#open" LockShowObj="#shut"><Node id="open"/><Node id="shut" active="false"/></Use>)");
    // Reads all the styles at once, so that the same four things are compared before and after the
    // unlocking. The alpha 0.625 is exact in a float, which makes plain equality sound.
    const auto look = [] {
        return std::tuple(IsShown("Hidden/dot"), At<CanvasGroup>("Faded")->alpha(), IsShown("open"), IsShown("shut"));
    };
    EXPECT_FALSE(IsShown("Hidden"));
    EXPECT_EQ(look(), std::tuple(false, 0.625f, false, true));

    answers->Unlock(Arena);
    Settle();
    EXPECT_EQ(look(), std::tuple(true, 1.0f, true, false));
    EXPECT_FALSE(IsShown("mengkuang"));
}

TEST_F(LocksTest, ARotatingSystemIsClosedOutsideItsWindow) {
    // Without stored data of its systems the player enters with no window running for the Tower.
    server.player->logicDatas.Remove(SystemOpenLogicId);
    EnterGame();
    Show(R"(<Use template="UI/SystemOpen/Button" name="Tower" systemOpenID="2"/>
            <Use template="UI/SystemOpen/Button" name="Ranks" pos="0 -80" systemOpenID="2" onlyConditionCheck="true"/>)");
    // With onlyConditionCheck the button looks at the unlock condition alone, so the closed window
    // does not grey it.
    EXPECT_FALSE(IsGrey("Ranks"));
    Tap("Tower/mengkuang");
    EXPECT_THAT(Tips(), ElementsAre(NotNowText));
    EXPECT_FALSE(SystemSwitchMgr::singleton()->condition(Tower));

    const auto window = New<PlayerSystemTimeInfo>();
    window->sys_id = Tower;
    window->start = true;
    // The pushed start opens the window for the switch manager at once, but the button drawn
    // before stays grey.
    gate.Push(ISystemOpenClient::SystemTimeStart, window, false);
    Settle();
    EXPECT_TRUE(SystemSwitchMgr::singleton()->condition(Tower));
    EXPECT_TRUE(IsGrey("Tower")); // only an unlocking lifts a lock

    gate.Push(ISystemOpenClient::SystemTimeEnd, Tower);
    Settle();
    // The two questions differ once the window has ended: GetOpenState takes the window into
    // account, while GetIsOpen still says yes because the system itself is unlocked.
    EXPECT_FALSE(systems()->GetOpenState(Tower));
    EXPECT_TRUE(systems()->GetIsOpen(Tower));
}

TEST_F(LocksTest, ATabBarLocksItsTabAndSelectsTheNext) {
    answers->Lock(Arena);
    EnterGame();
    Show(R"(<Use template="UI/Skin/TabBar" name="tabs"><TabList><tabs>
              <TabData str="Arena" systemOpenID="15"/><TabData str="Rift" systemOpenID="14"/>
            </tabs></TabList></Use>)");
    At<TabList>("tabs")->InitTabList();
    Step(2);
    Tap("tabs/mengkuang");
    EXPECT_THAT(Tips(), ElementsAre(ArenaText));
    // The toggles come in the order of the tab data, so 0 is the locked Arena and 1 the Rift.
    // Checked after the tap, this also shows that tapping a locked tab does not select it.
    const List<Ref<Toggle>> tabs = NodeAt("tabs")->GetAllBelow<Toggle>();
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[1]->isOn());
    Screenshot();
}

TEST_F(LocksTest, NothingIsLockedWithoutAPlayer) {
    // Starts the client without entering the game, so there is no player whose locks could be
    // asked, and the button must appear without its cover.
    StartClient();
    Show(R"(<Use template="UI/SystemOpen/Button" name="Arena" systemOpenID="15"/>)");
    EXPECT_FALSE(IsShown("mengkuang"));
}

} // namespace
} // namespace game::system_open
