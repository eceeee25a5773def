#pragma once

#include "economy/backpack/api/ItemTemplates.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::city_walk {

/// Registers the city walk's logic, its kind of item (gifts), its tuning values and tables, and draws the moods.
class CityWalkClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;

    // The backpack's lookups of gifts; null for an id without a row.
    static Ref<backpack::IITemTemplate> GetTemplateGift(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateGift(int id);
};

} // namespace game::city_walk
