#pragma once

#include "economy/profile/api/Enums.h"
#include "engine/scene/Component.h"

namespace game {
class Label;
}

namespace game::game_wrapper {

/// One row of a profile's figures: its name and its value.
class PlayerPropertyPair final : public Component {
public:
    static void Describe(Class<PlayerPropertyPair>& c);

    /// Names the row by its kind; a value outside the kinds leaves both texts as they are.
    void SetProperty(profile::PlayerPropertyEnum pEnum, const std::string& value);
    void SetProperty(const std::string& name, const std::string& val);
    void SetProperty(const std::string& name, int val);
    /// With `isratio` the value is a fraction, shown as a percentage with at most two decimals.
    void SetProperty(const std::string& name, float val, bool isratio = false);

    profile::PlayerPropertyEnum PropertyEnum() const { return mEnum; }

    /// A percentage with at most two decimals: "40%", "33.33%".
    static std::string Percent(double percentage);
    static std::string Ratio(double fraction) { return Percent(fraction * 100); }

    Ref<Label> textPropName;
    Ref<Label> textPropValue;

private:
    profile::PlayerPropertyEnum mEnum = profile::PlayerPropertyEnum::CreateTime;
};

} // namespace game::game_wrapper
