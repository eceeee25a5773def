// The option window and the opening film.

#include "engine/audio/SoundSource.h"
#include "engine/canvas/text/Label.h"
#include "engine/device/Device.h"
#include "engine/input/HitTest.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameTime.h"
#include "resources/config/GameConfig.h"
#include "shell/main/GameMain.h"
#include "social/talk/ui/CGVideo.h"
#include "social/talk/ui/TalkOptionUI.h"
#include "social/talk/ui/TalkSceneUI.h"
#include "social/talk/ui/TalkSelectCommonUI.h"
#include "standin/guide/GuideAnswers.h"
#include "tests/social/talk/TalkTest.h"

namespace game::talk {
namespace {

class TalkWindowsTest : public TalkTest {
protected:
    // Options start without a mark or a price; a test that needs these sets the fields on the
    // returned object.
    static Ref<TalkOptionUIData> Option(int id, std::string content, bool isGray = false) {
        const auto option = New<TalkOptionUIData>();
        option->id = id;
        option->content = std::move(content);
        option->isGray = isGray;
        return option;
    }
    // Opens the window through TalkLogic and waits for it, then records each chosen id and whether
    // the window was still open when the choice was reported.
    Ref<TalkSelectCommonUI> OpenOptions() {
        const Ref<ITalkSelectCommonUI> window = Await(talks()->CreateTalkSelectCommonUIAsync());
        window->OnSelect.Add(owner, [this](int id) {
            selected.push_back(id);
            openWhenSelected = IsOpen(TalkSelectCommonUIName);
        });
        return As<TalkSelectCommonUI>(window);
    }
    // Gives the state of the music, voice and interface sources, in that order.
    static std::vector<bool> SoundsOn() {
        const Ref<GameMain> main = GameMain::singleton();
        return {main->backgroundAudioSource()->enabled(), main->voiceSource()->enabled(),
                main->uiAudioSource()->enabled()};
    }

