#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::mail {

/// Loads the two mail tables, which the client carries but does not read: every mail comes whole from the server.
class MailPublicPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
};

class MailClientPlugin final : public Singleton<MailClientPlugin, FeaturePlugin> {
public:
    static void RequestPlugin(PluginRequests& requests);
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::mail
