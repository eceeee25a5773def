#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/WebResource.h"

namespace game {

/// An announcement that is shown at login, in the game or in both places.
class NoticeInfo : public Object {
public:
    static void Describe(Class<NoticeInfo>& c);

    Guid guid;
    NullableString title;
    NullableString content;
    DateTime endTime;
    Ref<WebResource> image;
    NullableString desc;
    int mtype = 0;
    int atype = 0;
    int linktype = 0;
    NullableString linkTo;
    NullableString serverId;
    int orderId = 0;
};

} // namespace game
