#pragma once

#include "framework/types/Builder.h"

namespace game::app {

/// The program's registration object: one creator for each class that may be made by type, and nothing else. It holds
/// no state; start-up hands one to the framework's Builder::AutoInit.
class Builder final : public Object, public IBuilder {
public:
    static Ref<Builder> Create() { return New<Builder>(); }

private:
    /// In a fixed order, so that a class listed twice stops at the same place every time.
    void InitInstance(Dict<const ClassInfo*, GameTypes::Creator>& creators) override;
    void InitNetInterface() override;
};

} // namespace game::app
