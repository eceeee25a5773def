/*
 * Checks what floats over a fighter: damage numbers, stacked tips and speech bubbles. Requests go
 * to HurtManager, which places widgets under the tag layer of the PlaceFightUI overlay, and the
 * tests read the widgets back from there. Numbers wait in a queue that Excute() lets out by field
 * time, while Step() moves the widgets' own life along, so the two clocks are advanced separately.
 */
#include "battle/rules/tables/BattleTexts.h"
#include "battle/stage/StageClasses.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/overlay/BindTransformUI.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/NumberImgUI.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "battle/stage/overlay/RoleImgUI.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "tables/TableMgr.h"
#include "tests/battle/stage/FakeField.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/widgets/text/MillionText.h"

namespace game::stage {
namespace {

class NumberTest : public ScreenTest {
protected:
    NumberTest() {
        RegisterStageClasses();
        battle::FightConst::InitData();
        const Ref<TableMgr> tables = TableMgr::singleton();
        tables->WillLoadLocalized<battle::BattleTipName_s_Table>("BattleTipName_s", TableMgr::ReplaceEnter);
        EXPECT_TRUE(tables->LoadTables());
        roles = New<RoleManager>();
        numbers = New<HurtManager>();
        const Ref<Node> overlay =
            Build("<Node name='PlaceFightUI' layer='UI'><Canvas/><Node id='tags' anchors='fill'/><PlaceFightUI "
                  "tagLayer='#tags'/></Node>");
        overlay->Get<Canvas>()->SetCamera(host->Find("UICamera")->Get<Camera>());
        layer = overlay->Get<PlaceFightUI>();
        fighter = roles->PopPlayer("Brann", {0, 0, 0}, Quaternion::Identity, List<std::string>());
        fighter->id = 1;
        field->roles.Set(1, fighter);
        Step();
    }
    ~NumberTest() override {
        // The overlay and the field go before the managers' singletons and the shared role data. A
        // new fixture is built for each test and makes its own.
        layer->node()->DestroyNow();
        field->fieldRoot->DestroyNow();
        numbers->ClearSingleton();
        roles->ClearSingleton();
        Role::ClearShared();
    }

    static Ref<Node> Build(std::string_view xml) { return Template::Parse(xml)->Instantiate(); }
    // Counts the number widgets under the tag layer, including those back in their pool, so it
    // rises only when a new widget is made and not when an old one is used again.
    int Made() const { return layer->tagLayer->GetAllBelow<NumberImgUI>(Search::All).Count(); }

