/*
 * Opens the full card view from the hero window's portrait, and checks that it gives its camera a
 * wider layer mask, puts the mask back on closing and keeps the hero on a wide screen.
 */
#include "tests/heroes/grow_up/GrowUpTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/CardShowUI.h"
#include "tests/ui/support/Drawn.h"

namespace game::grow_up {
namespace {

TEST_F(GrowUpTest, ThePortraitOpensTheCardShowWhoseCameraGoesBackToTheInterfaceOnClosing) {
    OpenGrowUp(Brann);
    Panel()->LiHuiClick();
    StepSeconds(0.5);
    const Ref<CardShowUI> show = UIMgr::singleton()->FindView<CardShowUI>(CardShowUIName);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->CVText->text(), "Voice: Tom Harrow");
    EXPECT_TRUE(show->HeroLiHuiObj->active());
    // Held in its own reference, because the mask is read again after the view has closed.
    const Ref<Camera> camera = show->RootCanvas()->camera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->cullingMask, MaskOf(Layer::Role) | MaskOf(Layer::UI) | MaskOf(Layer::Default));
    Screenshot("CardShowUI");

    // `false` switches off `hideObjs` and the background and shows the button that brings them
    // back.
    heroes()->OnHideHeroCardShowUI.Raise(false);
    EXPECT_FALSE(show->hideObjs[0]->active());
    EXPECT_FALSE(show->greenBg->active());
    EXPECT_TRUE(show->showUIBtn->active());
    show->ShowHeroCardShowUI();

    show->CloseLiHuiClick();
    Step(2);
    EXPECT_FALSE(IsOpen(CardShowUIName));
    EXPECT_EQ(camera->cullingMask, MaskOf(Layer::UI));
}

TEST_F(GrowUpTest, TheCardShowKeepsTheWholeHeroOnAWideScreen) {
    OpenGrowUp(Brann);
    Panel()->LiHuiClick();
    StepSeconds(0.5);
    const Ref<CardShowUI> show = UIMgr::singleton()->FindView<CardShowUI>(CardShowUIName);
    ASSERT_TRUE(show);
    // An empty result means that nothing of the hero was drawn, which the assertion tells apart
    // from a hero off the screen.
    const std::optional<Rect> hero = DrawnRectOf(*show->playerRoot);
    ASSERT_TRUE(hero);
    EXPECT_THAT(OffTheScreen({{"hero", *hero}}), testing::IsEmpty()) << "the framing drops the hero below the middle";
}

} // namespace
} // namespace game::grow_up
