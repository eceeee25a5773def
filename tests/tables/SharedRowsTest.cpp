// The small shared tables that features look things up in: channels, top-ups, species, conditions and windows.

#include "framework/calendar/RefreshRules.h"
#include "tables/rows/battle/Formations.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/SkillRules.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/platform/Accountwhitelist_Table.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/rows/platform/Platform_Table.h"
#include "tables/rows/platform/Recharge_Table.h"
#include "tables/rows/stages/conflict_Table.h"
#include "tables/rows/texts/LanguageRes_table.h"
#include "tables/rows/ui/uiConfig_table.h"
#include "tests/tables/TableTest.h"

namespace game {
namespace {

using SharedRows = TableTest;

TEST_F(SharedRows, ChannelsAndTheirBehaviours) {
    const auto platforms =
        Read<Platform_Table>({"id,debug,update_url,language_path,plat_name,verify_url,plat_type,"
                              "auto_create,commodity_type,logic,strategy,fansUrl,isOtherShopPay,"
                              "featureId,zone",
                              "1,0,,,,,2,1,0,,,,1,0,0", "2,0,,,,,7,0,0,3,,,0,0,0", "3,0,,,,,2,0,0,3#4,,,2,0,0"});
    EXPECT_EQ(platforms->GetTypeEnumById(1), PlatformType::Tolvane);
    EXPECT_EQ(platforms->GetTypeEnumById(2), PlatformType::None) << "a type that the enumeration lacks";
    EXPECT_EQ(platforms->GetTypeEnumById(9), PlatformType::None);
    EXPECT_EQ(platforms->GetTypeById(9), -1);
    EXPECT_THAT(platforms->GetIdeByType(PlatformType::Tolvane), ElementsAre(1, 3));
    EXPECT_TRUE(platforms->GetIdeByType(PlatformType::Sorvel).IsEmpty());
    EXPECT_TRUE(platforms->IsAuotCreatePlayer(1));
    EXPECT_FALSE(platforms->IsAuotCreatePlayer(2) || platforms->IsAuotCreatePlayer(9));
    EXPECT_TRUE(platforms->GetItemByID(1)->IsOtherShopPay());
    EXPECT_FALSE(platforms->GetItemByID(3)->IsOtherShopPay()) << "only 1 pays elsewhere";

    const auto behaviours = Read<Platform_Logic_Table>({"id,logic,param", "3,2,0", "4,9,x"});
    const Ref<PlatformLogic> card = behaviours->GetLoigcById(3);
    EXPECT_EQ(card->logicType, PlatformLogicEnum::GetCard);
    EXPECT_EQ(card->logicParam, "0");
    EXPECT_NE(behaviours->GetLoigcById(3), card) << "every look-up makes a new entry";
    EXPECT_EQ(behaviours->GetLoigcById(4)->logicType, PlatformLogicEnum::None);
    EXPECT_FALSE(behaviours->GetLoigcById(5));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Platform_Logic_Table-GetLoigcById: item with id 5 is null"));
}

TEST_F(SharedRows, TopUpsAndAccountsThatTheClientDoesNotLoad) {
    const auto products =
        Read<Recharge_Table>({"id,price,value,kqdvalue,type,first_double,recommend,path,iosid",
                              "1,6,60,60,0,0,0,,small", "2,30,300,300,0,0,0,,big", "3,6,70,60,0,0,0,,small"});
    EXPECT_EQ(products->GetItemByIosId("small")->id, 3);
    EXPECT_EQ(products->GetItemByIosId("big")->id, 2);
    EXPECT_EQ(products->GetItemByValue(60)->id, 3);
    EXPECT_FALSE(products->GetItemByIosId("none") || products->GetItemByValue(1));

    const auto accounts = Read<Accountwhitelist_Table>({"id,account", "1,ann", "2,bob", "3,ann"});
    EXPECT_THAT(accounts->accDic, ElementsAre("ann", "bob"));
}

TEST_F(SharedRows, ARefreshRowIsPeriodicYearlyMonthlyOrNothing) {
    const auto row = [](int y, int m, int d, int h, int cycle) {
        Refresh_TableItem item;
        item.year = y, item.month = m, item.day = d, item.hour = h, item.loop_time = cycle;
        return item;
    };
    const auto count = [](const Ref<ITimeItem>& schedule, const char* last, const char* now) {
        return schedule->GetCycleCount(TimeInfo(DateTime::Parse(now)), TimeInfo(DateTime::Parse(last)));
    };
    const struct {
        Refresh_TableItem row;
        const char* last;
        const char* now;
        int64_t count;
    } cases[] = {
        {row(0, -1, 1, 5, 0), "2024-04-01 04:59:59", "2024-04-01 05:00", 1},
        {row(0, -1, 1, 5, 0), "2024-04-01 05:00", "2024-06-01 04:00", 1},
        {row(0, 3, 8, 0, 0), "2024-03-07 23:59:59", "2024-03-08", 1},
        {row(0, 3, 8, 0, 0), "2024-04-07 23:59:59", "2025-03-07 23:59", 0},
        {row(2019, 1, 1, 0, 3600), "2024-05-05 00:59:59", "2024-05-05 03:00", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(count(ScheduleOf(c.row), c.last, c.now), c.count)
            << c.row.year << " " << c.row.month << " " << c.last;
    EXPECT_FALSE(ScheduleOf(row(2019, 1, 1, 0, 0))) << "a periodic row without a period";
    EXPECT_FALSE(ScheduleOf(row(0, -1, -1, 0, 0)));
    EXPECT_ERROR(ScheduleOf(row(0, 13, 1, 0, 0)), Date);
}

TEST_F(SharedRows, SpeciesConflictsAndConditionParameters) {
    const auto conflicts = Read<conflict_Table>({"id,conflict", "1,3#4", "2,", "5,x#6"});
    EXPECT_THAT(conflicts->GetItemByID(1)->allConflicts, testing::UnorderedElementsAre(3, 4));
    EXPECT_THAT(conflicts->GetItemByID(2)->allConflicts, ElementsAre(0)) << "an empty cell is the species 0";
    EXPECT_THAT(conflicts->GetItemByID(5)->allConflicts, testing::UnorderedElementsAre(0, 6));
    const List<int>& species = conflicts->allSpecies();
    EXPECT_THAT(species, ElementsAre(1, 2, 5));
    EXPECT_EQ(&conflicts->allSpecies(), &species);

    const auto conditions = Read<Table<ConditionItem>>({"id,cType,andOr,P1,P2,P3,P4,P5,P6", "1,3,1,5,0,-1,7,0,2"});
    EXPECT_THAT(conditions->GetItemByID(1)->ps, ElementsAre(5, 7, 2));
}

TEST_F(SharedRows, AGameplayGroupIsCheckedOnlyForTheServer) {
    const auto formations = New<monster_formation_Table>();
    const auto groups = Read<gameplay_group_Table>({"id,scene,mix,formation", "1,1#2,0,404"});
    EXPECT_THAT(groups->GetItemByID(1)->scenes, ElementsAre(1, 2));
    const auto checks = New<TrustingChecks>();
    groups->Check(*checks);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    checks->SetInitType(TableInitType::Server);
    groups->Check(*checks);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("表配置错误:页签gameplay_group id 1中的 formation id404 not found!"));
}

TEST_F(SharedRows, WindowsSoundsAndLocalisedResources) {
    const auto windows =
        Read<uiConfig_table>({"id,name,bgMusic,bgUrl,closeUICheckMemory", "1,BagUI,3,,0", "2,BagUI,4,,1"});
    EXPECT_EQ(windows->GetItemByUIName("BagUI")->id, 2) << "the later row of a name";
    EXPECT_TRUE(windows->GetItemByUIName("BagUI")->closeUICheckMemory);
    EXPECT_FALSE(windows->GetItemByUIName("bagui"));

    const auto sounds = Read<SoundAudioItemTable>({"id,model,soundId,playmode", "1,2,10,0", "2,2,11,0"});
    EXPECT_EQ(sounds->GetSoundAudio(SoundAudioModelEnum::Button)->soundId, 10) << "the first row of a kind";
    EXPECT_FALSE(sounds->GetSoundAudio(SoundAudioModelEnum::GetItem));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot find GetSoundAudio by model GetItem")));

    const auto resources = Read<LanguageRes_table>({"id,zh_ch,zh_url", "1,UI/zh_ch/logo.png,UI/en/logo.png"});
    EXPECT_EQ(resources->GetLanguageRes("UI/zh_ch/logo.png"), "UI/en/logo.png");
    EXPECT_EQ(resources->GetLanguageRes("UI/ZH_CH/logo.png"), "");
}

} // namespace
} // namespace game
