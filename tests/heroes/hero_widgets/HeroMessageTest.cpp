/*
 * Covers three ways a hero is presented: the message window, the rendered model image and the card
 * model that talks. The window is opened through the hero and found by its name, the model image
 * is made directly and given heroes by Init, and the card model comes from an asynchronous
 * factory. Windows, renders and speech bubbles need steps between the call and the check.
 */
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardModel.h"
#include "heroes/hero_widgets/ui/HeroMessageUI.h"
#include "heroes/hero_widgets/ui/HeroModelImgUI.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::hero_widgets {
namespace {

class HeroMessageTest : public HeroWidgetsTest {};

TEST_F(HeroMessageTest, TheMessageWindowShowsJobGrowthAndSkillsAndClosesOnATouch) {
    EnterGame();
    const Ref<hero::IHero> brann = heroes()->FindHeroByResID(Brann);
    brann->ShowHeroMessage();
    Step(3);
    const Ref<HeroMessageUI> message = At<HeroMessageUI>(HeroMessageUIName);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->CareerType->text(), "Job: Guardian");
    const battle::PropertySet now = brann->GetPublicPro();
    // The total comes from the public properties and the base from the card's own. Both are cast
    // to whole numbers, which drops the fraction, so 120.9 would read as 120.
    EXPECT_EQ(message->lifeGrow->text(),
              Format("HP: {0} (base {1})", static_cast<int64_t>(now.Get(battle::ProType::HP_Max, 0)),
                     static_cast<int64_t>(brann->GetCardPro().Get(battle::ProType::HP_Max, 0))));
    // With a start of 0, rfind can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(message->skill1->text().rfind("Skill: ", 0), 0u);
    Screenshot("HeroMessageUI");
    Tap(HeroMessageUIName);
    Step(2);
    EXPECT_FALSE(IsOpen(HeroMessageUIName));
}

TEST_F(HeroMessageTest, TheModelImageFitsItsHolderUnlessToldAScale) {
    EnterGame();
    const Ref<HeroModelImgUI> fitted = Make<HeroModelImgUI>("UI/Hero/HeroModelImgUI");
    const Ref<HeroModelImgUI> told = Make<HeroModelImgUI>("UI/Hero/HeroModelImgUI");
    // Has to come before the first step, since the fit happens there and would otherwise set the
    // scale.
    told->SetScale({0.5f, 0.5f});
    Step(2);
    const Vector2 holder = Holder()->node()->size();
    // The scale is the holder's width over the image's own: a holder 200 wide and an image 400
    // wide would give 0.5. The flag is off afterwards, so the fit is done once.
    EXPECT_FLOAT_EQ(fitted->rect->localScale().x, holder.x / fitted->rect->size().x);
    EXPECT_FALSE(fitted->autoScale);
    EXPECT_FLOAT_EQ(told->rect->localScale().x, 0.5f) << "a scale before the start stops the fit";
    EXPECT_EQ(fitted->OriParent(), Holder()->node());

    // Full and Great share white, so the colour alone does not tell these two states apart.
    const struct {
        HeroHpHeartState state;
        Color colour;
    } hearts[] = {{HeroHpHeartState::Full, Color::White},
                  {HeroHpHeartState::Great, Color::White},
                  {HeroHpHeartState::Middle, Color(1, 0.92f, 0.016f)},
                  {HeroHpHeartState::Low, Color::Red},
                  {HeroHpHeartState::Dead, Color::Grey}};
    for (const auto& [state, colour] : hearts) {
        fitted->SetHpHeart(state);
        EXPECT_TRUE(fitted->hpHeart->node()->active());
        EXPECT_EQ(fitted->hpHeart->color(), colour) << EnumName(state);
    }

    fitted->Init(heroes()->FindHeroByResID(Brann));
    Step(3);
    // Kept to compare with the later render. The Ref does not keep the effect alive: it turns
    // false once the effect is destroyed, which the last check on it uses.
    const Ref<UGuiEffect> first = fitted->roleEffect;
    ASSERT_TRUE(first);
    fitted->Init(heroes()->FindHeroByResID(Isolt));
    Step(3);
    EXPECT_TRUE(fitted->roleEffect);
    EXPECT_NE(fitted->roleEffect, first) << "a second hero replaces the render";
    EXPECT_FALSE(first) << "and the first is gone";
    EXPECT_EQ(fitted->hero()->resID(), Isolt);

    // Two children under the model's root: the fade leaves them alone.
    Node::Create("extra", fitted->modelRoot);
    const Ref<RawImage> render = fitted->modelRoot->Child(0)->Get<RawImage>();
    // The alpha reads as 1 when the first child has no RawImage; otherwise it must be the same
    // before and after the fade call.
    const float before = render ? render->color().a : 1;
    fitted->Transparent(0.5f);
    EXPECT_FLOAT_EQ(render ? render->color().a : 1, before);
    Screenshot("HeroModelImgUI");
}

TEST_F(HeroMessageTest, ACardModelTalksWithTheRelationLine) {
    EnterGame();
    const Ref<ICardModel> model =
        Await(heroes()->CreateCardModelByName(Holder()->node(), Holder()->resources(), "Brann"));
    const Ref<HeroCardModel> card = As<HeroCardModel>(model);
    ASSERT_TRUE(card);
    // The model was created by name only, so it is told its hero before it is asked to talk.
    card->SetModelId(Brann);
    card->ShowTalk();
    Step(2);
    const std::vector<std::string> said = TextsOf("BubbleTip");
    // Either line is accepted, as the test does not fix which one is picked.
    EXPECT_THAT(said, testing::AnyOf(testing::Contains("You kept your word."),
                                     testing::Contains("I would follow you anywhere.")));
}

} // namespace
} // namespace game::hero_widgets
