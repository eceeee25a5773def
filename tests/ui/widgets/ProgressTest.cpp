/*
 * Sets values on the bars, ring, separators and trailing bar, lets frames pass where a change
 * takes time, and reads back slider values, fill amounts and node positions. The bars keep their
 * share in a Slider on their own node, which is what most checks read. Expected numbers follow
 * from the sizes, times and speeds in each markup, so changing an attribute means working them out
 * again.
 */
#include "engine/canvas/controls/Slider.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/progress/ASlider.h"
#include "ui/widgets/progress/ASliderPoints.h"
#include "ui/widgets/progress/CircularImgs.h"
#include "ui/widgets/progress/FollowSlider.h"
#include "ui/widgets/progress/SpliteImg.h"

namespace game {

namespace {

using Progress = WidgetTest;

float ValueOf(const Ref<Component>& bar) {
    return bar->node()->Get<Slider>()->value();
}

TEST_F(Progress, APlainBarShowsItsShareAndWrapsWholeBars) {
    const auto bar = Place<ASlider>("<Use template='UI/Skin/Bar'/>");
    bar->SetProgress(3, 4);
    EXPECT_EQ(ValueOf(bar), 0.75f);
    // A maximum of zero gives an empty bar, while the label still shows both numbers.
    bar->SetSliderValue(5, 0);
    EXPECT_EQ(ValueOf(bar), 0);
    EXPECT_EQ(bar->node()->GetBelow<Label>()->text(), "5/0");
    bar->ChangeProgress(2.25f);
    EXPECT_EQ(ValueOf(bar), 0.25f);
    // Whole bars are dropped, so 2.25 shows 0.25, but an exact whole number shows a full bar, not
    // an empty one.
    bar->ChangeProgress(2);
    EXPECT_EQ(ValueOf(bar), 1);
}

TEST_F(Progress, ADelayedChangeWaitsAndThenRunsOverFullBars) {
    const auto bar = As<ASlider>(UIItemWidgetCreator::CreateProgress(stage->node()));
    int fulls = 0, ends = 0;
    bar->SetProgress(0.5f);
    // With the delay on, ChangeProgress merely stores the change. Two seconds alter nothing until
    // StartChange lets it run from 0.5 up to 2.25, filling the bar twice on the way.
    bar->SetDelayChange(true);
    bar->ChangeProgress(2.25f, Counter(fulls), Counter(ends));
    StepSeconds(2);
    EXPECT_EQ(ValueOf(bar), 0.5f);
    bar->StartChange();
    StepSeconds(3);
    EXPECT_NEAR(ValueOf(bar), 0.25f, 1e-4);
    EXPECT_EQ(fulls, 2);
    EXPECT_GT(ends, 0);
    bar->ChangeProgress(3); // never started, and must not keep the bar
}

TEST_F(Progress, MilestonesLandOnTheirMarkers) {
    Assets::Get().AddFile("UI/Mark.xml", "<Node><ASliderPoint pointVal='30'/></Node>");
    const auto bar = Place<ASliderPoints>(R"(<Node size='400 20'><Slider/>
        <ASliderPoints pointPrefab='UI/Mark' realPointValues='10 30 60' showPointValues='0.2 0.5 1'/></Node>)");
    // Values between two milestones are spread between their marker positions: 20 is halfway from
    // 10 to 30, so it lands halfway from 0.2 to 0.5, at 0.35. Below the first the scale starts at
    // zero, and 90 is held at the end.
    for (const auto [value, position] : {std::pair{5, 0.1f}, {20, 0.35f}, {30, 0.5f}, {45, 0.75f}, {90, 1.0f}}) {
        bar->SetCurVal(value);
        EXPECT_FLOAT_EQ(ValueOf(bar), position);
        EXPECT_EQ(bar->points[1]->IsMeet(), value >= 30);
    }

    // Without marker positions the scale is even: 50 of 200 is 0.25, which on a bar 400 wide lies
    // at 0.25 * 400 - 200 = -100 from the middle.
    bar->showPointValues.Clear();
    bar->SetData(200, {50, 100});
    bar->SetCurVal(50);
    EXPECT_FLOAT_EQ(ValueOf(bar), 0.25f);
    EXPECT_EQ(bar->points[0]->node()->parent()->localPosition().x, -100);

    bar->SetData(1, {});
    log.ExpectError("vals.Length == 0");
    bar->SetCurVal(0.4f);
    EXPECT_EQ(ValueOf(bar), 0.4f);
}

TEST_F(Progress, RingSegmentsSweepInTurn) {
    const auto ring = Place<CircularImgs>(R"(<Node><CircularImgs m_imgs='#a #b' m_txts='#t' m_effectTime='2'/>
        <Image id='a' inset='0'/><Image id='b' inset='0'/><Label id='t' inset='0'/></Node>)");
    ring->SetData({25, 50});
    // A full ring takes 2 seconds, so 25 percent takes 0.5 and 50 percent takes 1. At 0.45 the
    // second segment has not begun; at 1.55 both are done. It starts where the first ends, a
    // quarter turn round, so its up points right.
    StepSeconds(0.45);
    EXPECT_EQ(ring->m_imgs[1]->fillAmount(), 0);
    StepSeconds(1.1);
    EXPECT_EQ(ring->m_imgs[1]->fillAmount(), 0.5f);
    EXPECT_TRUE(IsNear(ring->m_imgs[1]->node()->up(), Vector3::Right));
    EXPECT_EQ(ring->m_txts[0]->text(), "25%");
    ring->SetData({100});
    log.ExpectError("Count not same");
}

TEST_F(Progress, SeparatorsMarkEachUnitOfTheMaximum) {
    const auto bar = Place<SpliteImg>(R"(<Node size="310 20">
        <SpliteImg m_parent="#area" m_spliteImg="#line" m_oneValue="100" m_leftOffset="4" m_rightOffset="6"/>
        <Node id="area" anchors="fill"><Image id="line" anchors="left" rect="0 0 2 20"/></Node>
      </Node>)");
    // Lines may stay in m_childs while switched off, so inactive ones are left out.
    const auto shown = [&] {
        std::vector<float> xs;
        for (const Ref<Image>& line : bar->m_childs)
            if (line->node()->active())
                xs.push_back(line->node()->anchoredPosition().x);
        return xs;
    };
    const struct {
        int max;
        std::vector<float> xs;
    } cases[] = {
        {300, {99, 199}}, {250, {149, 224}}, {100, {}}, {50, {}}, {0, {}},
    };
    for (const auto& c : cases) {
        bar->SetMax(c.max);
        EXPECT_EQ(shown(), c.xs) << c.max;
    }
    // A unit of zero has to give no lines rather than be divided by.
    bar->m_oneValue = 0;
    bar->SetMax(300);
    EXPECT_TRUE(shown().empty());
}

TEST_F(Progress, ATrailingBarDropsByItsSpeedAndRisesAtOnce) {
    const auto root = Place(R"(<Node>
        <Use template="UI/Skin/Bar" id="hp"/>
        <Use template="UI/Skin/Bar" id="trail"><FollowSlider m_follow="#hp" m_speed="0.1"/></Use>
      </Node>)");
    const auto hp = NodeAt("hp")->Get<Slider>();
    const auto trail = NodeAt("trail")->Get<Slider>();
    hp->SetValue(1);
    Step();
    EXPECT_EQ(trail->value(), 1);
    hp->SetValue(0.5f);
    // The speed is a drop per frame: 0.9 after one step, 0.7 after two more. Sync skips what is
    // left.
    Step();
    EXPECT_NEAR(trail->value(), 0.9f, 1e-5);
    Step(2);
    EXPECT_NEAR(trail->value(), 0.7f, 1e-5);
    NodeAt("trail")->Get<FollowSlider>()->Sync();
    EXPECT_EQ(trail->value(), 0.5f);
}

} // namespace

} // namespace game
