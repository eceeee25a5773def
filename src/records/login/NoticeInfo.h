#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/WebResource.h"

namespace game {

enum class NoticeMType { Login, Game, All };
enum class NoticeAType { Notice, Activity };
/// A Plugin link is the id of a row of the system switch table.
enum class NoticeLinkType { None, Plugin, UrlLink };

/// An announcement that is shown at login, in the game or in both places.
class NoticeInfo : public Object {
public:
    static void Describe(Class<NoticeInfo>& c);

    bool CheckType(NoticeMType type) const {
        return NoticeMType{mtype} == type || NoticeMType{mtype} == NoticeMType::All;
    }
    bool CheckServerID(std::string_view serverID) const { return serverId.empty() || serverId.str() == serverID; }
    /// Takes all but the other's identity.
    void Copy(NoticeInfo info) {
        info.guid = guid;
        *this = std::move(info);
    }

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
