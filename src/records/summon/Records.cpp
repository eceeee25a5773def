/*
 * Tells the serializer how the summon records are laid out and copies a ten-draw activity. Each
 * Describe ties members to field numbers, and a derived record also names its base and its subtype
 * number under that base. RegisterSummonRecords then gives the records, and the containers built
 * from them, type numbers in the shared model. Field, subtype and type numbers are three separate
 * series, so the same value may appear in more than one of them.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/summon/GetCardData.h"
#include "records/summon/GetCardTenActivity.h"

namespace game::summon {

void ChipData::Describe(Class<ChipData>& c) {
    c.Field<&ChipData::position>(1);
    c.Field<&ChipData::heroID>(2);
    c.Field<&ChipData::isGet>(3);
    c.Field<&ChipData::itemCount>(4);
    c.Field<&ChipData::rarity>(5);
    c.Field<&ChipData::from>(6);
}

void ChipDatas::Describe(Class<ChipDatas>& c) {
    c.Field<&ChipDatas::list>(1);
}

void GetCardDataItem::Describe(Class<GetCardDataItem>& c) {
    c.Field<&GetCardDataItem::id>(1);
    c.Field<&GetCardDataItem::tmpID>(2);
    c.Field<&GetCardDataItem::chipHeroIDs>(3);
    c.Field<&GetCardDataItem::orangeNoGetNum>(4);
    c.Field<&GetCardDataItem::chipHeroIDPools>(5);
    c.Field<&GetCardDataItem::chooseIndex>(6);
    c.Field<&GetCardDataItem::activityGuid>(7);
    c.Field<&GetCardDataItem::getCardNum>(8);
    c.Field<&GetCardDataItem::resetSecond>(9);
    c.Field<&GetCardDataItem::forceTenFlag>(10);
    c.Field<&GetCardDataItem::chooseIndexs>(11);
}

// Three numbers meet in this record: 202 marks it among the subtypes of PlayerLogicDataBase, 1 to
// 5 are its own fields, and 120 is its type number in RegisterSummonRecords.
void GetCardDatas::Describe(Class<GetCardDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(202);
    c.Field<&GetCardDatas::items>(1);
    c.Field<&GetCardDatas::GetCardNum>(2);
    c.Field<&GetCardDatas::dayLeftNum>(3);
    c.Field<&GetCardDatas::orangeNoGetNum>(4);
    c.Field<&GetCardDatas::versions>(5);
}

// GetCardTenRoundUnitDB uses the same four members with the same numbers, so a member added to one
// form needs its counterpart in the other to keep them matching.
void GetCardTenRoundUnit::Describe(Class<GetCardTenRoundUnit>& c) {
    c.Field<&GetCardTenRoundUnit::roundIndex>(1);
    c.Field<&GetCardTenRoundUnit::cutOff>(2);
    c.Field<&GetCardTenRoundUnit::rewardID>(3);
    c.Field<&GetCardTenRoundUnit::isShowInMain>(4);
}

void GetCardTenActivity::Describe(Class<GetCardTenActivity>& c) {
    c.Base<activity::BaseActivity>();
    // DBGetCardTen also has subtype number 104, but under DBActivity. A subtype number has to be
    // unique only among the subtypes of one base.
    c.Subtype<activity::BaseActivity>(104);
    c.Field<&GetCardTenActivity::showAsForever>(1);
    c.Field<&GetCardTenActivity::templateID>(2);
    c.Field<&GetCardTenActivity::roundCount>(3);
    c.Field<&GetCardTenActivity::roundUnitList>(4);
    c.Field<&GetCardTenActivity::titleImage>(5);
}

// Copies the shared part through the base first, then the ten-draw members one by one. A member
// added to the class has to be added here as well, or a clone keeps its old value.
void GetCardTenActivity::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    const auto* ten = dynamic_cast<const GetCardTenActivity*>(&source);
    // The cast gives null for any other kind of activity. The base part is copied by then, and the
    // ten-draw members stay as they were.
    if (!ten)
        return;
    showAsForever = ten->showAsForever;
    roundCount = ten->roundCount;
    templateID = ten->templateID;
    titleImage = ten->titleImage;
    // Without this, cloning into an activity that already has rounds would append to them.
    roundUnitList.Clear();
    for (const Ref<GetCardTenRoundUnit>& unit : ten->roundUnitList) {
        // Null entries are dropped, so the copy can be shorter than the source: a list of unit,
        // null, unit gives two rounds. roundCount is copied as it stands and is not adjusted to
        // the list.
        if (!unit)
            continue;
        // A Ref shares its object, so adding the source's own unit would let a later change to one
        // activity show up in the other.
        const Ref<GetCardTenRoundUnit> copy = New<GetCardTenRoundUnit>();
        copy->roundIndex = unit->roundIndex;
        copy->isShowInMain = unit->isShowInMain;
        copy->rewardID = unit->rewardID;
        copy->cutOff = unit->cutOff;
        roundUnitList.Add(copy);
    }
}

void GetCardTenRoundUnitDB::Describe(Class<GetCardTenRoundUnitDB>& c) {
    c.Field<&GetCardTenRoundUnitDB::roundIndex>(1);
    c.Field<&GetCardTenRoundUnitDB::cutOff>(2);
    c.Field<&GetCardTenRoundUnitDB::rewardID>(3);
    c.Field<&GetCardTenRoundUnitDB::isShowInMain>(4);
}

void DBGetCardTen::Describe(Class<DBGetCardTen>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(104);
    c.Field<&DBGetCardTen::showAsForever>(1);
    c.Field<&DBGetCardTen::templateID>(2);
    c.Field<&DBGetCardTen::roundCount>(3);
    c.Field<&DBGetCardTen::roundUnitList>(4);
    c.Field<&DBGetCardTen::titleImage>(5);
}

} // namespace game::summon

// Adds the summon types to the model that the other features fill too, so a type number used here
// must not be taken by another feature.
void game::RegisterSummonRecords(PublicSerializer& model) {
    using namespace summon;

    model.Add<GetCardTenActivity>(111);
    model.Add<GetCardDatas>(120);
    model.Add<DBGetCardTen>(172);
    model.Add<GetCardTenRoundUnitDB>(437);
    model.Add<GetCardTenRoundUnit>(438);
    model.Add<GetCardDataItem>(439);
    model.Add<ChipData>(440);
    model.Add<ChipDatas>(441);

    // Containers take type numbers of their own, from the same series as the records. The
    // dictionary of draws is listed along with the pair that forms its entries, as 851 and 984.
    model.Add<List<Ref<GetCardTenRoundUnit>>>(850);
    model.Add<Dict<Guid, Ref<GetCardDataItem>>>(851);
    model.Add<List<Ref<ChipData>>>(852);
    model.Add<List<Ref<ChipDatas>>>(853);
    model.Add<std::pair<Guid, Ref<GetCardDataItem>>>(984);
}
