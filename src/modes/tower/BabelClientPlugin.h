#pragma once

#include "framework/Singleton.h"
#include "shell/plugins/FeaturePlugin.h"
#include "ui/windows/Window.h"

namespace game::tower {

class BabelClientPlugin final : public Singleton<BabelClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
    void Update(const FrameTimer& ft) override;
};

/// "Babel": the server makes the tower team before the window shows.
class BableMainWindow final : public Window {
protected:
    Task<> PrepareData() override;
};

} // namespace game::tower