    std::vector<int> selected;
    bool openWhenSelected = false;
};

TEST_F(TalkWindowsTest, AChoiceIsReportedAndThenClosesTheOptions) {
    EnterGame();
    const Ref<TalkSelectCommonUI> window = OpenOptions();
    // The null entry is passed over, so three entries make two buttons. The true asks the window
    // to close after a choice.
    window->ShowOptions({Option(1, "Wade across"), nullptr, Option(2, "Wait for the ferry")}, true);
    Step();
    Screenshot("TalkSelectCommonUI");
    EXPECT_EQ(window->buttons().Count(), 2);
    EXPECT_THAT(TextsOf("TalkSelectCommonUI/options"), ElementsAre("Wade across", "Wait for the ferry"));

    // The back key must not close the window, since that would leave the question without an
    // answer.
    PressBack();
    EXPECT_TRUE(IsOpen(TalkSelectCommonUIName));
    window->ClickLastOption();
    EXPECT_THAT(selected, ElementsAre(2));
    // The choice is reported while the window is still open, and the window is gone a step later.
    // A listener can therefore still use it.
    EXPECT_TRUE(openWhenSelected);
    Step();
    EXPECT_FALSE(IsOpen(TalkSelectCommonUIName));
}

TEST_F(TalkWindowsTest, OptionsThatStayAnswerEveryClickButAGreyOneIgnoresThem) {
    EnterGame();
    const Ref<TalkSelectCommonUI> window = OpenOptions();
    window->ShowOptions({Option(1, "Wade across"), Option(2, "Turn back", true)}, false);
    Step();
    // The path finds the first option, which answers both taps because the window was told to
    // stay.
    Tap("TalkSelectCommonUI/Option");
    Tap("TalkSelectCommonUI/Option");
    window->ClickLastOption(); // the grey one
    EXPECT_THAT(selected, ElementsAre(1, 1));
    EXPECT_TRUE(IsOpen(TalkSelectCommonUIName));

    // With an empty list there is no last option, so the click does nothing and the earlier
    // choices remain as they were.
    window->ShowOptions({}, false);
    window->ClickLastOption();
    EXPECT_THAT(selected, ElementsAre(1, 1));
    window->Close();
    Step();
    EXPECT_FALSE(IsOpen(TalkSelectCommonUIName));
}

TEST_F(TalkWindowsTest, TheShadeCatchesTouchesUnlessTheOwnerLetsThemThrough) {
    EnterGame();
    const Ref<TalkSelectCommonUI> window = OpenOptions();
    window->ShowOptions({Option(1, "Wade across")}, false);
    Step();
    // A point five hundredths in from the edges lies away from the options, so only the shade can
    // be hit there.
    const Vector2 corner = Engine::Current().screenSize() * 0.05f;
    const auto inOptions = [&] {
        const Ref<Node> hit = TopHitAt(corner).node;
        // No hit at all also counts as outside the window.
        return hit && hit->IsAtOrBelow(*window->node());
    };
    EXPECT_TRUE(inOptions()) << "what lies below is out of reach";
    window->SetTouchesThrough(true);
    EXPECT_FALSE(inOptions());
    // Only the shade lets touches through; the option itself still answers.
    Tap("TalkSelectCommonUI/Option");
    EXPECT_THAT(selected, ElementsAre(1));
    window->SetTouchesThrough(false);
    EXPECT_TRUE(inOptions());
}

TEST_F(TalkWindowsTest, AnOptionShowsItsMarksAndItsPrice) {
    EnterGame();
    const Ref<TalkSelectCommonUI> window = OpenOptions();
    const auto rare = Option(1, "Pay the ferryman");
    rare->isRare = true;
    rare->haveCost = true;
    rare->costMoneyType = money::MoneyEnum::TypeEnum::Gold;
    rare->costCount = 250;
    const auto red = Option(2, "Pay twice");
    // This option has a price and a colour of its own but is not rare, while the first is rare and
    // leaves the price's colour unset.
    red->haveCost = true;
    red->costCount = 500;
    red->costTxtColor = Color::Red;
    window->ShowOptions({rare, red}, false);
    Step();
    Screenshot("TalkOptionUI");
    const Ref<Node> first = window->buttons()[0]->node();
    const Ref<Node> second = window->buttons()[1]->node();
    EXPECT_TRUE(first->Find("rare")->activeInTree());
    EXPECT_FALSE(second->Find("rare")->activeInTree());
    EXPECT_EQ(first->FindBelow("costCount")->Get<Label>()->text(), "250");
    // An unset colour must not be copied to the label, where it would make the price invisible.
    EXPECT_NE(first->FindBelow("costCount")->Get<Label>()->color(), Color::Clear) << "the template's colour";
    EXPECT_EQ(second->FindBelow("costCount")->Get<Label>()->color(), Color::Red);
}

TEST_F(TalkWindowsTest, TheLanguagesFilmPlaysWithItsOwnSoundAndEndsWithItsAction) {
    EnterGame();
    int ended = 0;
    // The action is passed as the window's argument and runs when the film is over.
    const Ref<View> film = UIMgr::singleton()->Open(TalkSceneUIName, Action<>([&] { ++ended; }));
    ASSERT_TRUE(film);
    // Taken from the unscaled clock, so a change of the game's time scale cannot alter the
    // measured length.
    const double opened = GameTime::unscaledNow();
    Step();
    EXPECT_EQ(film->window()->res()->fixDepth, 10002);
    // All three of the game's sources are off by the first step, before the film is checked for
    // playing.
    EXPECT_THAT(SoundsOn(), ElementsAre(false, false, false));
    StepSeconds(1.5);
    const Ref<Node> root = NodeAt("TalkSceneUI/videoRoot");
    const Ref<VideoSurface> surface = root->Get<VideoSurface>();
    // The folder comes from the language in use, here "en".
    EXPECT_EQ(surface->url, Device::Current().shippedFolder() + "/en/CG.mp4");
    EXPECT_TRUE(surface->isPlaying());
    EXPECT_NEAR(root->Get<CGVideo>()->VideoLen(), 3.0, 0.01);
    EXPECT_TRUE(root->Get<SoundSource>()->isPlaying()) << "its own sound, while the game's is off";
    Screenshot("TalkSceneUI");
    EXPECT_EQ(ended, 0);

    StepUntil([] { return !IsOpen(TalkSceneUIName); });
    EXPECT_EQ(ended, 1);
    // Allows 3.00 to 3.10 seconds from opening to closing.
    EXPECT_NEAR(GameTime::unscaledNow() - opened, 3.05, 0.05) << "the film's three seconds and the frames to start it";
    // The sources are checked one step after the window has closed, when they must all be on
    // again.
    Step();
    EXPECT_THAT(SoundsOn(), ElementsAre(true, true, true));
}

TEST_F(TalkWindowsTest, AFilmThatIsMissingStillEndsTheWindow) {
    EnterGame();
    // There is no film for this language. The window writes to the log, closes by itself and still
    // runs the action, so whatever waits for the film goes on.
    GameConfig::singleton()->config.language = "xx";
    int ended = 0;
    UIMgr::singleton()->Open(TalkSceneUIName, Action<>([&] { ++ended; }));
    StepUntil([] { return !IsOpen(TalkSceneUIName); });
    EXPECT_TRUE(log.Saw("TalkSceneUI cannot play xx/CG.mp4"));
    EXPECT_EQ(ended, 1);
}

TEST_F(TalkWindowsTest, ClosingTheFilmByItselfSkipsTheAction) {
    EnterGame();
    int ended = 0;
    int before = 0;
    const Ref<TalkSceneUI> film =
        As<TalkSceneUI>(UIMgr::singleton()->Open(TalkSceneUIName, Action<>([&] { ++ended; })));
    // This task is run once as the window closes. It has nothing to wait for and returns a
    // finished task.
    film->SetCloseAsync([&before]() -> Task<> {
        ++before;
        return {};
    });
    film->CloseAsync();
    StepUntil([] { return !IsOpen(TalkSceneUIName); });
    // Two more steps give a late action the chance to run, so the zero below means that it was
    // dropped, not merely delayed.
    Step(2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_THAT(SoundsOn(), ElementsAre(true, true, true));
}

TEST_F(TalkWindowsTest, APausedFilmStepsAFrameEachFrame) {
    EnterGame();
    UIMgr::singleton()->Open(TalkSceneUIName);
    const Ref<VideoSurface> surface = NodeAt("TalkSceneUI/videoRoot")->Get<VideoSurface>();
    // Waits until the film has really begun, so that there is a frame to pause on.
    StepUntil([&] { return surface->frameIndex() > 0; });
    surface->Pause();
    const int paused = surface->frameIndex();
    // Each step moves the paused film on by one frame, so three steps add exactly three while it
    // still reports itself as paused.
    StepExactly(3);
    EXPECT_EQ(surface->frameIndex(), paused + 3);
    EXPECT_TRUE(surface->isPaused());
    EXPECT_TRUE(IsOpen(TalkSceneUIName));
    // The film is closed here instead of being stepped to its end.
    As<TalkSceneUI>(UIMgr::singleton()->FindView<View>(TalkSceneUIName))->CloseAsync();
    Step();
}

TEST_F(TalkWindowsTest, ANewPlayerSeesTheFilmAndReachesTheHub) {
    // Set before the game is entered, because the answer is read on the way in; an id of 0 makes
    // the player a new one.
    server.Get<standin::GuideAnswers>()->guideId = 0;
    EnterGame();
    EXPECT_TRUE(IsOpen(TalkSceneUIName));
    // The film ends without a tap, and the hub must then be open with the sound back on.
    StepUntil([] { return !IsOpen(TalkSceneUIName); });
    EXPECT_TRUE(IsOpen(UIMgr::MainSceneName));
    EXPECT_THAT(SoundsOn(), ElementsAre(true, true, true));
}

} // namespace
} // namespace game::talk
