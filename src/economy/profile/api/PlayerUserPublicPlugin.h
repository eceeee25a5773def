#pragma once

#include "economy/profile/api/Enums.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::backpack {
class IITemSTemplate;
class IITemTemplate;
} // namespace game::backpack

namespace game::profile {

class IPlayerSettingTemplate {
public:
    virtual ~IPlayerSettingTemplate() = default;
    /// The text id of the switch's label.
    virtual int I_name() const = 0;
};

class IRiskerTemplate {
public:
    virtual ~IRiskerTemplate() = default;
    /// The text id of the rank's name.
    virtual int I_name() const = 0;
};

/// The rows that need no player. Each lookup gives null for a row that is missing.
class PlayerUserPublicPlugin : public FeaturePlugin {
public:
    static Ref<IPlayerSettingTemplate> GetPlayerSettingTemplate(SettingConnectEnum connectType, int connectVal);
    static Ref<IRiskerTemplate> GetRiskerTemplate(int riskId);
    // A portrait or a frame, as an item.
    static Ref<backpack::IITemTemplate> GetTemplateHeadShow(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateHeadShow(int id);

    Task<> ReadyResources() override;
};

} // namespace game::profile
