/*
 * Runs effects, tweens and number counters inside real views, where loading screens, view cameras
 * and recycled lists influence them. Views are opened from a text, the components are then fetched
 * from their nodes, and time is stepped in seconds. Where a test sets up a component by hand, it
 * does so before the run starts, because the run works with the settings it finds.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/View.h"

namespace game {

using InWindowsTest = ScreenTest;

TEST_F(InWindowsTest, NothingPlaysByItselfBehindALoadingScreen) {
    const auto loading = UILoadingMgr::singleton();
    loading->Open(LoadingEnum::Simple);
    // Opening takes some frames, and the view must not open before the loading screen is really
    // there, or its tween could start.
    StepUntil([&] { return loading->HasLoading(); });
    // The effect names the card itself as its parent, so a spawned effect shows up in the card's
    // childCount.
    const auto view = OpenWith(R"(<Node id="card"><UINodeFadeTween/><UINodeEffects>
        <m_effectCustoms><EffectAddData path="Effect/Sparkle" m_parent="#card"/></m_effectCustoms>
      </UINodeEffects></Node>)");
    const auto card = view->node()->FindBelow("card");
    StepSeconds(1);
    // A whole second has passed, so the fade and the effect are held back and not merely slow.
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
    // The camera's depth 5.7 is cut to 5 and added to 110; rounding would give 116.
    EXPECT_EQ(effect->node()->GetBelow<ParticleSystem>()->sortingOrder, 115);
}

TEST_F(InWindowsTest, AShortenedNumberCountsOnFromWhatItShows) {
    OpenWith(R"(<Label name="gold" rect="0 0 200 40"><MillionText/><UINodeNumberRunTween m_auto="false"/></Label>)");
    const auto gold = At<UINodeNumberRunTween>("gold");
    // The first pair has a number that is shortened on the label, the second a small one that
    // starts at zero.
    for (const auto& [from, to] : {std::pair(2'000'000, 3'000'000), {0, 100}}) {
        gold->SetNumber(from);
        Step();
        List<int> shown;
        gold->progressCallback = [&](int value) { shown.Add(value); };
        gold->RunTween(to);
        StepSeconds(0.5);
        // The first value must lie within a quarter of the distance from the start, 250,000 for
        // the first pair. A run that counted from the shortened text would begin far away from it.
        EXPECT_NEAR(shown.First(), from, (to - from) / 4);
        EXPECT_EQ(shown.Last(), to);
    }
}

TEST_F(InWindowsTest, APictureNumberCountsExceptFromZero) {
    const auto digits = ANumberImgUI::Create(OpenWith("")->node(), "big_", 0, {0.5f, 0.5f});
    const auto counter = digits->node()->Add<UINodeNumberImgRunTween>();
    // Switched off before any frame passes, so the counter moves only when RunTween is called.
    counter->m_auto = false;
    counter->RunTween(100);
    // Counting up from zero is skipped: the target shows without a Step. The next run starts at
    // 100 and does count.
    EXPECT_EQ(digits->NowNum(), 100);
    counter->RunTween(200);
    StepSeconds(0.2);
    // Halfway from 100 to 200 after 0.2 s, with 10 either way for the length of the frames.
    EXPECT_NEAR(digits->NowNum(), 150, 10);
    EXPECT_FALSE(digits->node()->GetAllBelow<Image>().IsEmpty()) << "it stays in sight while it counts";
    StepSeconds(0.3);
    EXPECT_EQ(digits->NowNum(), 200);
}

TEST_F(InWindowsTest, TheRowsOfARecycledListEnterFromTheTop) {
    Define("Row", "<Node><Image/></Node>");
    const auto view = OpenWith(R"(<Use template="UI/Skin/LoopList" size="480 400" cell="UI/Test/Row"/>)");
    const auto list = view->node()->GetBelow<ALoopList>();
    const auto entry = list->node()->Add<UINodeChildsTween>();
    // The direction is set before SetData creates the rows, since their entry follows it.
    entry->m_showType = UITween::TopToBottom;
    list->SetData(List<int>{1, 2, 3});
    StepSeconds(0.3);
    EXPECT_EQ(entry->ChildsCount(), 3);
    const auto alphaOfRow = [&](int row) { return list->node()->Child(row)->Get<CanvasGroup>()->alpha(); };
    // Caught in mid-run, an upper row is further along than the one below it, which shows the
    // order of entry.
    EXPECT_GT(alphaOfRow(0), alphaOfRow(1));
    EXPECT_GT(alphaOfRow(1), alphaOfRow(2));
    StepSeconds(0.5);
    EXPECT_EQ(alphaOfRow(2), 1);
    EXPECT_FALSE(entry->effectIng());
}

} // namespace game
