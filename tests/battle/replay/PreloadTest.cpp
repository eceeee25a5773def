#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Node.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

/// Brann faces Isolt; the field collects what their skills show.
class PreloadTest : public ReplayTest {
protected:
    void SetUp() override { Enter(Duel()); }
};

TEST_F(PreloadTest, ASkillsEffectsAreCollectedTheFirstTimeItComesInABattle) {
    const Ref<battle::NewSkillData> strike = At(1)->RoleSkill()->GetSkill(At(1)->norskill());
    ASSERT_TRUE(strike);
    ASSERT_FALSE(strike->skillEffectIDs.IsEmpty());
    List<std::string> urls;
    field()->LoadSkillRes(strike, urls);
    ASSERT_FALSE(urls.IsEmpty());
    for (const std::string& url : urls)
        EXPECT_TRUE(url.starts_with("Effect/") || url.starts_with("Sound")) << url;
    EXPECT_TRUE(urls.Contains("Effect/Slash"));

    List<std::string> again;
    field()->LoadSkillRes(strike, again);
    EXPECT_TRUE(again.IsEmpty());
    field()->LoadSkillRes(nullptr, again);
    EXPECT_TRUE(again.IsEmpty());
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using SunTest = ReplayTest;

TEST_F(SunTest, TheSunSetsOverAMinuteOfBattleAndRisesOverTheNext) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    Enter(record);
    const Ref<Node> sun = field()->node()->Root()->FindBelow("Sun");
    ASSERT_TRUE(sun);
    const Ref<Light> light = sun->Get<Light>();
    ASSERT_TRUE(light);
    const auto pitched = [&](float x) { return Angle(sun->localRotation(), Quaternion::FromAngles(x, 0, 0)) < 1; };
    // The frames so far have begun the day; the light tells how far.
    const float elapsed = (1 - light->color.r) * 60;
    ASSERT_LT(elapsed, 3);

    // Half a minute on, the sun stands on the horizon in half light.
    field()->_Update(30);
    float r = (elapsed + 30) / 60;
    EXPECT_NEAR(light->color.r, 1 - r, 0.01f);
    EXPECT_TRUE(pitched(90 - 180 * r));

    // At the minute the night begins: the frame that ends the day still counts as its end, now on the night's way.
    field()->_Update(30 - elapsed);
    EXPECT_NEAR(light->color.r, 1, 0.01f);
    EXPECT_TRUE(pitched(90));

    // A quarter into the night the sun climbs from below and the light comes back.
    field()->_Update(15);
    r = 15.0f / 60;
    EXPECT_NEAR(light->color.r, r, 0.01f);
    EXPECT_TRUE(pitched(-90 + 180 * r));
}

} // namespace
} // namespace game::replay
