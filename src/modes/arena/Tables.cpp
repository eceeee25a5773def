#include "modes/arena/Tables.h"

#include "base/Format.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::arena {
namespace {

template <class Row>
void AddUnique(std::map<int, Ref<Row>>& index, int key, const Ref<Row>& row) {
    if (!index.emplace(key, row).second)
        Throw(ErrorKind::DuplicateKey, Format("An item with the same key has already been added. Key: {0}", key));
}

} // namespace

void Arenarobot_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rank, "rank");
    c.FieldTitle(zhanli_Mini, "zhanli_Mini");
    c.FieldTitle(zhanli_Maxi, "zhanli_Maxi");
    c.FieldTitle(zhenrong, "zhenrong");
    c.FieldTitle(level, "level");
}

void Arenarobot_ITEM::CheckImp(AssertContont& check) {
    check.True(
        zhanli_Maxi >= zhanli_Mini,
        Format("ArenaRobot Table: minValue is greater than ,maxValue ;max:{0},min:{1}", zhanli_Maxi, zhanli_Mini));
}

void ranking_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Mini, "Mini");
    c.FieldTitle(rewardID, "rewardID");
    c.FieldTitle(like_goldnum, "like_goldnum");
    c.FieldTitle(popularity_rewardID, "popularity_rewardID");
}

void ArenarobotTable::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    Arenarobots.clear();
    for (const Ref<Arenarobot_ITEM>& row : items())
        AddUnique(Arenarobots, row->rank, row);
}

void ArenarobotTable::CheckImp(AssertContont& check) {
    check.True(!Arenarobots.empty(), "row count can't zero");
}

void RankingTable::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    ArenaRankingsRewards.clear();
    for (const Ref<ranking_ITEM>& row : items())
        AddUnique(ArenaRankingsRewards, row->Mini, row);
}

void RankingTable::CheckImp(AssertContont& check) {
    check.True(!ArenaRankingsRewards.empty(), "row count can't zero");
}

Ref<ranking_ITEM> RankingTable::FindRewardByPlace(int place) const {
    return FindBandByPlace(ArenaRankingsRewards, place);
}

} // namespace game::arena
