/*
 * Describes the holy mark records to the serializer and holds the code that changes marks and
 * cores. A mark is copied or cleared as a whole by Copy and Clear. A core reports changes through
 * InvokeChange, which Level calls when the value differs, so that tempPros is known to be out of
 * date. RegisterHolyMarkRecords adds the records, the result enum and the containers under their
 * type ids.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/holy_mark/Conditions.h"
#include "records/holy_mark/Enums.h"
#include "records/holy_mark/HolyMarkData.h"
#include "records/holy_mark/Results.h"

namespace game::holy_mark {

void SubAttrData::Describe(Class<SubAttrData>& c) {
    c.Field<&SubAttrData::subattr_id>(1);
    c.Field<&SubAttrData::subattr_color_id>(2);
}

void DBHolyMarkData::Describe(Class<DBHolyMarkData>& c) {
    c.Base<backpack::ItemData>();
    // Number 101 is also used below HeroSynBaseData; the two do not clash because subtype numbers
    // belong to their parent.
    c.Subtype<backpack::ItemData>(101);
    c.Field<&DBHolyMarkData::heroGuid>(1);
    c.Field<&DBHolyMarkData::prosList>(2);
    c.Field<&DBHolyMarkData::bLock>(3);
}

// UUID and heroGuid are taken over too, so afterwards both objects name the same mark and the same
// wearer. A null source gives back null even though this object still exists, so the result needs
// a test before use.
Ref<DBHolyMarkData> DBHolyMarkData::Copy(const Ref<DBHolyMarkData>& other) {
    if (!other) {
        Clear();
        return nullptr;
    }
    UUID = other->UUID;
    templateID = other->templateID;
    quality = other->quality;
    itemType = other->itemType;
    count = other->count;
    bLock = other->bLock;
    heroGuid = other->heroGuid;
    // Taken into a local before the Clear because other may be this very object: a mark with three
    // lines that is copied onto itself keeps all three.
    const List<Ref<SubAttrData>> lines = other->prosList;
    prosList.Clear();
    // The new list points to the same SubAttrData objects, so editing a line through one mark
    // shows in the other.
    for (const Ref<SubAttrData>& line : lines)
        prosList.Add(line);
    return this;
}

void DBHolyMarkData::Clear() {
    templateID = 0;
    count = 0;
    bLock = false;
    UUID = Guid{};
    heroGuid = Guid{};
    // Drops only this mark's references; lines shared with another mark through Copy stay there.
    prosList.Clear();
}

void HolyMarkData::Level(int value) {
    // Setting level 5 on a core at level 5 raises nothing. Code that changes exp or holyMarkSlots
    // writes plain fields, so it has to call InvokeChange itself if listeners should know.
    if (value == level)
        return;
    level = value;
    InvokeChange();
}

void HolyMarkData::InvokeChange() {
    // Set before the event, so a handler that looks at the flag already finds tempPros marked as
    // out of date.
    prosChange = true;
    HolyMarkDataChange.Raise(Ref<HolyMarkData>(this));
}

// Reading writes level directly and raises no event. A newly made core starts with prosChange
// true, so its tempPros counts as out of date after loading as well.
void HolyMarkData::Describe(Class<HolyMarkData>& c) {
    c.Field<&HolyMarkData::holyMarkSlots>(1);
    c.Field<&HolyMarkData::level>(2);
    c.Field<&HolyMarkData::exp>(3);
}

void HolyMarkDatas::Describe(Class<HolyMarkDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(203);
    c.Field<&HolyMarkDatas::luckyDic>(1);
    c.Field<&HolyMarkDatas::refineMarkData>(2);
    c.Field<&HolyMarkDatas::allHeroHolyMarkData>(3);
    c.Field<&HolyMarkDatas::isOpenRefineUI>(4);
    c.Field<&HolyMarkDatas::isOpenRefineUIOut>(5);
    c.Field<&HolyMarkDatas::refineMarkChargeDic>(6);
}

void HolyMarkDataResult::Describe(Class<HolyMarkDataResult>& c) {
    c.Field<&HolyMarkDataResult::isSuccess>(1);
    c.Field<&HolyMarkDataResult::holyMarkData>(2);
}

void MakeHolyMarkResult::Describe(Class<MakeHolyMarkResult>& c) {
    c.Field<&MakeHolyMarkResult::isSuccess>(1);
    c.Field<&MakeHolyMarkResult::holyMarkList>(2);
    c.Field<&MakeHolyMarkResult::lucky>(3);
}

void RefineHolyMarkResult::Describe(Class<RefineHolyMarkResult>& c) {
    c.Field<&RefineHolyMarkResult::result>(1);
    c.Field<&RefineHolyMarkResult::dBHolyMarkData>(2);
    c.Field<&RefineHolyMarkResult::refineCharge>(3);
}

void HolyCoreResult::Describe(Class<HolyCoreResult>& c) {
    c.Field<&HolyCoreResult::result>(1);
    c.Field<&HolyCoreResult::level>(2);
    c.Field<&HolyCoreResult::exp>(3);
}

void HeroHolyCoreLevelActionData::Describe(Class<HeroHolyCoreLevelActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(118);
    c.Field<&HeroHolyCoreLevelActionData::resID>(1);
}

void HolyCoreLevelHeroNumActionData::Describe(Class<HolyCoreLevelHeroNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(119);
    // This level is a comparison held in a ConditionValueFuncData, not a number as in
    // HeroLevelNumActionData's place in the hero conditions might suggest.
    c.Field<&HolyCoreLevelHeroNumActionData::level>(1);
}

void HolyMarkQualityNumActionData::Describe(Class<HolyMarkQualityNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(120);
    c.Field<&HolyMarkQualityNumActionData::quality>(1);
}

} // namespace game::holy_mark

void game::RegisterHolyMarkRecords(PublicSerializer& model) {
    using namespace holy_mark;

    model.Add<HolyMarkDatas>(121);
    model.Add<DBHolyMarkData>(158);
    model.Add<HeroHolyCoreLevelActionData>(196);
    model.Add<HolyCoreLevelHeroNumActionData>(197);
    model.Add<HolyMarkQualityNumActionData>(198);
    model.Add<HolyMarkData>(457);
    model.Add<HolyMarkDataResult>(458);
    model.Add<SubAttrData>(459);
    model.Add<MakeHolyMarkResult>(460);
    model.Add<RefineHolyMarkResult>(461);
    model.Add<HolyCoreResult>(462);

    model.Add<HolyMarkEnum::eHolyMarkResult>(690);

    // The dictionary of cores by hero has its entry type at 985, apart from the ids around it.
    model.Add<Dict<Guid, Ref<HolyMarkData>>>(864);
    model.Add<List<Ref<SubAttrData>>>(865);
    model.Add<List<Ref<DBHolyMarkData>>>(866);
    model.Add<std::pair<Guid, Ref<HolyMarkData>>>(985);
}
