#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/windows/View.h"

namespace game {

using InWindowsTest = ScreenTest;

TEST_F(InWindowsTest, NothingPlaysByItselfBehindALoadingScreen) {
    const auto loading = UILoadingMgr::singleton();
    loading->Open(LoadingEnum::Simple);
    StepUntil([&] { return loading->HasLoading(); });
    const auto view = OpenWith(R"(<Node id="card"><UINodeFadeTween/><UINodeEffects>
        <m_effectCustoms><EffectAddData path="Effect/Sparkle" m_parent="#card"/></m_effectCustoms>
      </UINodeEffects></Node>)");
    const auto card = view->node()->FindBelow("card");
    StepSeconds(1);
    EXPECT_EQ(card->Get<CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(card->childCount(), 0);

    loading->CloseLoading();
    StepSeconds(1);
    EXPECT_EQ(card->Get<CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(card->childCount(), 1);
}

TEST_F(InWindowsTest, AnEffectSortsAboveTheCameraOfItsView) {
    const auto view = OpenWith(R"(<Use template="Effect/Sparkle" color="#7fd0ff"/>)");
    const auto effect = view->node()->GetBelow<UIEffect>();
    view->RootCanvas()->camera()->SetDepth(5.7f);
    effect->view = view;
    effect->SetDepth(110);
    EXPECT_EQ(effect->node()->GetBelow<ParticleSystem>()->sortingOrder, 115);
}

} // namespace game
