#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"

namespace game {

/// The catalogue of the registered classes, and the way to make an object of a class that is known only at run time.
class GameTypes : public Singleton<GameTypes> {
public:
    using Creator = std::function<Ref<Object>()>;
    using Types = List<const ClassInfo*>;

    /// Lists the classes registered so far. It can be repeated, and leaves the creators alone.
    void Create();

    /// In the order of registration.
    const Types& allTypes() const { return types; }
    /// Those that derive from Object.
    Types allClassTypes() const;
    /// The interfaces that those classes list.
    Types allInterfaceTypes() const;

    /// By the creator registered for the class, or else by its class table, which throws when it has none. A failure
    /// reaches the caller unlogged.
    Ref<Object> DynamicInstance(const ClassInfo& type) const;
    /// Replaces an earlier creator.
    void RegDynamicCreator(const ClassInfo& type, Creator creator) { creators.Set(&type, std::move(creator)); }

private:
    Types types;
    Dict<const ClassInfo*, Creator> creators;
};

} // namespace game
