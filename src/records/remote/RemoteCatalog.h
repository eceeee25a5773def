#pragma once

// The declarations of remote interfaces, with the types of their signatures as run-time descriptions. The net layer
// builds its registry from this, and is the one that gives type ids and refuses bad method ids.

#include "base/Class.h"
#include "records/remote/Method.h"

namespace game {

struct RemoteMethodInfo {
    const MethodBase* method;
    std::span<const TypeInfo* const> parameters;
    /// Null when no value travels back.
    const TypeInfo* result;
    bool isAsync;
};

struct RemoteInterfaceInfo {
    const RemoteInterface* info;
    /// In the order in which they were added.
    std::vector<RemoteMethodInfo> methods;
};

class RemoteCatalog {
public:
    RemoteCatalog() = default;
    explicit RemoteCatalog(std::string name) : name(std::move(name)) {}

    /// Adds an interface with its `Methods`, and any further methods given. What is there already stays as it is.
    template <class Interface, class... More>
    void Add(const More&... more) {
        EntryOf(Interface::info);
        if constexpr (requires { typename Interface::Methods; })
            AddAll(typename Interface::Methods());
        (AddMethod(more), ...);
    }

    /// In the order in which they were added.
    const std::vector<RemoteInterfaceInfo>& interfaces() const { return entries; }

    /// Where the declarations come from, as the registry names them when loading fails outside any one interface.
    std::string name;

private:
    template <const auto&... Methods>
    void AddAll(MethodList<Methods...>) {
        (AddMethod(Methods), ...);
    }

    template <class Returned, class... Args>
    void AddMethod(const Method<Returned(Args...)>& method) {
        using Result = typename Method<Returned(Args...)>::Result;
        const TypeInfo* result = nullptr;
        if constexpr (!std::is_void_v<Result>)
            result = &TypeOf<Result>();
        Insert({&method, detail::typesOf<Args...>, result, method.isAsync});
    }

    RemoteInterfaceInfo& EntryOf(const RemoteInterface& info);
    void Insert(const RemoteMethodInfo& added);

    std::vector<RemoteInterfaceInfo> entries;
};

} // namespace game
