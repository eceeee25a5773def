#include "framework/types/GameTypes.h"

#include "base/ClassInfo.h"
#include "base/Set.h"
#include "framework/log/MyLog.h"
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
    try {
        const Creator* creator = creators.Find(&type);
        return creator ? (*creator)() : type.Create();
    } catch (const std::exception& error) {
        MyLog::LogError("DynamicInstance {0} error:{1}", type, error.what());
        throw;
    }
}

} // namespace game
