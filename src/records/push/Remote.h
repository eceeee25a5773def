/*
 * Declares the push calls: the client hands over its token and asks for topics, and the server
 * sends notifications. Both structs are read through their `Methods` lists.
 */
#pragma once

#include "base/DateTime.h"
#include "base/List.h"
#include "records/remote/Method.h"

#include <string>

namespace game::push {

struct IPushServer {
    static constexpr RemoteInterface info{"Game.Push.NetInterfaces.IPushServer",
                                          "ECFA685D-4B7A-4DF3-8F19-938AC25B4E3E"};

    static constexpr Method<void(std::string pushToken)> UpdatePushToken{info, 0, "UpdatePushToken"};
    /// The topics to subscribe to.
    static constexpr Method<List<std::string>()> AskPushTopic{info, 1, "AskPushTopic"};

    using Methods = MethodList<UpdatePushToken, AskPushTopic>;
};

// The single method has id 1, not 0, so an id must never be derived from the position in the list.
struct IPushClient {
    static constexpr RemoteInterface info{"Game.Push.NetInterfaces.IPushClient",
                                          "4836E865-004C-4A49-819E-BE3A0837201D"};

    /// A notification to show at `pushTime`.
    static constexpr Method<void(std::string title, std::string pushContent, DateTime pushTime)> PushMessage{
        info, 1, "PushMessage"};

    using Methods = MethodList<PushMessage>;
};

} // namespace game::push
