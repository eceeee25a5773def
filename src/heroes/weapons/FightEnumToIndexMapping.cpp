/*
 * Turns an attribute type into its place in one of three lists of Values, scanning from the front,
 * so the first match wins.
 */
#include "heroes/weapons/FightEnumToIndexMapping.h"

#include "heroes/weapons/Values.h"

#include <span>

namespace game::weapon {
namespace {

int IndexIn(std::span<const ProType> types, ProType type) {
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == type)
            return static_cast<int>(i);
    return -1;
}

} // namespace

int FightEnumToIndexMapping::GetIndexByFightProType(ProType type) {
    return IndexIn(Values::Get().attrTypes, type);
}

// Card_Base_Hp gives 1 here, but -1 from GetIndexByFightProType.
int FightEnumToIndexMapping::GetIndexByeExcelFightProType(ProType type) {
    return IndexIn(Values::Get().excelAttrTypes, type);
}

int FightEnumToIndexMapping::GetIndexBySpecialAttrType(ProType type) {
    return IndexIn(Values::Get().specialAttrTypes, type);
}

} // namespace game::weapon
