/*
 * Fills the class catalogue, then has the factory supply creators and prepare remote calls; the
 * catalogue is created first, even when there is no factory.
 */
#include "framework/types/Builder.h"

#include "framework/log/MyLog.h"

namespace game {

void Builder::AutoInit(const Ref<IBuilder>& factory) {
    GameTypes::singleton()->Create();
    if (!factory) {
        MyLog::LogWarning("not find build Game.Builder");
        return;
    }
    Load(factory);
    MyLog::Log("load types:{0}", GameTypes::singleton()->allTypes().Count());
}

void Builder::Load(const Ref<IBuilder>& factory) {
    Dict<const ClassInfo*, GameTypes::Creator> creators;
    try {
        // A throw here skips the registration loop and InitNetInterface alike, whereas a throw
        // from InitNetInterface leaves the creators registered.
        factory->InitInstance(creators);
        for (const auto& [type, creator] : creators)
            GameTypes::singleton()->RegDynamicCreator(*type, creator);
        factory->InitNetInterface();
        const IBuilder& instance = *factory;
        MyLog::Log("RegCreator:CreateInstance {0}  dynamicFuncs.Count:{1}", FullTypeName(typeid(instance)),
                   creators.Count());
    } catch (const std::exception& error) {
        MyLog::LogError("{0}.{1}: error:{2}", "Builder", "Load", error);
    }
}

} // namespace game
