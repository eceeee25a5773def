/*
 * Drives the canvas controls with simulated taps, drags, wheel turns and typing, and checks what
 * they show, where nodes sit and which events they raise. A test opens a tree from markup through
 * the fixture, looks up nodes and components by name and feeds input, with Deliver or Step where
 * it has to be processed. Listeners append to a local string or vector, so one comparison covers
 * order, values and unwanted events. Offsets from ScreenPoint and Tap start at a node's centre
 * with y upwards, while PlaceOf measures y downwards.
 */
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/text/Label.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace game {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class ControlsTest : public CanvasFixture {
protected:
    // A keystroke without a key is typed as text; one with a key is pressed and its text ignored.
    // Deliver is called once, after the whole list.
    void Type(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes)
            keystroke.key == Key::None ? autopilot::Type(keystroke.text) : autopilot::Press(keystroke.key);
        Deliver();
    }

    // The content hangs from its top edge at y 100, half the view's height, so it starts flush
    // with the top. Being 1000 tall in a view of 200, it has 800 to scroll.
    static constexpr char Scroller[] = R"(
        <Node name="View" size="200 200"><Image/><Clip/><ScrollView content="#content" verticalBar="#bar"/>
          <Node id="content" name="Content" size="200 1000" pivot="0.5 1" pos="0 100"/>
        </Node>
        <Node id="bar" name="Bar" pos="300 0" size="20 200"><Image/><ScrollBar handle="#handle" direction="bottomToTop"/>
          <Node id="handle" name="Handle" anchors="fill"/>
        </Node>)";
    static constexpr char Field[] = R"(
        <Node name="Field" size="200 40"><Image/><InputField label="#text" placeholder="#hint"/>
          <Node id="text" name="Text" size="100 40"><Label size="20"/></Node><Node id="hint" name="Hint"/>
        </Node>)";
};

TEST_F(ControlsTest, AButtonThatIsNotInteractableShowsItAndIgnoresClicks) {
    Open("<Node name='Ok' size='90 40'><Image/><Button transition='spriteSwap'/></Node>");
    const Ref<Button> button = The<Button>("Ok");
    button->disabledSprite = New<Sprite>();
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });
    // The disabled case comes first because the count carries over: 0 after the first tap, 1 after
    // the second.
    for (const bool interactable : {false, true}) {
        button->SetInteractable(interactable);
        Tap("Ok");
        EXPECT_EQ(clicks, interactable ? 1 : 0);
        EXPECT_EQ(The<Image>("Ok")->shownSprite() == button->disabledSprite, !interactable);
    }
}

TEST_F(ControlsTest, AToggleGroupKeepsOneToggleOn) {
    Open(R"(<Node id="tabs" name="Tabs"><ToggleGroup/>
              <Node name="A" size="50 50"><Image/><Toggle group="#tabs" isOn="true" onMark="#mark"/>
                <Node id="mark" name="Mark"/></Node>
              <Node name="B" size="50 50" pos="60 0"><Image/><Toggle group="#tabs"/></Node>
            </Node>)");
    std::string changes;
    for (const std::string name : {"A", "B"})
        The<Toggle>(name)->onValueChanged.Add(At(name), [&, name](bool on) { changes += name + (on ? "+" : "-"); });

    Tap("B");
    // B is already on and the group does not yet allow switching off, so this tap must add nothing
    // to the record.
    Tap("B");
    EXPECT_EQ(changes, "A-B+");
    EXPECT_FALSE(At("Mark")->active());

    At("Tabs")->SetActive(false);
    The<Toggle>("A")->SetOn(true);
    At("Tabs")->SetActive(true);
    The<ToggleGroup>("Tabs")->allowSwitchOff = true;
    Tap("A");
    EXPECT_EQ(changes, "A-B+B-A+A-");
    EXPECT_FALSE(The<ToggleGroup>("Tabs")->current());
}