    // The initializer runs before the constructor's body, so the field already exists when the
    // managers are made and the fighter is added to it.
    Ref<FakeField> field = New<FakeField>();
    Ref<RoleManager> roles;
    Ref<HurtManager> numbers;
    Ref<PlaceFightUI> layer;
    Ref<Role> fighter;
};

TEST_F(NumberTest, AFightersNumbersComeOutOneAWindowAndGoBackToTheirPool) {
    // Three numbers are asked for at once, but only the first appears; the others wait. Each 0.1 s
    // of field time lets out one more: 0.05 + 0.05 brings the second and the next two steps of
    // 0.05 the third.
    for (const int value : {100, 200, 300})
        numbers->ShowHurtNum(fighter, HurtManager::ATTACK_URL2, value);
    EXPECT_EQ(Made(), 1);
    // At double speed the field steps twice the real time.
    numbers->Excute(2 * 0.025f);
    EXPECT_EQ(Made(), 1);
    numbers->Excute(2 * 0.025f);
    EXPECT_EQ(Made(), 2);
    numbers->Excute(0.05f);
    EXPECT_EQ(Made(), 2);
    numbers->Excute(0.05f);
    ASSERT_EQ(Made(), 3);
    const auto widgets = layer->tagLayer->GetAllBelow<NumberImgUI>(Search::All);
    EXPECT_EQ(widgets[0]->node()->GetBelow<Label>()->text(), "100");
    EXPECT_EQ(widgets[2]->node()->GetBelow<Label>()->text(), "300");

    StepSeconds(1.05);
    numbers->Excute(0.2f); // the window has ended: the next number shows at once
    numbers->ShowHurtNum(fighter, HurtManager::ATTACK_URL2, 1);
    EXPECT_EQ(Made(), 4); // the first three are still rising
    StepSeconds(0.1);
    numbers->Excute(0.2f);
    numbers->ShowHurtNum(fighter, HurtManager::ATTACK_URL2, 1234567);
    EXPECT_EQ(Made(), 4); // one came back after 1.1 s and was taken again
    const std::string million = MillionText::GetMillionValue(1234567);
    // The value is shown in units of ten thousand with one decimal: 1234567 / 10000 = 123.4567,
    // rounded to 123.5.
    EXPECT_NE(million.find("123.5"), std::string::npos);
    int found = 0;
    for (const Ref<NumberImgUI>& widget : layer->tagLayer->GetAllBelow<NumberImgUI>(Search::All))
        found += widget->node()->GetBelow<Label>()->text() == million;
    // Exactly one label carries the new text, so the reused widget was given its new value.
    EXPECT_EQ(found, 1);
}

TEST_F(NumberTest, TheIdleFieldsShowNoNumbers) {
    for (const battle::PlaceSceneType scene :
         {battle::PlaceSceneType::OnHook, battle::PlaceSceneType::OnSKLXHook, battle::PlaceSceneType::DxcHook}) {
        field->scene = scene;
        numbers->ShowHurtNum(fighter, HurtManager::ADDHP_URL1, 50);
        // 0.2 s is longer than the 0.1 s window, so a number that had been queued would have come
        // out here. The empty queue below shows that it was not even accepted.
        numbers->Excute(0.2f);
    }
    EXPECT_EQ(Made(), 0);
    EXPECT_TRUE(numbers->queueHurts.IsEmpty());
}

TEST_F(NumberTest, TipsStackNewestLowestAndCloseUpWhenOneEnds) {
    for (const char* key : {"s_xy", "s_sm", "s_bd"}) {
        numbers->ShowTipImg(fighter, key);
        Step(); // the tip loads
    }
    // A copy, so that the three tips keep their places 0 to 2 here after one has left the
    // manager's own list.
    List<Ref<RoleImgUI>> tips = *numbers->roleImgs.Find(1);
    ASSERT_EQ(tips.Count(), 3);
    // The newest tip sits at 0 and each older one 30 higher, so the oldest of three is at 60.
    EXPECT_EQ(tips[2]->m_bindOffsetY, 0);
    EXPECT_EQ(tips[1]->m_bindOffsetY, 30);
    EXPECT_EQ(tips[0]->m_bindOffsetY, 60);
    EXPECT_GT(tips[0]->node()->localPosition().y, tips[2]->node()->localPosition().y);
    EXPECT_EQ(tips[1]->node()->GetBelow<Label>()->text(), "Asleep");

    // Ending the middle tip lets the one above it drop from 60 to 30; the newest stays at 0.
    tips[1]->Clear();
    EXPECT_EQ(tips[2]->m_bindOffsetY, 0);
    EXPECT_EQ(tips[0]->m_bindOffsetY, 30);
    EXPECT_EQ(numbers->roleImgs.Find(1)->Count(), 2);

    numbers->ShowTipImg(fighter, "s_xy"); // the same tip again replaces the old one
    Step();
    EXPECT_EQ(numbers->roleImgs.Find(1)->Count(), 2);
    // A key that the tip table lacks adds nothing to the stack.
    numbers->ShowTipImg(fighter, "no_such_tip");
    Step();
    EXPECT_EQ(numbers->roleImgs.Find(1)->Count(), 2);

    StepSeconds(2.6); // tips last 2.5 s
    EXPECT_TRUE(numbers->roleImgs.Find(1)->IsEmpty());
    // A status may have an effect and no colour: 0x400000 gives an empty colour but effect 1028.
    // Where there is nothing to show, the lookups answer with an empty name or 0.
    EXPECT_EQ(numbers->GetStatusColor(0x400000), Color());
    EXPECT_EQ(numbers->GetTipImgName(0x1), "");
    EXPECT_EQ(numbers->GetStatusEffectID(0x4000), 0);
    EXPECT_EQ(numbers->GetStatusEffectID(0x400000), 1028);
}

TEST_F(NumberTest, AFighterSaysOneThingWhileItStands) {
    numbers->ShowSpeak(fighter, "Hold the line!");
    // The second line is dropped, not queued, because the first bubble is still up.
    numbers->ShowSpeak(fighter, "Again!");
    Step();
    const auto bubbles = layer->tagLayer->GetAllBelow<ModelSpeakUI>(Search::All);
    ASSERT_EQ(bubbles.Count(), 1);
    EXPECT_EQ(bubbles[0]->m_text->text(), "Hold the line!");
    // When the speaker's node goes, its bubble must go too, and with it the haveSpeak entry under
    // id 1, which would otherwise keep that id marked as speaking.
    fighter->node()->DestroyNow();
    Step();
    EXPECT_TRUE(layer->tagLayer->GetAllBelow<ModelSpeakUI>(Search::All).IsEmpty());
    EXPECT_FALSE(numbers->haveSpeak.ContainsKey(1));
}

} // namespace
} // namespace game::stage
