/*
 * Loads an activity picture by its image key, with m_defaultUrl handed along as the default.
 * OnStart does this by itself unless SetCustomUrl or SetActivityGuid ran earlier, which _auto
 * records.
 */
#include "economy/activity/ui/board/ActivityImage.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "records/common/WebResource.h"
#include "shell/player/Player.h"

namespace game::activity {

void ActivityImage::Describe(Class<ActivityImage>& c) {
    c.Base<WWWImage>();
    c.Field<&ActivityImage::m_imgGuid>();
    c.Field<&ActivityImage::m_defaultUrl>();
}

void ActivityImage::OnStart() {
    WWWImage::OnStart();
    if (_auto)
        ShowPackaged(GetPlayerLogic<IActivityClientLogic>()->GetActivityImgUrl(m_imgGuid));
}

void ActivityImage::SetCustomUrl(const Ref<WebResource>& res) {
    // Cleared even for a null resource, so such a call before OnStart leaves the widget without an
    // automatic picture.
    _auto = false;
    if (res)
        SetImageUrl(res, m_defaultUrl);
}

void ActivityImage::SetActivityGuid(Guid activityGuid) {
    _auto = false;
    // Here the activity's guid comes first and the key narrows the search to one of its pictures.
    ShowPackaged(GetPlayerLogic<IActivityClientLogic>()->GetActivityImgUrl(activityGuid, m_imgGuid));
}

void ActivityImage::ShowPackaged(const NullableString& url) {
    // A key without a picture asks for nothing, and the widget stays as it is.
    SetImageUrl(WebResource::MakePackageResouce(url.str()), m_defaultUrl);
}

} // namespace game::activity