TEST_F(ControlsTest, TheControlThatGivesWayMayDestroyTheOneThatTakesOver) {
    Open(R"(<Node id="tabs"><ToggleGroup/>
              <Node name="A"><Toggle group="#tabs" isOn="true"/></Node><Node name="B"><Toggle group="#tabs"/></Node>
            </Node>
            <Node name="First"><InputField/></Node><Node name="Second"><InputField/></Node>)");
    // Bare pointers, as when the caller's field is cleared by the destruction.
    Toggle* toggle = The<Toggle>("B").get();
    // Turning B on turns A off, and A's listener destroys B while B's SetOn is still running. A
    // Ref held here would keep B alive and hide any use of it after that.
    The<Toggle>("A")->onValueChanged.Add(At("A"), [] { At("B")->DestroyNow(); });
    toggle->SetOn(true);

    InputField* field = The<InputField>("Second").get();
    The<InputField>("First")->BeginEditing();
    // Second takes over the editing, First ends, and its listener destroys Second inside
    // BeginEditing. Text entry must not stay on for a field that is gone.
    The<InputField>("First")->onEndEdit.Add(At("First"), [] { At("Second")->DestroyNow(); });
    field->BeginEditing();
    EXPECT_FALSE(Input::Current().textEntry);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    Open(R"(<Node name="Slider" size="200 20"><Image/>
              <Slider value="5" maxValue="10" wholeNumbers="true" direction="rightToLeft" fill="#fill"/>
              <Node id="fill" name="Fill" anchors="fill"/></Node>)");
    const Ref<Slider> slider = The<Slider>("Slider");
    EXPECT_THAT(PlaceOf("Fill"), IsRect(100, 0, 100, 20));
    std::vector<float> values;
    slider->onValueChanged.Add(slider, [&](float value) { values.push_back(value); });

    // The press lies 43 from the right edge, where the range starts: 43 / 200 * 10 = 2.15, rounded
    // to 2. The drag ends far beyond the left edge, which gives the maximum of 10.
    autopilot::Drag(ScreenPoint("Slider", {57, 0}), ScreenPoint("Slider", {-300, 90}));
    Deliver();
    // 50 is clamped to the present 10, so no event is raised. The new maximum pulls the value to
    // 4, NaN becomes 0, and the disabled slider ignores the tap.
    slider->SetValue(50);
    slider->SetMaxValue(4);
    slider->SetValue(std::nanf(""));
    slider->SetInteractable(false);
    Tap("Slider");
    EXPECT_THAT(values, ElementsAre(2, 10, 4, 0));
}

TEST_F(ControlsTest, AScrollViewFollowsADragCoastsAndSpringsBack) {
    const Ref<Canvas> canvas = Open(Scroller);
    const auto scrolled = [] { return -PlaceOf("Content").y; };
    const Vector2 start = ScreenPoint("View");
    Finger(Began, start);
    Finger(Moved, start + Vector2(30, 50));
    EXPECT_THAT(PlaceOf("Content"), IsRect(0, -50, 200, 1000));
    // The content is 50 up at release; only the speed kept from the drag can take it past 100.
    Finger(Ended, start + Vector2(30, 50));
    Step(300);
    EXPECT_GT(scrolled(), 100);

    Finger(Began, start);
    // Pulled down by 2000, the content passes its top end but yields only in part, by 50 to 200,
    // and returns to 0 after release.
    Finger(Moved, start - Vector2(0, 2000));
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Finger(Ended, start - Vector2(0, 2000));
    Step(120);
    EXPECT_NEAR(scrolled(), 0, 0.02f);

    // A view at rest must stop changing the tree, or the revision would keep moving.
    const uint64_t revision = canvas->node()->revision();
    Step(2);
    EXPECT_EQ(canvas->node()->revision(), revision);
}

TEST_F(ControlsTest, AScrollViewKeepsItsContentAndItsBarInStep) {
    Open(Scroller);
    const Ref<ScrollView> view = The<ScrollView>("View");
    view->movement = ScrollMovement::Clamped;
    // The handle takes the visible share of the bar, 200 / 1000 * 200 = 40, which leaves it 160 to
    // travel.
    EXPECT_THAT(PlaceOf("Handle"), IsRect(0, 0, 20, 40));

    At("Content")->SetAnchoredPosition({0, 5000});
    Step();
    EXPECT_THAT(PlaceOf("Content"), IsRect(0, -800, 200, 1000));
    EXPECT_THAT(PlaceOf("Handle"), IsRect(0, 160, 20, 40));

    // The handle now covers -100 to -60 from the bar's centre, so the press at -95 grabs it.
    // Moving it 80 of its 160 gives 0.5.
    autopilot::Drag(ScreenPoint("Bar", {0, -95}), ScreenPoint("Bar", {0, -15}));
    Deliver();
    EXPECT_NEAR(view->normalizedPosition().y, 0.5f, 0.001f);

    // The wheel call carries no position, so the pointer has to be moved from the bar to the view
    // first.
    Input::Current().FeedHover(ScreenPoint("View"));
    Input::Current().FeedWheel({0, 100});
    Step();
    EXPECT_THAT(PlaceOf("Content"), IsRect(0, 0, 200, 1000));

    // Normalized y 0 is the bottom end. Content that then shrinks to 50 is shorter than the view
    // and must return to the top.
    view->SetNormalizedPosition({0, 0});
    At("Content")->Add<LayoutElement>()->SetPreferredHeight(50);
    At("Content")->Add<SizeFitter>()->SetFitHeight(true);
    Step();
    EXPECT_THAT(PlaceOf("Content"), IsRect(0, 0, 200, 50));
}

