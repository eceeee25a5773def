#include "records/profile/Remote.h"
#include "shell/player/Player.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::game_wrapper {
namespace {

// The model's choice offers only the heroes that the rules allow, so the request goes to the stand-in directly: a
// refused hero is answered with the reason and the model stays.

struct Model {
    const char* name;
    int hero;
    ModelCheckError answer;
};

class PlayerModelAnswersTest : public GameTest, public testing::WithParamInterface<Model> {};

TEST_P(PlayerModelAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Model& c = GetParam();
    EnterGame();
    const int before = server.player->baseInfo->display_id;
    Ledger ledger(*this);
    const Ref<ModelChangeResult> result =
        Await<Ref<ModelChangeResult>>(Player::Me()->SendR(profile::IGameWrapperServer::ChangePlayerModel, c.hero));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, c.answer);
    const int shown = c.answer == ModelCheckError::Successful ? c.hero : before;
    EXPECT_EQ(server.player->baseInfo->display_id, shown);
    EXPECT_EQ(Player::Me()->baseInfo()->display_id, shown);
    ledger.ExpectChanged();
}

// 1003 may always be shown; 1004 is owned at level 12 of quality 3 (10 asked), 1005 at level 1 of quality 4 (20).
INSTANTIATE_TEST_SUITE_P(Requests, PlayerModelAnswersTest,
                         testing::Values(Model{"AHeroNotOwned", 1010, ModelCheckError::NoSuchHero},
                                         Model{"BelowItsQualitysLevel", 1005, ModelCheckError::ConditionNotEnough},
                                         Model{"AlwaysAllowed", 1003, ModelCheckError::Successful},
                                         Model{"OwnedAtItsLevel", 1004, ModelCheckError::Successful}),
                         [](const testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::game_wrapper
