/*
 * Checks widgets that turn values, ids and markup into labels and pictures, ending with the power
 * pop-up and its place on screen. Helpers flatten a widget into one string, so a single comparison
 * covers content, order and, for picture numbers, position. Many widgets load or update over
 * frames, and the steps before a check are there for that; where a check follows a call without a
 * step, it is about what still shows in the meantime. Expected texts depend on the strings and
 * pictures the tests can load, such as 900001 for All.
 */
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

// The bar after each text keeps empty labels visible: x followed by an empty label reads x||.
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

// Shortening starts at 1,000,000 and divides by 10,000 with one rounded decimal: 1,000,500 gives
// 100.05 and shows 100.1. Negative numbers stay as they are.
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
    // The label now holds the short text, so the full number has to be kept apart from it.
    EXPECT_EQ(label->node()->Get<MillionText>()->textValue, 9'999'999);
}

TEST_F(Texts, GroupsSpreadOneTextOverTheirLabels) {
    const std::string labels = "<Label id='a' inset='0' text='1'/><Label id='b' inset='0' text='2'/>"
                               "<Label id='c' inset='0' text='3'/><Label id='d' inset='0' text='4'/></Node>";
    // Label d is not in textArray, so it keeps its 4 throughout. A text with fewer parts than
    // labels leaves the remaining ones alone.
    const auto group = Place<TextGroup>("<Node><TextGroup textArray='#a #b #c' stringID='900001'/>" + labels);
    EXPECT_EQ(ShownTexts(group), "All|2|3|4|");
    group->SetString("x#y");
    // An id without a string logs a message and leaves the texts of the last call.
    group->SetID(987654);
    EXPECT_EQ(ShownTexts(group), "x|y|3|4|");
    EXPECT_TRUE(log.Saw("not find string:987654"));
    // The empty part between the two signs clears the second label, and the fourth part has no
    // label and is dropped.
    group->SetString("p##r#s");
    EXPECT_EQ(ShownTexts(group), "p||r|4|");

    config().language = LocalizationUtil::Language_tw;
    const auto byLanguage = Place<LanguageTextGroup>(R"(<Node><LanguageTextGroup><languageTextGroupConfigs>
        <Config language='Japan' texts='#a #b'/><Config language='China' texts='#d #c #b'/>
        </languageTextGroupConfigs></LanguageTextGroup>)" +
                                                     labels);
    byLanguage->SetString("x");
    // The Japan entry would have overwritten b. Its 2 is still there, so Language_tw uses the
    // China entry.
    EXPECT_EQ(ShownTexts(byLanguage), "x||2|");
}

TEST_F(Texts, InlinePicturesSitInTheirGapsOnEveryLine) {
    const auto text = Place<TextImage>("<Node size='300 80'><Label/><TextImage m_v='/gems'/></Node>");
    const Ref<Label> label = text->node()->Get<Label>();
    // The /4 names no picture and stays as text. Each picture name gives way to a gap of no-break
    // spaces, which the comparison strips.
    text->UpdateContent("3/4 of/gold20\n/gems5");
    EXPECT_EQ(Replace(label->text(), "\u00a0", ""), "3/4 of20\n5");
    const List<Ref<Image>> images = text->GetImgs();
    ASSERT_EQ(images.Count(), 2);
    EXPECT_EQ(images[0]->texture()->name, "gold");
    // The text before the picture has 6 characters, so the picture must start at or after caret 6
    // and, being 27 wide, end before the 20. The other one belongs to the second line, further
    // down.
    EXPECT_GE(images[0]->node()->localPosition().x, label->CaretAt(6).x);
    EXPECT_LE(images[0]->node()->localPosition().x + 27, label->CaretAt(IndexOf(label->text(), "20")).x);
    EXPECT_LT(images[1]->node()->localPosition().y, -20);
}

TEST_F(Texts, OnlyWellFormedLinksAreTapped) {
    const auto text = Place<EmojiText>("<Node size='400 200'><EmojiText align='TopLeft'/></Node>");
    std::string tapped;
    text->onHrefClick.Add(stage, [&](const std::string& name) { tapped += name; });
    // The space in the first href makes it no link. Link 1 runs over a line break, so it needs a
    // tappable area on both lines.
    text->SetText("<a href=x y>no link</a>\n英雄英雄 <a href=1>first\nsecond</a> <a href=2>WWWWWWWW</a>");
    const float line = text->preferredHeight() / 3;
    // Points are x from the left edge and y in lines from the top; subtracting half of 400 and 200
    // turns them into stage positions. The first two miss any link, the next two hit link 1 on
    // either line, and the last hits link 2.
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
    // An id that is not in the list leaves the current picture.
    badge->SetID(123);
    EXPECT_EQ(spriteOf("badge"), "Coin");

    const auto choice = root->Find("switch")->Get<ObjSwitchItem>();
    choice->SwitchToObj1();
    EXPECT_TRUE(root->Find("switch/one")->active());
    // The markup names no obj2, so switching to it has just obj1 to hide.
    choice->SwitchToObj2();
    EXPECT_FALSE(root->Find("switch/one")->active());

    const auto rarity = root->Find("rarity")->Get<UILanguageImg>();
    EXPECT_EQ(spriteOf("rarity"), "heroquality_4");
    EXPECT_FALSE(rarity->m_auto);
    rarity->SetPath("heroquality_6");
    // A new path alone does not replace a picture already loaded; ResetImage has to come first.
    rarity->LoadImg();
    Step(3);
    EXPECT_EQ(spriteOf("rarity"), "heroquality_4") << "loaded once";
    rarity->ResetImage();
    Step(3);
    EXPECT_EQ(spriteOf("rarity"), "heroquality_6");
}

