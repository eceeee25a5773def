#pragma once

#include "base/Guid.h"
#include "records/backpack/Enums.h"

namespace game::backpack {

/// An item as every feature sees it: one that the player holds, or one that is only shown.
class IItem {
public:
    virtual ~IItem() = default;

    virtual Guid I_UUID() const = 0;
    /// It may differ from that of the item's template.
    virtual BackPackEnum::ItemQualityEnum I_quality() const = 0;
    virtual int I_templateID() const = 0;
    virtual BackPackEnum::ItemType I_itemType() const = 0;
    virtual int I_count() const = 0;
};

} // namespace game::backpack
