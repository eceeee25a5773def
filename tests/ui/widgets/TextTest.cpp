#include "base/Text.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "tests/ui/support/Drawn.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/UILanguageImg.h"
#include "ui/widgets/items/ObjSwitchItem.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/widgets/text/EmojiText.h"
#include "ui/widgets/text/ImgBindStringID.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/widgets/text/TextGroup.h"
#include "ui/widgets/text/TextImage.h"

namespace game {

namespace {

using Texts = WidgetTest;

std::string ShownTexts(const Ref<Component>& widget) {
    std::string texts;
    for (const Ref<Label>& label : widget->node()->GetAllBelow<Label>())
        texts += label->text() + "|";
    return texts;
}

/// The shown pictures with their left edges.
std::string RowOf(const Ref<ANumberImgUI>& number) {
    if (!number->node()->active())
        return "hidden";
    std::string row;
    for (const Ref<Image>& image : number->node()->GetAllBelow<Image>())
        row += Format("{0}@{1} ", image->texture()->name, image->node()->anchoredPosition().x);
    return row;
}

TEST_F(Texts, MillionsAreShortenedToTenThousands) {
    const std::pair<int64_t, std::string> cases[] = {{-2'000'000, "-2000000"},    {999'999, "999999"},
                                                     {1'000'000, "100.0 myriad"}, {1'000'500, "100.1 myriad"},
                                                     {1'234'449, "123.4 myriad"}, {9'999'999, "1000.0 myriad"}};
    const auto label = Place<Label>("<Node><Label/><MillionText/></Node>");
    for (const auto& [value, text] : cases) {
        SetText(label, value);
        Step(2);
        EXPECT_EQ(label->text(), text);
    }
    EXPECT_EQ(label->node()->Get<MillionText>()->textValue, 9'999'999);
}

TEST_F(Texts, GroupsSpreadOneTextOverTheirLabels) {
    const std::string labels = "<Label id='a' inset='0' text='1'/><Label id='b' inset='0' text='2'/>"
                               "<Label id='c' inset='0' text='3'/><Label id='d' inset='0' text='4'/></Node>";
    const auto group = Place<TextGroup>("<Node><TextGroup textArray='#a #b #c' stringID='900001'/>" + labels);
    EXPECT_EQ(ShownTexts(group), "All|2|3|4|");
    group->SetString("x#y");
    group->SetID(987654);
    EXPECT_EQ(ShownTexts(group), "x|y|3|4|");
    EXPECT_TRUE(log.Saw("not find string:987654"));
    group->SetString("p##r#s");
    EXPECT_EQ(ShownTexts(group), "p||r|4|");

    config().language = LocalizationUtil::Language_tw;
    const auto byLanguage = Place<LanguageTextGroup>(R"(<Node><LanguageTextGroup><languageTextGroupConfigs>
        <Config language='Japan' texts='#a #b'/><Config language='China' texts='#d #c #b'/>
        </languageTextGroupConfigs></LanguageTextGroup>)" +
                                                     labels);
    byLanguage->SetString("x");
    EXPECT_EQ(ShownTexts(byLanguage), "x||2|");
}

TEST_F(Texts, InlinePicturesSitInTheirGapsOnEveryLine) {
    const auto text = Place<TextImage>("<Node size='300 80'><Label/><TextImage m_v='/gems'/></Node>");
    const Ref<Label> label = text->node()->Get<Label>();
    text->UpdateContent("3/4 of/gold20\n/gems5");
    EXPECT_EQ(Replace(label->text(), "\u00a0", ""), "3/4 of20\n5");
    const List<Ref<Image>> images = text->GetImgs();
    ASSERT_EQ(images.Count(), 2);
    EXPECT_EQ(images[0]->texture()->name, "gold");
    EXPECT_GE(images[0]->node()->localPosition().x, label->CaretAt(6).x);
    EXPECT_LE(images[0]->node()->localPosition().x + 27, label->CaretAt(IndexOf(label->text(), "20")).x);
    EXPECT_LT(images[1]->node()->localPosition().y, -20);
}

TEST_F(Texts, OnlyWellFormedLinksAreTapped) {
    const auto text = Place<EmojiText>("<Node size='400 200'><EmojiText align='TopLeft'/></Node>");
    std::string tapped;
    text->onHrefClick.Add(stage, [&](const std::string& name) { tapped += name; });
    text->SetText("<a href=x y>no link</a>\n英雄英雄 <a href=1>first\nsecond</a> <a href=2>WWWWWWWW</a>");
    const float line = text->preferredHeight() / 3;
    for (const Vector2 point : {Vector2(130, 0.5f), {20, 1.5f}, {120, 1.5f}, {20, 2.5f}, {160, 2.5f}})
        Click({point.x - 200, 100 - point.y * line});
    EXPECT_EQ(tapped, "112");
}

TEST_F(Texts, PicturesFollowTheirTextsAndTheirLanguage) {
    const Ref<Node> root = Place(R"(<Node><Label id='caption' rect='0 0 90 30' text='New'/>
        <Node id='badge'><Image/><ImgBindStringID m_text='#caption'><m_list>
          <IDImg m_id='900001' m_sprite='UI/Skin/Icons/Coin'/><IDImg m_id='900002' m_sprite='UI/Skin/Icons/Gem'/>
        </m_list></ImgBindStringID></Node>
        <Node id='switch'><ObjSwitchItem obj1='#one'/><Node id='one' active='false'/><Node id='two'/></Node>
        <Node id='rarity' size='40 40'><UILanguageImg imgName='heroquality_4'/></Node></Node>)");
    Step(3);
    const auto spriteOf = [&](const char* path) { return root->Find(path)->Get<Image>()->sprite()->texture->name; };
    EXPECT_EQ(spriteOf("badge"), "Gem") << "the one whose text is shown";
    const auto badge = root->Find("badge")->Get<ImgBindStringID>();
    badge->SetID(900001);
    badge->SetID(123);
    EXPECT_EQ(spriteOf("badge"), "Coin");

    const auto choice = root->Find("switch")->Get<ObjSwitchItem>();
    choice->SwitchToObj1();
    EXPECT_TRUE(root->Find("switch/one")->active());
    choice->SwitchToObj2();
    EXPECT_FALSE(root->Find("switch/one")->active());

    const auto rarity = root->Find("rarity")->Get<UILanguageImg>();
    EXPECT_EQ(spriteOf("rarity"), "heroquality_4");
    EXPECT_FALSE(rarity->m_auto);
    rarity->SetPath("heroquality_6");
    rarity->LoadImg();
    Step(3);
    EXPECT_EQ(spriteOf("rarity"), "heroquality_4") << "loaded once";
    rarity->ResetImage();
    Step(3);
    EXPECT_EQ(spriteOf("rarity"), "heroquality_6");
}

TEST_F(Texts, APictureNumberAppearsWholeAndAligned) {
    log.TakeWarnings();
    const auto number = ANumberImgUI::Create(stage->node(), "zlcard_", 1'234'567, {0.5f, 0.5f});
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty()) << "a style need not have a text template";
    EXPECT_EQ(RowOf(number), "hidden");
    StepSeconds(0.3);
    EXPECT_EQ(RowOf(number), "zlcard_1@-70 zlcard_2@-42 zlcard_3@-14 zlcard_wan@14 ");

