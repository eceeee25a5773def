#pragma once

#include "base/Class.h"
#include "base/List.h"
#include "framework/Singleton.h"

namespace game {

/// Calls a method of a native plugin by name. A port to iOS supplies it.
class ISimpleSdkCaller {
public:
    virtual ~ISimpleSdkCaller() = default;
    virtual Value CallPlugin(const std::string& pluginName, const std::string& methodName,
                             const List<Value>& parameters) = 0;
};

class SimpleSdkCallerMgr final : public Singleton<SimpleSdkCallerMgr> {
public:
    static Ref<SimpleSdkCallerMgr> ChackOrCreate() { return singleton() ? singleton() : New<SimpleSdkCallerMgr>(); }

    /// Throws while there is no sender.
    template <class T = Value>
    T CallPlugin(const std::string& pluginName, const std::string& methodName, const List<Value>& parameters = {}) {
        return sender->CallPlugin(pluginName, methodName, parameters).Get<T>();
    }

    Ref<ISimpleSdkCaller> sender;
};

} // namespace game
