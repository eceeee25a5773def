#include "records/personality/Remote.h"
#include "shell/player/Player.h"
#include "standin/personality/PersonalityAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::personality {
namespace {

// The grid asks only for what the rules allow, so the request goes to the stand-in directly. A refused one is
// answered no and puts nothing in the slot; nothing that the player counts moves either way.

using standin::PersonalityAnswers;

constexpr int Valiant = PersonalityAnswers::Worn;      // quality 1, in Isolt's slot 1
constexpr int Steadfast = PersonalityAnswers::Free;    // quality 1
constexpr int Radiant = PersonalityAnswers::Unlocking; // quality 2, still locked
constexpr int Isolt = PersonalityAnswers::Wearer;      // quality 5: slots 1 to 3, the third for quality 2 only
constexpr int Brann = 1001;                            // quality 3: slot 1
constexpr int NotOwned = 9999;

struct Equipping {
    const char* name;
    int hero, pos, id;
    bool granted = false;
};

class PersonalityEquipAnswersTest : public GameTest, public testing::WithParamInterface<Equipping> {};

TEST_P(PersonalityEquipAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Equipping& c = GetParam();
    const Ref<GodGridPublicDatas> db = server.Get<PersonalityAnswers>()->db;
    EnterGame();
    Ledger ledger(*this);
    const int before = db->heroEquipedPersonaltyDic.GetOrAdd(c.hero).Get(c.pos);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(IGodGridServer::EquipPersonality, c.hero, c.pos, c.id)), c.granted);
    EXPECT_EQ(db->heroEquipedPersonaltyDic.GetOrAdd(c.hero).Get(c.pos), c.granted ? c.id : before);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Requests, PersonalityEquipAnswersTest,
                         testing::Values(Equipping{"ForAHeroNotOwned", NotOwned, 1, Steadfast},
                                         Equipping{"InASlotTheHerosQualityKeepsShut", Brann, 2, Steadfast},
                                         Equipping{"InASlotBeyondTheLast", Isolt, 4, Steadfast},
                                         Equipping{"OfAQualityTheSlotRefuses", Isolt, 3, Steadfast},
                                         Equipping{"WhereItIsAlready", Isolt, 1, Valiant},
                                         Equipping{"StillLocked", Isolt, 2, Radiant},
                                         Equipping{"Granted", Isolt, 2, Steadfast, true}),
                         [](const testing::TestParamInfo<Equipping>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::personality
