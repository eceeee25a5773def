#pragma once

#include "framework/types/GameTypes.h"

namespace game {

/// The program's registration calls.
class IBuilder {
public:
    virtual ~IBuilder() = default;

    /// Adds one creator for each class that may be made by type. It only adds: a class that is there already throws,
    /// and what was added before it stays in the map.
    virtual void InitInstance(Dict<const ClassInfo*, GameTypes::Creator>& creators) = 0;
    /// Installs what remote calls need before the net type ids load.
    virtual void InitNetInterface() = 0;
};

/// Runs the registration object once at start-up, after the framework root is made and before the record model is
/// filled or any plugin is made, and hands its creators to GameTypes.
class Builder : public Singleton<Builder> {
public:
    /// Null stands for a program without a registration object. A missing or failing factory is logged, and start-up
    /// goes on with what was registered until then. Logs how many classes the catalogue lists.
    void AutoInit(const Ref<IBuilder>& factory);

private:
    /// The creators reach GameTypes only once InitInstance has finished.
    static void Load(const Ref<IBuilder>& factory);
};

} // namespace game