    // The digits are in memory by now, so the prefix is the last to load.
    number->ShowNum("zlcard_", 21, {0, 0}, "UI/Dynamic/HeadIcon/Odo");
    StepSeconds(0.3);
    number->ShowNum("big_", 21, {0, 0});
    EXPECT_EQ(RowOf(number), "Odo@0 zlcard_2@40 zlcard_1@68 ");

    number->SetNum(7);
    number->ShowNum("big_", -5, {0, 0});
    StepSeconds(0.3);
    EXPECT_EQ(RowOf(number), "hidden");

    Assets::Get().AddFile("UI/Num/Text_plain_.xml", "<Node><Label/></Node>");
    EXPECT_EQ(ShownTexts(ANumberImgUI::Create(stage->node(), "plain_", 2'500'000, {}, "+")), "+250.0 myriad|");
}

TEST_F(Texts, ThePowerPopUpRestartsCountsAndCloses) {
    const auto popUps = New<BattleChangeMgr>();
    const auto shown = [] {
        const Ref<Node> node = Node::FindInScene("BattleChangeUI");
        return node ? ShownTexts(node->Get<View>()) : "";
    };
    popUps->CreateBattleChangeUI(5, 5);
    EXPECT_EQ(shown(), "");
    popUps->CreateBattleChangeUI(1000, 1200);
    StepSeconds(0.3);
    SaveShot("power");
    EXPECT_EQ(shown(), "1000|200|");
    popUps->CreateBattleChangeUI(1200, 900);
    StepSeconds(0.4);
    EXPECT_EQ(shown(), "1200|300|");
    StepSeconds(0.8);
    EXPECT_EQ(shown(), "900|");
    StepSeconds(0.4);
    EXPECT_EQ(shown(), "");
}

TEST_F(Texts, ThePowerPopUpShowsAtTheFirstSpotThatCoversNothing) {
    const auto popUps = New<BattleChangeMgr>();
    const auto spotNow = [] {
        const Ref<Node> root = Node::FindInScene("BattleChangeUI");
        const Rect plate = ScreenRectOf(*root->FindBelow("plate"));
        const List<Ref<Node>>& spots = root->FindBelow("spots")->children();
        return spots.FindIndex([&](const Ref<Node>& spot) {
            const Rect at = ScreenRectOf(*spot);
            return std::abs(at.x - plate.x) < 1 && std::abs(at.y - plate.y) < 1 && at.size() == plate.size();
        });
    };
    const auto spotTaken = [&](bool afresh = true) {
        if (afresh)
            StepSeconds(2); // until the last one has closed
        popUps->CreateBattleChangeUI(1000, 1200);
        Step();
        return spotNow();
    };
    EXPECT_EQ(spotTaken(), 0) << "the middle of the title bar";
    Place(R"(<Node anchors="top" pos="200 -30" size="180 32"><Label text="88400"/></Node>)"); // a third currency
    Place(R"(<Node anchors="fill"><Image/></Node>)"); // a backdrop lies under it
    EXPECT_EQ(spotTaken(), 1);
    Place(R"(<Node anchors="top" pos="-300 -30" size="60 60"><Image/></Node>)"); // a page's help button
    Step();
    EXPECT_EQ(spotNow(), 2) << "off what came under it while it counts, to the bottom";
    EXPECT_EQ(spotTaken(), 2);
    Place(R"(<Node anchors="bottom" pos="0 40" size="300 30"><Label text="Break through"/></Node>)");
    Step();
    EXPECT_EQ(spotNow(), 0) << "off a button that came under it, to the title bar's currencies, where all are taken";
    EXPECT_EQ(spotTaken(false), 0) << "a change while it shows restarts it in place";
    EXPECT_EQ(spotTaken(), 0) << "where all are taken, the first that covers only the title bar";
    OpenWith(R"(<Node anchors="top" pos="0 -34" size="200 40"><Label text="Rune plans"/></Node>)");
    EXPECT_EQ(spotTaken(), 2) << "over a pop-up, the page that it shades counts only where no spot is clear of both";
}

// A tip shows where the pop-up would stand first, in the middle of the title bar; whichever comes first, the power
// change stands clear of it.
TEST_F(Texts, ThePowerPopUpLeavesATipInSight) {
    const auto popUps = New<BattleChangeMgr>();
    for (const bool tipFirst : {true, false}) {
        SCOPED_TRACE(tipFirst);
        if (tipFirst)
            ShowTip("Given back: Whetstones x35");
        popUps->CreateBattleChangeUI(1000, 1200);
        Step();
        if (!tipFirst)
            ShowTip("Given back: Whetstones x35");
        Step(2);
        const Ref<Node> tip = Node::FindInScene("MessageTip");
        ASSERT_TRUE(tip);
        NamedBoxes boxes{{"power", ScreenRectOf(*Node::FindInScene("BattleChangeUI")->FindBelow("plate"))}};
        for (const Ref<Label>& label : tip->GetAllBelow<Label>())
            if (!label->text().empty())
                boxes.push_back({label->text(), *DrawnRectOf(*label->node())});
        ASSERT_GT(boxes.size(), 1u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        StepSeconds(4); // until both have closed
    }
}

// A pop-up that leaves the title bar free does not let the power change cover the currencies of the page that it
// shades: the pop-up is seen on a 4:3 screen with the page's title bar above it.
TEST_F(Texts, OverAPopUpThePowerPopUpKeepsOffThePagesTitleBarToo) {
    const auto popUps = New<BattleChangeMgr>();
    const auto plateAt = [] {
        return ScreenRectOf(*Node::FindInScene("BattleChangeUI")->FindBelow("plate")).center().y;
    };
    Place(R"(<Node anchors="top" pos="80 -30" size="180 32"><Label text="49"/></Node>)"); // a currency of the page
    Place(R"(<Node anchors="top" pos="-300 -30" size="60 60"><Image/></Node>)");          // its help button
    OpenWith(R"(<Node pos="0 0" size="600 400"><Label text="Rune plans"/><Image/></Node>)");
    popUps->CreateBattleChangeUI(1000, 1200);
    Step();
    EXPECT_LT(plateAt(), 100) << "at the bottom, clear of the page's currency and of the pop-up";
    StepSeconds(2);
    Place(R"(<Node anchors="bottom" pos="0 40" size="300 30"><Label text="Break through"/></Node>)");
    popUps->CreateBattleChangeUI(1000, 1200);
    Step();
    EXPECT_LT(plateAt(), 100) << "where the page covers every spot, one clear of its title bar and of the pop-up";
    StepSeconds(2);
    OpenWith(R"(<Node anchors="bottom" pos="0 50" size="300 100"><Label text="Level up"/><Image/></Node>)");
    popUps->CreateBattleChangeUI(1000, 1200);
    Step();
    EXPECT_GT(plateAt(), 600) << "where a pop-up also takes the bottom, the first spot that is clear of it";
}

} // namespace

} // namespace game
