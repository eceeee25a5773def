#pragma once

// The client's copy of a ranking that the server versions. A request carries the version held (0 at first); the server
// answers with the whole list, or with the changes since that version. Every mode keeps its own container and merge
// rules and hands them to `Take`:
//
//     held.Fetch(*this, IArenaServer::RequestRankingList, [this](const Ref<RequestRankingListResult>& reply) {
//         held.Take(reply->version, reply->change, [&] { InitRankingList(reply->players); },
//                   [&] { ResetRankingList(reply->changes); }, "ranking is null");
//     });
//
// The version is taken from every reply, also from changes that find no list to apply to: the server decides what a
// version is sent, and the client never asks for what it dropped. A failed call or a missing reply changes nothing.

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/log/MyLog.h"
#include "records/remote/Method.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class VersionedRanking {
public:
    uint64_t Version = 0;

    /// Whether a whole list has arrived since the start.
    bool HoldsList() const { return holdsList; }

    /// One reply: the version first, then `replace()` for a whole list, or `apply()` for changes to a held list.
    /// Changes without a held list are dropped with `noListError`.
    template <class Replace, class Apply>
    void Take(uint64_t version, bool isChange, Replace&& replace, Apply&& apply, std::string_view noListError) {
        Version = version;
        if (!isChange) {
            replace();
            holdsList = true;
        } else if (!holdsList) {
            MyLog::LogError(noListError);
        } else {
            apply();
        }
    }

    /// Asks `method` for what is newer than the held version; `onReply` runs only when the server gave a reply. The
    /// sender is the player's logic, or `ToApp(id)` for a call tunnelled to another server. A call that brings no
    /// reply, whether it failed or the server answered none, logs `nullReplyError`, when there is one.
    template <class Sender, class Result>
    void Fetch(Sender&& sender, const Method<Ref<Result>(uint64_t)>& method,
               std::type_identity_t<Action<const Ref<Result>&>> onReply, std::string_view nullReplyError = {}) const {
        sender.SendR(method, Version)
            .SetCallback([onReply = std::move(onReply),
                          nullReplyError = std::string(nullReplyError)](bool, const Ref<Result>& reply) {
                if (reply)
                    onReply(reply);
                else if (!nullReplyError.empty())
                    MyLog::LogError(nullReplyError);
            });
    }

    /// The awaited form of `Fetch`: `co_await held.Request(ToApp(id), method)` gives the reply, null when the call
    /// failed or the server gave none.
    template <class Sender, class Result>
    auto Request(Sender&& sender, const Method<Ref<Result>(uint64_t)>& method) const {
        return sender.SendR(method, Version);
    }

private:
    bool holdsList = false;
};

} // namespace game