TEST_F(ControlsTest, AScrollViewKeepsItsRangeAtAScaleOfZero) {
    Open(R"(<Node name="View" size="200 200" scale="0"><ScrollView content="#content"/>
              <Node size="200 200" pos="0 10"><Node id="content" size="200 1000" pivot="0.5 1"/></Node>
            </Node>)");
    // A scale of zero cannot be inverted, so the range cannot come from mapping canvas positions
    // back. The view's top is at 100 and the content's parent sits 10 up, hence 90.
    The<ScrollView>("View")->SetNormalizedPosition({0, 1});
    EXPECT_TRUE(IsNear(At("content")->anchoredPosition(), {0, 90, 0}));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrAPressElsewhere) {
    Open(R"(<Node name="Sort" size="100 30"><Image/>
              <Dropdown caption="#caption" list="#list" item="#item"/>
              <Node id="caption" name="Caption"><Label/></Node>
              <Node id="list" size="100 0" pos="0 -15" pivot="0.5 1"><ColumnLayout/>
                <Node id="item" size="100 30"><Image/><Toggle/><Node><Label/></Node></Node></Node>
            </Node>
            <Node name="Later" pos="0 -120" size="400 200"><Image/></Node>)");
    const Ref<Dropdown> dropdown = The<Dropdown>("Sort");
    dropdown->SetOptions({"Level", "Stars"});
    std::vector<int> values;
    dropdown->onValueChanged.Add(dropdown, [&](int value) { values.push_back(value); });

    // Later follows Sort in the tree and overlaps Option1, so the tap reaches the option only if
    // the open list lies on top. Choosing Option1 again raises no event, and a tap on Later or on
    // Sort itself closes the list without a choice.
    for (const char* second : {"Option1", "Option1", "Later", "Sort"}) {
        Tap("Sort");
        EXPECT_TRUE(dropdown->isOpen());
        Tap(second);
        EXPECT_FALSE(dropdown->isOpen());
    }
    EXPECT_THAT(values, ElementsAre(1));
    EXPECT_EQ(The<Label>("Caption")->text(), "Stars");
    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileItIsEdited) {
    Open(Field);
    const Ref<InputField> field = The<InputField>("Field");
    std::vector<std::string> ended;
    field->onEndEdit.Add(field, [&](std::string text) { ended.push_back(text); });
    Type({{.text = "lost"}});
    EXPECT_TRUE(At("Hint")->active());

    Tap("Field");
    EXPECT_TRUE(Input::Current().textEntry);
    // The line break is dropped, giving a英雄c. Left and Backspace remove 雄, Home and Delete remove
    // a, Enter ends the edit with 英c, and x comes too late.
    Type(
        {{.text = "a英\n雄c"}, {Key::Left}, {Key::Backspace}, {Key::Home}, {Key::Delete}, {Key::Enter}, {.text = "x"}});
    EXPECT_FALSE(Input::Current().textEntry);
    EXPECT_FALSE(At("Hint")->active());

    // This is 50 - 32 = 18 from the left edge of Text, nearer the end of the 20-wide 英 than its
    // start, so the caret lands before c.
    Tap("Text", {-32, 0});
    autopilot::Type("!");
    Tap("Field", {0, 200});
    EXPECT_THAT(ended, ElementsAre("英c", "英!c"));
}

TEST_F(ControlsTest, AFieldCountsSixteenBitUnitsAndKeepsACompositionApart) {
    Open(Field);
    const Ref<InputField> field = The<InputField>("Field");
    field->characterLimit = 4;
    // 英 takes one unit and each 😀 two: 1 + 2 fits the limit of 4, another 2 does not, and the
    // second 😀 is dropped whole.
    field->SetText("英😀😀");
    EXPECT_EQ(field->text(), "英😀");

    field->BeginEditing();
    Input::Current().FeedComposition("ni");
    Step();
    // During a composition these keys neither delete 😀 nor end the edit. The label shows ni after
    // the text, beyond the limit, but text() leaves it out. Afterwards one unit is free, so 你 goes
    // in and 好 does not.
    Type({{Key::Backspace}, {Key::Enter}});
    EXPECT_EQ(The<Label>("Text")->text(), "英😀ni");
    EXPECT_EQ(field->text(), "英😀");
    Type({{.text = "你好"}});
    EXPECT_EQ(The<Label>("Text")->text(), "英😀你");
}

TEST_F(ControlsTest, ALongTextScrollsToTheCaret) {
    Open(Field);
    const auto shown = [] { return The<Label>("Text")->text(); };
    Tap("Field");
    // Text is 100 wide and has room for five characters of 20. Removing 七 later shifts the window
    // back by one, so that no room is left empty at the end.
    Type({{.text = "一二三四五六七八"}, {Key::Left}});
    EXPECT_EQ(shown(), "四五六七八");
    Type({{Key::Backspace}});
    EXPECT_EQ(shown(), "三四五六八");
    Type({{Key::Home}});
    EXPECT_EQ(shown(), "一二三四五");
}

} // namespace
} // namespace game
