#pragma once

#include "framework/types/GameTypes.h"

namespace game {

/// The program's registration calls.
class IBuilder {
public:
    virtual ~IBuilder() = default;

    /// Registers the classes, and adds a creator for any that its class table cannot make.
    virtual void InitInstance(Dict<const ClassInfo*, GameTypes::Creator>& creators) = 0;
    /// Registers the remote interfaces.
    virtual void InitNetInterface() = 0;
};

/// Runs the registration calls at start-up, before any plugin is made.
class Builder : public Singleton<Builder> {
public:
    /// A missing or failing factory is logged, and start-up goes on with what was registered until then.
    void AutoInit(const Ref<IBuilder>& factory);

private:
    static void Load(const Ref<IBuilder>& factory);
};

} // namespace game