TEST_F(Texts, APictureNumberAppearsWholeAndAligned) {
    // Empties the log of earlier warnings, so that the next reading holds what Create itself
    // caused.
    log.TakeWarnings();
    const auto number = ANumberImgUI::Create(stage->node(), "zlcard_", 1'234'567, {0.5f, 0.5f});
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty()) << "a style need not have a text template";
    EXPECT_EQ(RowOf(number), "hidden");
    StepSeconds(0.3);
    // 1,234,567 becomes 123 and the sign for ten thousand. Digits are 28 wide and the row is
    // centred: it runs from -70 to 70, which leaves 56 for the sign.
    EXPECT_EQ(RowOf(number), "zlcard_1@-70 zlcard_2@-42 zlcard_3@-14 zlcard_wan@14 ");

    // The digits are in memory by now, so the prefix is the last to load.
    number->ShowNum("zlcard_", 21, {0, 0}, "UI/Dynamic/HeadIcon/Odo");
    StepSeconds(0.3);
    // No frame passes before the check, so the old row must still stand whole. It is aligned to
    // the left: the prefix is 40 wide, and the digits follow at 40 and 68.
    number->ShowNum("big_", 21, {0, 0});
    EXPECT_EQ(RowOf(number), "Odo@0 zlcard_2@40 zlcard_1@68 ");

    number->SetNum(7);
    // A negative number hides the row, and the load begun for 7 just before must not bring it
    // back.
    number->ShowNum("big_", -5, {0, 0});
    StepSeconds(0.3);
    EXPECT_EQ(RowOf(number), "hidden");

    // The file has to exist before Create. With a text template for the style the number becomes a
    // label: 2,500,000 / 10,000 is 250.0, after the prefix.
    Assets::Get().AddFile("UI/Num/Text_plain_.xml", "<Node><Label/></Node>");
    EXPECT_EQ(ShownTexts(ANumberImgUI::Create(stage->node(), "plain_", 2'500'000, {}, "+")), "+250.0 myriad|");
}

TEST_F(Texts, ThePowerPopUpRestartsCountsAndCloses) {
    const auto popUps = New<BattleChangeMgr>();
    const auto shown = [] {
        const Ref<Node> node = Node::FindInScene("BattleChangeUI");
        return node ? ShownTexts(node->Get<View>()) : "";
    };
    // Equal values are no change, so no pop-up opens.
    popUps->CreateBattleChangeUI(5, 5);
    EXPECT_EQ(shown(), "");
    popUps->CreateBattleChangeUI(1000, 1200);
    StepSeconds(0.3);
    SaveShot("power");
    EXPECT_EQ(shown(), "1000|200|");
    // A second change while the first still shows starts over with its own numbers. The difference
    // has no sign: 1200 to 900 shows 300. It then counts to 900, drops the difference and closes,
    // all within 1.6 seconds.
    popUps->CreateBattleChangeUI(1200, 900);
    StepSeconds(0.4);
    EXPECT_EQ(shown(), "1200|300|");
    StepSeconds(0.8);
    EXPECT_EQ(shown(), "900|");
    StepSeconds(0.4);
    EXPECT_EQ(shown(), "");
}

// Whatever lies below it, and across a restart while it counts, the pop-up stands at its one place.
TEST_F(Texts, ThePowerPopUpStandsAtItsOnePlace) {
    const auto popUps = New<BattleChangeMgr>();
    // Looks the plate up anew each time, since a later pop-up may be another node. It may be
    // called only while one is showing.
    const auto plate = [] { return ScreenRectOf(*Node::FindInScene("BattleChangeUI")->FindBelow("plate")).center(); };
    const auto there = [&](Vector2 place) {
        return std::abs(plate().x - place.x) < 0.5f && std::abs(plate().y - place.y) < 0.5f;
    };
    popUps->CreateBattleChangeUI(1000, 1200);
    Step();
    const Vector2 place = plate();
    Place(R"(<Node anchors="fill"><Image/></Node>)");
    Place(R"(<Node anchors="center" pos="0 40" size="300 30"><Label text="Break through"/></Node>)");
    StepSeconds(0.3);
    EXPECT_TRUE(there(place)) << "it does not move off what comes under it while it counts";
    popUps->CreateBattleChangeUI(1200, 900);
    Step();
    EXPECT_TRUE(there(place)) << "a change while it shows restarts it in place";
    // Long enough for the pop-up to close, so the next change opens a new one instead of
    // restarting this one.
    StepSeconds(2);
    OpenWith(R"(<Node pos="0 0" size="600 400"><Label text="Rune plans"/><Image/></Node>)");
    popUps->CreateBattleChangeUI(1000, 1200);
    Step();
    EXPECT_TRUE(there(place)) << "nor does it pick another over a pop-up";
}

// Whichever comes first, the power change and a tip stand clear of each other.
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
        // With the plate alone there would be nothing to overlap and the next check would pass
        // without testing anything.
        ASSERT_GT(boxes.size(), 1u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        StepSeconds(7); // until both have closed
    }
}

} // namespace

} // namespace game
