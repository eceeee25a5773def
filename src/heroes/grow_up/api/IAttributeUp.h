#pragma once

// The pop-ups of the grow-up screens that others open through the hero logic: "AttributeUpUI" shows attributes before
// and after a change, "RelationUI" a template's relation.

#include "base/Class.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/hero/api/HeroEnum.h"
#include "ui/windows/WindowData.h"

#include <string>

namespace game::grow_up {

constexpr const char* AttributeUpUIName = "AttributeUpUI";
constexpr const char* RelationUIName = "RelationUI";

/// The client string of an attribute's name in the growth pop-ups; 0 for one without a name there.
constexpr int GetHeroGrowValueTextID(battle::ProType type) {
    switch (type) {
    case battle::ProType::Attack:
        return 456;
    case battle::ProType::HP_Max:
        return 457;
    case battle::ProType::Attack_Assist:
        return 458;
    case battle::ProType::HP_Assist:
        return 459;
    default:
        return 0;
    }
}

class IAttributeUpUI {
public:
    virtual ~IAttributeUpUI() = default;

    virtual void SetData(const battle::PropertySet& newPro, const battle::PropertySet& oldPro,
                         hero::AttributeUpShowType showType, hero::AttributeUpShowTitleType titleType,
                         const std::string& titlePath) = 0;
};

/// The template whose relation "RelationUI" shows.
class RelationUIWindowData final : public WindowData {
public:
    static void Describe(Class<RelationUIWindowData>& c) {
        c.Base<WindowData>();
        c.Field<&RelationUIWindowData::heroID>();
    }

    int heroID = 0;
};

} // namespace game::grow_up
