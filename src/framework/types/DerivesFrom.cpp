/*
 * Climbs the type records of the Itanium C++ ABI recursively until one equals the wanted base.
 */
#include "framework/types/DerivesFrom.h"

#include <algorithm>
#include <cxxabi.h>

namespace game {

bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base)
        return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return DerivesFrom(*single->__base_type, base);
    // Classes with several, virtual or non-public bases have this record. Access flags are not
    // read, so a private base counts too.
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        return std::any_of(bases, bases + multiple->__base_count,
                           [&](const auto& entry) { return DerivesFrom(*entry.__base_type, base); });
    }
    return false;
}

} // namespace game
