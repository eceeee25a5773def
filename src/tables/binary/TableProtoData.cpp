/*
 * Describes the two table containers field by field, and gives the model a number for each type
 * that they and their rows need. SerializeData() fills a TableProtoInfoData for each table, and
 * DecodeRecord() reads it back.
 */
#include "tables/binary/TableProtoData.h"

#include "base/Class.h"
#include "records/codec/PublicSerializer.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/rewards/reward_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/rows/texts/TalkMessages.h"

namespace game {

void TableProtoData::Describe(Class<TableProtoData>& c) {
    c.Field<&TableProtoData::allData>(1);
}

void TableProtoInfoData::Describe(Class<TableProtoInfoData>& c) {
    c.Field<&TableProtoInfoData::name>(1);
    c.Field<&TableProtoInfoData::list>(2);
}

// The entries run in ascending order with gaps, and no number appears twice; a new entry needs a
// free one. Containers are entries of their own beside their elements: Rows has 518 and TableItem
// 519. The row headers above are included for the classes named here.
void RegisterTableRecords(PublicSerializer& model) {
    using Rows = List<Ref<TableItem>>;

    model.Add<StringSimple_TableItem>(83);
    model.Add<monster_ITEM>(84);
    model.Add<npcgroup_ITEM>(85);
    model.Add<stage_ITEM>(86);
    model.Add<droptemple_ITEM>(87);
    model.Add<reward_ITEM>(88);
    model.Add<talkMsg_ITEM>(89);
    model.Add<talkMsg_s_ITEM>(90);
    model.Add<DropTemplateItem>(425);
    model.Add<TableProtoInfoData>(516);
    model.Add<TableProtoData>(517);
    model.Add<Rows>(518);
    model.Add<TableItem>(519);
    model.Add<NpcIDData>(540);
    model.Add<StageNpcGroup>(541);
    model.Add<RewardTemplate>(546);
    model.Add<List<Ref<DropTemplateItem>>>(844);
    model.Add<Dict<std::string, Rows>>(902);
    model.Add<List<Ref<NpcIDData>>>(911);
    model.Add<List<Ref<StageNpcGroup>>>(912);
    model.Add<List<Ref<RewardTemplate>>>(918);
    model.Add<std::pair<NullableString, Rows>>(974);
}

} // namespace game
