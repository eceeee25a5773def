#pragma once

#include "ui/pictures/WWWImage.h"

namespace game::activity {

/// Shows the activity picture filed under an image key, once it first shows, unless it was given another first.
class ActivityImage final : public WWWImage {
public:
    static void Describe(Class<ActivityImage>& c);

    void SetCustomUrl(const Ref<WebResource>& res);
    /// That activity's own picture of the key.
    void SetActivityGuid(Guid activityGuid);

    std::string m_imgGuid;
    std::string m_defaultUrl;

private:
    void OnStart() override;
    void ShowPackaged(const NullableString& url);

    bool _auto = true;
};

} // namespace game::activity
