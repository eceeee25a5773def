/*
 * Tests the button widgets: click feedback and the block that follows, disabling, holding,
 * toggling and sounds. Each test places a widget from a skin template, counts or records its
 * callbacks, feeds a finger or a click, and steps time between the checks. The pauses of 0.3
 * seconds matter: they let the block after a click run out, so that the next click counts.
 */
#include "engine/audio/SoundSource.h"
#include "engine/canvas/controls/Toggle.h"
#include "resources/audio/AudioHost.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/buttons/ADownButton.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game {

namespace {

class Buttons : public WidgetTest {
protected:
    // A widget counts as grey when the first image at or below its node has a material set.
    static bool IsGrey(const Ref<Component>& widget) { return bool(widget->node()->GetBelow<Image>()->material()); }
};

TEST_F(Buttons, AClickShrinksTheButtonAndBlocksTheNextOne) {
    const auto button = Place<AButton>("<Use template='UI/Skin/Button'/>");
    int clicks = 0;
    button->node()->Get<Button>()->onClick.Add(stage, Counter(clicks));
    Step();
    Finger(TouchPhase::Began);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(button->node()->localScale().x, 0.9f);
    // Lifting the finger makes the first click. The Click right after it falls into the block, so
    // the count stays at 1.
    Finger(TouchPhase::Ended);
    Click();
    EXPECT_EQ(clicks, 1);

    StepSeconds(0.3);
    EXPECT_EQ(button->node()->localScale().x, 1);
    // The button destroys itself inside its own click callback. The block that this click started
    // must still end, or nothing placed later could be tapped.
    button->clickCallBack.Add(stage, [&] { button->node()->DestroyNow(); });
    Click();
    EXPECT_EQ(clicks, 2);
    StepSeconds(0.3);
    EXPECT_TRUE(autopilot::TapPoint(Place("<Use template='UI/Skin/Button'/>"))) << "the block outlived its button";
}

TEST_F(Buttons, DisablingStopsOnlyTheEngineClickAndAlsoWorksBeforeCreation) {
    const auto button = Place<AButton>("<Use template='UI/Skin/Button' active='false'/>");
    const Ref<Label> caption = button->node()->GetBelow<Label>(Search::All);
    const Color captionColor = caption->color();
    int engineClicks = 0, widgetClicks = 0;
    button->node()->Get<Button>()->onClick.Add(stage, Counter(engineClicks));
    button->clickCallBack.Add(stage, Counter(widgetClicks));
    // Called while the node has never been active, so the widget has to remember the state and
    // apply it once it is created.
    button->SetEnable(false);
    button->node()->SetActive(true);
    Step();
    Click();
    EXPECT_TRUE(IsGrey(button));
    // The engine's onClick stays silent while the widget's own clickCallBack still fires.
    EXPECT_EQ(std::pair(engineClicks, widgetClicks), std::pair(0, 1));

    button->SetEnable(true);
    EXPECT_FALSE(IsGrey(button));
    EXPECT_EQ(caption->color(), captionColor);
    // Changes the look alone: the button turns grey, yet the engine click below still counts.
    button->SetShowEnable(false);
    StepSeconds(0.3);
    Click();
    EXPECT_TRUE(IsGrey(button));
    EXPECT_EQ(engineClicks, 1);

    // Not each template turns grey: this one has no material on its image even when disabled.
    const auto bare = Place<AButton>("<Use template='UI/Skin/CloseButton'/>");
    bare->SetEnable(false);
    EXPECT_FALSE(IsGrey(bare));
}

TEST_F(Buttons, AHoldRepeatsInPlaceOfTheClickAndEndsWithTheButton) {
    const auto button = Place<ADownButton>("<Use template='UI/Skin/HoldButton' m_alwaysOffsetTime='0.5'/>");
    std::string events;
    button->onDown.Add(stage, [&] { events += 'd'; });
    button->onAlwaysDown.Add(stage, [&] { events += 'r'; });
    button->onClick.Add(stage, [&] { events += 'c'; });
    Finger(TouchPhase::Began);
    StepSeconds(1.2);
    Finger(TouchPhase::Ended);
    StepSeconds(0.3);
    Click();
    StepSeconds(0.3);
    // The hold of 1.2 seconds gives "d", then "r" at about 0.5 and 1.0 seconds, and no "c" on
    // release. The short click afterwards adds "dc".
    EXPECT_EQ(events, "drrdc");

    Finger(TouchPhase::Began);
    // Hiding the button in mid-hold stops the repeats, so this press adds its "d" and nothing
    // more.
    button->node()->SetActive(false);
    StepSeconds(1.2);
    EXPECT_EQ(events, "drrdcd");
}

TEST_F(Buttons, AToggleSwitchesItsNodesAndIsSilentWhileDisabled) {
    const auto toggle = Place<AToggle>(R"(<Node><Node id='a'/><Node id='b'/>
        <Use template='UI/Skin/Tab' m_chooseShows='#a' m_chooseHides='#b' m_chooseHideBg='true'/></Node>)");
    int clicks = 0;
    toggle->clickCallBack.Add(stage, Counter(clicks));
    Click();
    EXPECT_TRUE(toggle->m_chooseShows[0]->active());
    EXPECT_FALSE(toggle->m_chooseHides[0]->active());
    EXPECT_EQ(toggle->node()->Get<Image>()->alpha(), 0);

    toggle->SetEnable(false);
    Click();
    // The click on the disabled toggle neither switches it off nor reaches the callback.
    EXPECT_TRUE(toggle->isOn() && IsGrey(toggle));
    EXPECT_EQ(clicks, 1);
    // Hiding the toggle also hides the node it shows, although it is still on.
    toggle->node()->SetActive(false);
    EXPECT_FALSE(toggle->m_chooseShows[0]->active());
}

TEST_F(Buttons, SoundsFollowTheirTriggers) {
    const Ref<AudioHost> speakers = host->Get<AudioHost>();
    speakers->audioOpen = speakers->soundOpen = true;
    // Looks for a playing source after two frames, then waits two seconds so that the sound does
    // not carry over into the next check.
    const auto heard = [&] {
        Step(2);
        const bool playing =
            speakers->node()->GetAllBelow<SoundSource>().Exists([](const auto& it) { return it->isPlaying(); });
        StepSeconds(2);
        return playing;
    };
    const auto button = Place<AButton>("<Use template='UI/Skin/Button'/>");
    EXPECT_FALSE(heard());
    Click();
    EXPECT_TRUE(heard());
    button->SetShowEnable(false);
    Click();
    EXPECT_FALSE(heard()) << "grey buttons are mute";

    const auto list = Place<SoundAudio>("<Node><SoundAudio playMode='Template' audioModel='ListShow'/></Node>");
    // Placing the component is enough to start its sound; Play has not been called yet.
    EXPECT_TRUE(heard());
    // The delay leaves time to hide the node before the sound starts, which must cancel it.
    list->mDelay = 0.02f;
    list->Play();
    list->node()->SetActive(false);
    EXPECT_FALSE(heard());
}

} // namespace

} // namespace game
