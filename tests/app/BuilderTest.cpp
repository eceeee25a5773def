#include "app/Builder.h"
#include "battle/rules/tables/ShowRaidTables.h"
#include "economy/activity_stage/Tables.h"
#include "economy/backpack/Tables.h"
#include "economy/backpack/api/Windows.h"
#include "economy/shop/ui/ShopWindow.h"
#include "heroes/personality/GodGridClientPlugin.h"
#include "records/tower/BabelData.h"
#include "tests/shell/support/GameTest.h"

namespace game {
namespace {

using Creators = Dict<const ClassInfo*, GameTypes::Creator>;

constexpr int Registered = 1118;

TEST(BuilderTest, AMapThatHoldsACatalogueClassStopsTheRegistrationThere) {
    Creators creators;
    creators.Add(&ClassOf<tower::InitData>(), [] { return New<tower::InitData>(); });
    const Ref<IBuilder> factory = app::Builder::Create();
    EXPECT_THROW(factory->InitInstance(creators), Error);
    // The tower's records come after the activities and the arena.
    EXPECT_TRUE(creators.ContainsKey(&ClassOf<activity_stage::ActivityStageUnit>()));
    EXPECT_FALSE(creators.ContainsKey(&ClassOf<shop::ShopWindow>()));
}

class BuilderStartTest : public GameTest {};

TEST_F(BuilderStartTest, StartUpRegistersTheCatalogueAndMakesEachKindByType) {
    // The types loaded are the classes that the catalogue lists, those registered before the factory runs.
    const size_t listed = RegisteredClasses().size();
    StartClient();
    EXPECT_TRUE(log.Saw(Format("RegCreator:CreateInstance game::app::Builder  dynamicFuncs.Count:{0}", Registered)));
    EXPECT_TRUE(log.Saw(Format("load types:{0}", listed)));

    const ClassInfo* kinds[] = {
        &ClassOf<tower::InitData>(),                  // a record
        &ClassOf<backpack::item_ITEM>(),              // a table row
        &ClassOf<personality::GodGridPublicPlugin>(), // a plugin that nobody adds
        &ClassOf<backpack::BackPackWindowData>(),     // window data
        &ClassOf<shop::ShopWindow>(),                 // a window
        &ClassOf<battle::ShowRaidPosData>(),          // what a table's cell is read into
    };
    const Ref<GameTypes> types = GameTypes::singleton();
    for (const ClassInfo* type : kinds) {
        const Ref<Object> first = types->DynamicInstance(*type);
        const Object& made = *first;
        EXPECT_EQ(typeid(made), *type->type) << type->fullName;
        EXPECT_NE(first, types->DynamicInstance(*type)) << type->fullName;
    }
}

} // namespace
} // namespace game
