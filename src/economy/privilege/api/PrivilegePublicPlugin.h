#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::privilege {

/// A row of the "privilege" table.
class IPrivilegeTemplate {
public:
    virtual ~IPrivilegeTemplate() = default;
    /// In seconds.
    virtual int Duration() const = 0;
};

class PrivilegePublicPlugin : public Singleton<PrivilegePublicPlugin, FeaturePlugin> {
public:
    static void RequestPlugin(PluginRequests& requests);

    /// Null for an unknown privilege.
    static Ref<IPrivilegeTemplate> GetPrivilegeTemplate(int id);

    Task<> ReadyResources() override;
};

} // namespace game::privilege
