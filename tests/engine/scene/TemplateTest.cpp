#include "engine/templates/Template.h"

#include "engine/assets/Texture.h"
#include "engine/math/Curve.h"
#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

GAME_ENUM(Corner, Middle, TopLeft);

struct Margins {
    static void Describe(Class<Margins>& c) {
        c.Field<&Margins::left>();
        c.Field<&Margins::right>();
    }
    int left = 0, right = 0;
};

struct Tab : Object {
    static void Describe(Class<Tab>& c) {
        c.Field<&Tab::title>();
        c.Field<&Tab::page>();
        c.Field<&Tab::onChosen>();
    }
    std::string title;
    Ref<Node> page;
    Event<> onChosen;
};

struct Caption : Component {
    static void Describe(Class<Caption>& c) {
        c.Base<Component>();
        c.Property<&Caption::text, &Caption::SetText>();
        c.Field<&Caption::size>();
    }
    const std::string& text() const { return stored; }
    void SetText(std::string text) { stored = std::move(text); }

    std::string stored;
    int size = 20;
};

struct Switch : Component {
    static void Describe(Class<Switch>& c) {
        c.Base<Component>();
        c.Field<&Switch::onFlip>();
    }
    Event<bool> onFlip;
};

struct Screen : Component {
    static void Describe(Class<Screen>& c) {
        c.Base<Component>();
        c.Field<&Screen::corner>();
        c.Field<&Screen::color>();
        c.Field<&Screen::curve>();
        c.Field<&Screen::mask>();
        c.Field<&Screen::margins>();
        c.Field<&Screen::numbers>();
        c.Field<&Screen::tabs>();
        c.Field<&Screen::title>();
        c.Field<&Screen::lamps>();
        c.Field<&Screen::cell>();
        c.Field<&Screen::icon>();
        c.Field<&Screen::other>();
        c.Method<&Screen::Plain>().Named("On");
        c.Method<&Screen::WithText>().Named("On");
        c.Method<&Screen::WithFlag>().Named("On");
        c.Method<&Screen::WithNumber>().Named("On");
    }
    void OnCreate() override { titleAtCreation = title ? title->text() : ""; }
    void Plain() { calls.push_back("plain"); }
    void WithText(std::string text) { calls.push_back("text " + text); }
    void WithFlag(bool on) { calls.push_back(on ? "on" : "off"); }
    void WithNumber(int number) { calls.push_back(std::to_string(number)); }

    Corner corner{};
    Color color;
    Curve curve;
    LayerMask mask = 0;
    Margins margins;
    List<int> numbers;
    List<Ref<Tab>> tabs;
    Ref<Caption> title;
    List<Ref<Node>> lamps;
    Ref<Node> cell;
    Ref<Sprite> icon;
    Ref<Screen> other;
    std::string titleAtCreation;
    std::vector<std::string> calls;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        RegisterClasses<Caption, Switch, Screen>();
        assets.AddLoader(".png", [](const AssetFile&) { return New<Texture>(8, 4); });
        assets.AddFile("UI/Button.png", "");
        assets.AddFile("UI/Button.xml", R"(
            <Node size="200 60" expose="text=caption.text" slot="extras">
              <Switch/><Screen icon="UI/Button"/>
              <Caption id="caption" inset="10 5" text="OK"/>
              <Node id="extras"/>
            </Node>)");
    }

    Assets& assets = Assets::Get();
};

