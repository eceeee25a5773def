/*
 * Runs the tween components on nodes built from a text, mostly with m_auto off, so that a test
 * decides when a run begins. Make attaches a callback that counts finished runs in calls, which
 * tells a run that ended from one that was stopped or lost. A frame lasts 0.1 s unless a test
 * changes it, so the expected values follow from the number of steps, the delay and the length of
 * the run. Several tests end a run early with QuickEnd and check that its callbacks and effects
 * still come.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/groups/UINodeListTween.h"
#include "ui/tweens/nodes/UINodeScroll.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"

namespace game {

namespace {

class TweenComponentsTest : public PresentationTest {
protected:
    /// Counts the ends of its runs.
    template <class T = UINodeBaseTween>
    Ref<T> Make(const std::string& content) {
        // The tween sits on the built node itself, not on a child. With the default type any tween
        // derived from the base is found.
        const Ref<T> tween = Build(content)->Get<T>();
        // Set after the node exists, so an end reached while building would not be counted.
        tween->endCallback = [this](const auto&) { ++calls; };
        return tween;
    }
};

} // namespace

TEST_F(TweenComponentsTest, AutoPlayWaitsForTheLoadingScreensAndReplayDoesNot) {
    const auto fade = Make("<UINodeFadeTween m_time='0.2'/>");
    Step(5);
    // No loading manager exists yet, so the fade has set its start but stays there, however many
    // frames pass.
    EXPECT_TRUE(fade->effectIng());
    EXPECT_EQ(AlphaOf(fade->node()), 0);

    const auto replayed = Make("<UINodeFadeTween m_auto='false' m_in='false' m_time='0.2'/>");
    EXPECT_FALSE(replayed->effectIng());
    replayed->node()->SetActive(false);
    // Switching the node off and on starts the tween in spite of m_auto='false', and it does not
    // wait for a loading manager.
    replayed->node()->SetActive(true);
    Step(2);
    EXPECT_EQ(AlphaOf(replayed->node()), 0);
    EXPECT_EQ(calls, 1);

    // Creating the manager is what releases the waiting fade; two frames later its 0.2 s are over.
    New<UILoadingMgr>();
    Step(2);
    EXPECT_EQ(AlphaOf(fade->node()), 1);
    EXPECT_FALSE(fade->effectIng());
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenComponentsTest, WithoutAFrameRateMonitorAutoPlayWaitsAMoment) {
    New<UILoadingMgr>();
    backend.frameSeconds = 0.025;
    const auto slow = Make("<UINodeScaleTween/>");
    Step(2);
    // Two frames make 0.05 s, which is still too early; the third, at 0.075 s, brings the tween.
    EXPECT_FALSE(slow->m_tween);
    Step();
    EXPECT_TRUE(slow->m_tween);

    const auto prompt = Make("<FPSGameObject/><UINodeScaleTween/>");
    // With an FPSGameObject on the node a single frame of 0.025 s is enough.
    Step();
    EXPECT_TRUE(prompt->m_tween);
}

TEST_F(TweenComponentsTest, ARunCanBeInterruptedHurriedAndStartedOver) {
    const auto move = Make("<UINodeMoveByTween m_auto='false' m_distance='0 -100 0' m_time='1' m_delay='0.1'/>");
    const auto height = [&] { return move->node()->anchoredPosition().y; };
    move->RunTween();
    Step(6);
    // Of the 0.6 s passed, 0.1 s was delay, so half of the run and 50 of the 100 are done.
    EXPECT_NEAR(height(), 50, 1e-3);
    move->Pause();
    Step(20);
    move->Resume();
    Step(3);
    // The 20 paused frames count for nothing: three more make 0.8 of the run.
    EXPECT_NEAR(height(), 80, 1e-3);

    move->RunTween();
    move->AddOneEndCallBack([&](const Ref<Node>&) { calls += 10; });
    move->QuickEnd();
    Step();
    EXPECT_EQ(height(), 0);
    Step(20);
    // The run ended by QuickEnd adds 1 from endCallback and 10 from the one-time callback. The
    // interrupted first run adds nothing, and no late end follows in 20 frames.
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenComponentsTest, ARunThatLosesItsNodeOrItsSceneNeverEnds) {
    const auto orphan = Make("<UINodeFadeTween m_auto='false'/>");
    orphan->RunTween();
    orphan->node()->DestroyNow();
    const auto cleared = Make("<UINodeFadeTween m_auto='false'/>");
    cleared->RunTween();
    Tween::KillAll();
    Step(10);
    // Neither a destroyed node nor KillAll counts as an end, so code waiting for the callback is
    // not called in these cases.
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenComponentsTest, BrightnessCanFall) {
    const auto tween = Make("<Image/><UINodeBrightnessTween m_auto='false' m_baseBrightness='2' m_toBrightness='1'/>");
    tween->RunTween();
    Step();
    const auto material = tween->node()->Get<Image>()->material();
    // One frame is a quarter of the way from 2 to 1: 2 - 0.25 = 1.75.
    EXPECT_NEAR(material->GetFloat("_Brightness"), 1.75f, 1e-4);
    Step(3);
    EXPECT_EQ(material->GetFloat("_Brightness"), 1);
}

TEST_F(TweenComponentsTest, EffectsSpawnWithARunAfterBothDelays) {
    const auto tween = Make(R"(<UINodeScaleTween m_auto="false" m_delay="0.2"><m_effectList>
          <EffectTweenAddData path="Effect/Sparkle" m_tweenAddDelay="0.35" m_depth="7" m_effectScale="0"/>
          <EffectTweenAddData path="Effect/Sparkle" m_tweenAddDelay="999" m_effectPos="5 0 0"/>
          <EffectTweenAddData/>
        </m_effectList></UINodeScaleTween>)");
    tween->RunTween();
    // A reference to the live list, so the checks below see effects come and go.
    const auto& shown = tween->node()->Get<UINodeEffects>()->m_showUIEffects;
    Step(5);
    // The tween's delay and the effect's own add up to 0.2 + 0.35 = 0.55 s, and only 0.5 s have
    // passed.
    EXPECT_TRUE(shown.IsEmpty());
    StepUntil([&] { return !shown.IsEmpty(); });
    // An effect scale of 0 counts as not set and leaves the normal size.
    EXPECT_EQ(shown[0]->node()->localScale(), Vector3::One);
    EXPECT_EQ(shown[0]->node()->GetBelow<ParticleSystem>()->sortingOrder, 7);

    tween->QuickEnd();
    Step(5);
    // The entry without a path brings no effect, so two are shown and not three.
    ASSERT_EQ(shown.Count(), 2);
    shown[0]->node()->DestroyNow();
    // A destroyed effect takes itself off the list, which leaves the one placed at x 5.
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown[0]->node()->localPosition().x, 5);
}

TEST_F(TweenComponentsTest, ChildrenOfAGridEnterAFrameLateAndCallBackOneByOne) {
    const auto group = Make<UINodeChildsTween>("<GridLayout/><UINodeChildsTween m_auto='false'/><Node/><Node/>");
    group->Init();
    group->RunTween();
    // The whole group is hidden for the first frame, so the children aren't seen before the grid
    // has placed them.
    EXPECT_EQ(AlphaOf(group->node()), 0);
    Step();
    EXPECT_EQ(AlphaOf(group->node()), 1);
    EXPECT_EQ(group->ChildsCount(), 2);

    List<Ref<Node>> ended;
    group->AddOneEndCallBack([&](const Ref<Node>& member) { ended.Add(member); });
    group->QuickEnd();
    Step();
    // The one-time callback runs once for each member, in child order, while endCallback runs once
    // for the group.
    EXPECT_EQ(ended, group->node()->children());
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenComponentsTest, AListReportsAndDropsLostNodesAndBindsEffectsToTheRest) {
    const auto list = Make<UINodeListTween>(R"(<Node id="a"/><Node id="b"/><Node id="c"/>
        <UINodeListTween m_auto="false" m_nodes="#a #b #c" m_showType="0" m_showDelay="2">
          <m_effectList><EffectTweenAddData path="Effect/Sparkle" m_tweenAddDelay="0.5"/></m_effectList>
        </UINodeListTween>)");
    list->node()->SetName("rows");
    list->m_nodes[1]->DestroyNow();
    list->RunTween();
    EXPECT_TRUE(log.Saw("UINodeListTween ResetUIEffects nodes[1]==null, name:rows"));
    ASSERT_EQ(list->m_nodes.Count(), 2);
    // The lost node is dropped before the delays are worked out, so "c" is now second: 1 * 2 + 0.5
    // = 2.5. In its old third place it would wait 4.5.
    EXPECT_EQ(list->m_nodes[1]->Get<UINodeEffects>()->m_effectCustoms[0].m_delay, 2.5f);

    list->m_nodes[0]->DestroyNow();
    list->QuickEnd();
    // A node lost during the run is reported as well, with its place in the shortened list.
    EXPECT_TRUE(log.Saw("UINodeListTween QuickEnd nodes[0]==null, name:rows"));
}

TEST_F(TweenComponentsTest, EachFlyingChildLeavesAnEffectAtTheTarget) {
    const auto window = Build(R"(<Canvas sortingOrder="4"/><Node id="purse"/>
        <Node><UINodeChildsMoveTween m_auto="false" m_target="#purse" m_moveEndEffect="Effect/Sparkle"/><Node/><Node/></Node>)");
    window->GetBelow<UINodeChildsMoveTween>()->RunTween();
    Step(4);
    EXPECT_EQ(window->Find("purse")->childCount(), 1);
    Step(2);
    EXPECT_EQ(window->Find("purse")->childCount(), 2);
    // The effect sorts one above the canvas, 4 + 1.
    EXPECT_EQ(window->GetBelow<ParticleSystem>()->sortingOrder, 5);
}

TEST_F(TweenComponentsTest, AWalkGoesOnFromWhereEachLegEnded) {
    const auto walk = Make(R"(<UINodeMovesTween m_auto="false"><m_endPoss>
          <GameObjectPointData m_startPos="10 0 0" m_endPos="20 0 0" m_moveTime="0.1"/>
          <GameObjectPointData m_endPos="20 40 0" m_moveTime="0.2" m_delayTime="0.1" m_scale="2"/>
        </m_endPoss></UINodeMovesTween>)");
    walk->RunTween();
    Step(3);
    // The first leg took 0.1 s and the second waited 0.1 s, so one frame of its 0.2 s is done. It
    // has no start of its own and rises from y 0, where the first ended, to 20 of 40.
    EXPECT_TRUE(IsNear(walk->node()->localPosition(), {20, 20, 0}));
    EXPECT_EQ(walk->node()->localScale().x, 2);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenComponentsTest, CountersShowTheirFirstValueAtOnce) {
    const auto counter = Make<UINodeNumberRunTween>("<Label/><UINodeNumberRunTween m_auto='false'/>");
    const auto label = counter->node()->Get<Label>();
    counter->RunTween(int64_t{100});
    // An empty label has no number to count from, so the target shows at once.
    EXPECT_EQ(label->text(), "100");
    label->SetText("a hundred");
    counter->RunTween(int64_t{200});
    Step(2);
    // The text is no longer a number, yet the run goes from the counter's own last value: halfway
    // from 100 to 200.
    EXPECT_EQ(label->text(), "150");
    counter->SetNumber(7);
    Step(5);
    // SetNumber stops the run at its value; five more frames don't carry it on to 200.
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenComponentsTest, ABarCountsLevels) {
    const auto bar = Make<UINodeSliderTextTween>(R"(<Slider/><Label id="m_progressTxt" rect="0 0 9 9"/>
        <UINodeSliderTextTween m_auto="false" m_fullZero="true" m_upperLimit="80" m_valueOffset="1" maxCount="10"/>)");
    // Halves round to the even number: 2.5 gives 2 and 7.5 gives 8. A whole level such as 2 shows
    // as 0 because of m_fullZero, and 99 lies past the limit of 80 and shows full.
    const std::pair<float, std::string> set[] = {{0.25f, "2/10"}, {0.75f, "8/10"}, {2, "0/10"}, {99, "10/10"}};
    for (const auto& [value, text] : set) {
        bar->SliderValue(value);
        EXPECT_EQ(bar->m_progressTxt->text(), text) << value;
    }
    bar->RunTween(1.5f);
    EXPECT_EQ(bar->m_slider()->value(), 0.5f);

    // Forgets the ends counted so far, so the check below covers what follows.
    calls = 0;
    std::vector<int> levels;
    bar->fullCallBack = [&](int level) { levels.push_back(level); };
    bar->RunTween(3.2f);
    Step(4);
    // Going from 1.5 to 3.2 crosses 2 and 3, and each crossing is reported once. The rest, 0.2 of
    // 10, gives "2/10".
    EXPECT_THAT(levels, testing::ElementsAre(2, 3));
    EXPECT_EQ(bar->m_progressTxt->text(), "2/10");
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenComponentsTest, AScrollStopsExactlyAtItsEnd) {
    const auto scroll = Make<UINodeScroll>("<UINodeScroll speed='70 0 0' endPos='10 0 0' m_play_end='true'/>");
    Step();
    EXPECT_TRUE(IsNear(scroll->node()->localPosition(), {7, 0, 0}));
    Step(3);
    // At 70 a second a frame covers 7, so the second would reach 14; the node is held at 10
    // instead, and the end is reported once.
    EXPECT_EQ(scroll->node()->localPosition().x, 10);
    EXPECT_EQ(calls, 1);
}

} // namespace game
