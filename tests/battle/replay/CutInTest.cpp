#include "battle/stage/effects/EffectManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"

namespace game::replay {
namespace {

class CutInTest : public ReplayTest {
protected:
    void SetUp() override {
        const auto record = Record(FightResult::Victory);
        record->roles.Add(Fighter(1, 1, Brann));
        record->roles.Add(Fighter(2, 1, Isolt));
        record->roles.Add(Fighter(1, 2, Wren));
        Enter(record);
        StepUntil([] { return !rounds()->isWater(); }); // the opening hides everybody for a while
        Step();
    }

    static Ref<Node> Painting() { return field()->root()->FindBelow("Painting"); }
};

TEST_F(CutInTest, AnUltimatesCutInHoldsTheFieldWithTheOthersShrunkAndGoesOnWhenTheCloseUpEnds) {
    int over = 0;
    const float length = At(1)->motion().ActionLength("ult_ready");
    ASSERT_GT(length, 0);
    field()->ShowTexie("Brann", At(1), [&] { ++over; });
    ASSERT_TRUE(Painting());
    const Ref<MeshRenderer> painting = Painting()->Get<MeshRenderer>();
    EXPECT_TRUE(painting->material()->GetTexture(Material::MainTexture));
    EXPECT_EQ(stage::EffectManager::singleton()->effectRoot->position().y, 10000);

    Step(2);
    EXPECT_FALSE(field()->doing());
    EXPECT_EQ(At(2)->motion().scale, 0.001f);
    EXPECT_EQ(At(10)->motion().scale, 0.001f);
    EXPECT_EQ(At(1)->motion().scale, 1);
    EXPECT_EQ(over, 0);
    SaveShot("UltimateCutIn");

    StepSeconds(length + 0.1);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(field()->doing());
    EXPECT_EQ(At(2)->motion().scale, 1);
    EXPECT_EQ(stage::EffectManager::singleton()->effectRoot->position().y, 0);
    Step();
    EXPECT_FALSE(Painting());
    StepSeconds(1);
    EXPECT_EQ(over, 1);
}

} // namespace
} // namespace game::replay
