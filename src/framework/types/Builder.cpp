#include "framework/types/Builder.h"

#include "framework/log/MyLog.h"

namespace game {

void Builder::AutoInit(const Ref<IBuilder>& factory) {
    if (factory)
        Load(factory);
    else
        MyLog::LogWarning("not find build Game.Builder");
    GameTypes::singleton()->Create();
    if (factory)
        MyLog::Log("load types:{0}", GameTypes::singleton()->allTypes().Count());
}

void Builder::Load(const Ref<IBuilder>& factory) {
    try {
        Dict<const ClassInfo*, GameTypes::Creator> creators;
        factory->InitInstance(creators);
        for (const auto& [type, creator] : creators)
            GameTypes::singleton()->RegDynamicCreator(*type, creator);
        factory->InitNetInterface();
        MyLog::Log("RegCreator:CreateInstance {0}  dynamicFuncs.Count:{1}", factory, creators.Count());
    } catch (const std::exception& error) {
        MyLog::LogError("{0}.{1}: error:{2}", "Builder", "Load", error);
    }
}

} // namespace game