TEST_F(TemplateTest, SetsFieldsOfEveryKindBeforeCreation) {
    const Ref<Node> root = Build(R"x(
        <Node>
          <Screen corner="top-left" color="#ff000080" curve="0 0; 2 1" mask="all -UI" margins="3 4" numbers="1 2 3"
                  lamps="#a #a/b ." cell="ui/button" icon="UI/Button">
            <tabs><Tab title="One" page="#a"/><Tab><title>Two</title></Tab></tabs>
          </Screen>
          <Node id="a" active="false" layer="Role"><Node name="b"/></Node>
          <Caption id="title" size="26" rect="0 60 480 40" text="Hello"/>
        </Node>)x");
    const Ref<Screen> screen = root->Get<Screen>();
    EXPECT_EQ(screen->corner, Corner::TopLeft);
    EXPECT_EQ(screen->color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_FLOAT_EQ(screen->curve.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(screen->mask, ~MaskOf(Layer::UI));
    EXPECT_EQ(screen->margins.right, 4);
    EXPECT_EQ(screen->numbers, (List<int>{1, 2, 3}));
    EXPECT_EQ(screen->tabs[0]->page, root->Find("a"));
    EXPECT_EQ(screen->tabs[1]->title, "Two");
    EXPECT_EQ(screen->lamps, (List<Ref<Node>>{root->Find("a"), root->Find("a/b"), root}));
    EXPECT_EQ(screen->icon->rect.size(), Vector2(8, 4));
    EXPECT_EQ(screen->titleAtCreation, "Hello");
    EXPECT_EQ(screen->title->size, 26);
    EXPECT_EQ(screen->title->node()->size(), Vector2(480, 40));
    EXPECT_FALSE(root->Find("a")->active());
    EXPECT_EQ(root->Find("a/b")->layer(), Layer::Role);

    assets.UnloadUnused();
    Step();
    EXPECT_EQ(screen->cell->Clone(root)->GetBelow<Caption>()->text(), "OK");
}

TEST_F(TemplateTest, PlacesNodes) {
    const std::pair<const char*, Rect> cases[] = {
        {R"(rect="10 20 40 30")", {-10, 5, 40, 30}},
        {R"(pos="10 -10" size="40 30" anchors="top-left")", {-190, 60, 40, 30}},
        {R"(anchors="fill")", {-200, -100, 400, 200}},
        {R"(inset="1 2 3 4")", {-199, -98, 396, 194}},
        {R"(anchors="fill-bottom" size="0 50" inset="20")", {-180, -100, 360, 50}},
        {R"(anchors="0 0 0.5 1")", {-200, -100, 200, 200}},
        {R"(size="40 30" scale="2")", {-40, -30, 80, 60}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto corners =
            Build(std::string("<Node size='400 200'><Node ") + attributes + "/></Node>")->Child(0)->WorldCorners();
        EXPECT_EQ(Rect::FromCorners(corners[0].xy(), corners[2].xy()), expected) << attributes;
    }
}

TEST_F(TemplateTest, UseOverridesWithoutTouchingTheUsedTemplate) {
    assets.AddFile("UI/Dialog.xml", R"(
        <Node expose="ok=yes.text"><Use template="UI/Button" id="yes" caption.size="30"/></Node>)");
    const Ref<Node> root = Build(R"x(
        <Node>
          <Screen title="#dialog.yes.caption"/>
          <Use template="UI/Dialog" id="dialog" ok="Claim">
            <In id="yes" size="300 80" onFlip="#dialog.yes.extras.SetActive"><Screen numbers="7"/></In>
          </Use>
          <Use template="UI/Button" name="plain"><Node name="badge"/></Use>
        </Node>)x");
    const Ref<Caption> caption = root->Get<Screen>()->title;
    EXPECT_EQ(caption->text(), "Claim");
    EXPECT_EQ(caption->size, 30);
    EXPECT_EQ(caption->node()->size(), Vector2(280, 70));
    EXPECT_EQ(caption->node()->layer(), Layer::UI);

    const Ref<Node> yes = root->Find("dialog/yes");
    EXPECT_EQ(yes->GetAll<Screen>().Count(), 1);
    EXPECT_EQ(yes->Get<Screen>()->numbers, List<int>{7});
    yes->Get<Switch>()->onFlip.Raise(false);
    EXPECT_FALSE(yes->Find("extras")->active());

    EXPECT_EQ(root->Find("plain")->GetBelow<Caption>()->text(), "OK");
    EXPECT_TRUE(root->Find("plain/extras/badge"));
}

TEST_F(TemplateTest, EventsChooseAmongOverloads) {
    const Ref<Node> root = Build(R"x(
        <Node><Screen/><Node><Switch onFlip="Screen.On; On(); On(3); On(false); On('3'); On(up)"/></Node></Node>)x");
    root->GetBelow<Switch>()->onFlip.Raise(true);
    EXPECT_THAT(root->Get<Screen>()->calls, ElementsAre("on", "plain", "3", "off", "text 3", "text up"));
}

TEST_F(TemplateTest, ALiveCloneRemapsWhatIsInsideAndSharesWhatIsOutside) {
    const Ref<Node> root = Build(R"x(
        <Node id="root">
          <Screen other="#cell"/>
          <Node id="cell">
            <Screen other="#root"><tabs><Tab page="#page" onChosen="On(1); #root.On(2)"/></tabs></Screen>
            <Caption id="title" anchors="fill"/><Node id="page"/>
          </Node>
        </Node>)x");
    const Ref<Screen> original = root->Find("cell")->Get<Screen>();
    original->title->SetText("changed");
    original->tabs[0]->onChosen.Add<&Screen::Plain>(original);

    const Ref<Screen> copy = original->node()->Clone(root)->Get<Screen>();
    EXPECT_EQ(copy->titleAtCreation, "changed");
    EXPECT_EQ(copy->tabs[0]->page, copy->node()->Find("page"));
    EXPECT_EQ(copy->other, root->Get<Screen>());
    copy->tabs[0]->onChosen.Raise();
    EXPECT_THAT(copy->calls, ElementsAre("1"));
    EXPECT_THAT(copy->other->calls, ElementsAre("2"));
    EXPECT_THAT(original->calls, ElementsAre());
    // The two screens hold each other; the fixture's leak check shows that destruction breaks the cycle.
}

TEST_F(TemplateTest, AWrongTemplateFailsWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nope/>", "no component class \"Nope\""},
        {"<Screen nope='1'/>", "Screen has no field \"nope\""},
        {"<Screen><nope/></Screen>", "Screen has no field \"nope\""},
        {"<Node nope='1'/>", "no field \"nope\""},
        {"<Node pos='1 2 3 4'/>", "should be 3 numbers"},
        {"<Node anchors='nope'/>", "no anchors"},
        {"<Node id='top'/>", "is taken"},
        {"<Screen corner='nope'/>", "not one of Middle, TopLeft"},
        {"<Screen numbers='3000000000'/>", "out of range"},
        {"<Screen title='#nope'/>", "no node \"#nope\""},
        {"<Screen title='#top'/>", "has no Caption"},
        {"<Screen icon='nope'/>", "no asset \"nope\""},
        {"<Screen title='UI/Button'/>", "wrong kind"},
        {"<Switch onFlip='Screen.Nope'/>", "no method \"Screen.Nope\""},
        {"<Switch onFlip='#top'/>", "should read #id.Method"},
        {"<Switch onFlip='#top.SetActive(7)'/>", "does not fit"},
        {"<Use template='UI/Button' nope.text='x'/>", "names no id"},
        {"<Use template='UI/Button'><In id='nope'/></Use>", "id \"nope\""},
        {"<Use template='Wrong'/>", "refers to itself"},
        {"<Node></Nope>", "mismatch"},
    };
    for (const auto& [line, expected] : cases) {
        assets.AddFile("Wrong.xml", std::string("<Node id='top'>\n<Node/>\n") + line + "\n</Node>");
        EXPECT_FALSE(assets.Load("Wrong")) << line;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(AllOf(testing::HasSubstr("Wrong.xml:3: "), testing::HasSubstr(expected))));
    }
}

} // namespace
} // namespace game
