#include "framework/types/GameTypes.h"

#include "base/ClassInfo.h"
#include "base/Set.h"
#include "framework/types/DerivesFrom.h"

namespace game {

void GameTypes::Create() {
    types.Clear();
    for (const ClassInfo* type : RegisteredClasses())
        types.Add(type);
}

GameTypes::Types GameTypes::allClassTypes() const {
    return types.FindAll([](const ClassInfo* type) { return DerivesFrom(*type->type, typeid(Object)); });
}

GameTypes::Types GameTypes::allInterfaceTypes() const {
    Set<const ClassInfo*> interfaces;
    for (const ClassInfo* type : types)
        for (const ClassInfo* listed : type->interfaces)
            interfaces.Add(listed);
    return interfaces.ToList();
}

Ref<Object> GameTypes::DynamicInstance(const ClassInfo& type) const {
    // Without code made at run time, a class with no creator falls back to its class table; what that throws is the
    // caller's to report.
    const Creator* creator = creators.Find(&type);
    return creator ? (*creator)() : type.Create();
}

} // namespace game
