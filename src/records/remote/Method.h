#pragma once

// Remote methods are typed constants, so that a wrong argument does not compile:
//
//     struct IPushServer {
//         static constexpr RemoteInterface info{"Game.Push.NetInterfaces.IPushServer",
//                                               "ECFA685D-4B7A-4DF3-8F19-938AC25B4E3E"};
//         static constexpr Method<void(std::string pushToken)> UpdatePushToken{info, 0, "UpdatePushToken"};
//         static constexpr Method<List<std::string>()> AskPushTopic{info, 1, "AskPushTopic"};
//
//         using Methods = MethodList<UpdatePushToken, AskPushTopic>;
//     };
//
// The same constant sends a call, binds a push handler and scripts the stand-in. Its address is its identity. A method
// whose result is a Task is answered when the server's own work has finished, and is sent with SendAsync; on the wire
// it differs in nothing. The types in a signature may be incomplete: only RemoteCatalog looks into them.

#include "base/Task.h"
#include "records/remote/SystemOpenTypeID.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The type ids of the interfaces that have no GUID.
enum class eRemotingObjectType : uint8_t {
    IServices = 0,
    IServiceQueryClient = 1,
    INet = 3,
    INetTypeReciver = 4,
    IServerNetTypeReciver = 5,
    MaxTest = 20,
};

/// What a method, or an interface for all its methods, declares. A method's own value wins over its interface's.
struct RemoteSettings {
    /// The gate forwards the call from a client to another server application.
    std::optional<bool> isSafeMethodTransmitFromClient = {};
    std::optional<bool> debugShow = {};
    std::optional<bool> requestGmPermission = {};
    std::optional<bool> requestServerPermission = {};
    /// The game system that has to be open for the server to take the call.
    SystemOpenTypeID systemOpenLimit = SystemOpenTypeID::None;
    /// Sending opens no connecting indicator, and the wait does not count towards the time-out prompt.
    bool dontOpenConnection = false;
    bool statisticLog = true;
    /// The slowest call is reported from this many milliseconds on; 0 leaves the threshold to the report.
    int max_call_time = 0;
};

namespace remote {

inline constexpr RemoteSettings Forwardable{.isSafeMethodTransmitFromClient = true};
inline constexpr RemoteSettings Untraced{.debugShow = false};
inline constexpr RemoteSettings GmOnly{.requestGmPermission = true};
inline constexpr RemoteSettings ServersOnly{.requestServerPermission = true};
inline constexpr RemoteSettings NoIndicator{.dontOpenConnection = true};

constexpr RemoteSettings LimitedTo(SystemOpenTypeID system) {
    return {.systemOpenLimit = system};
}

} // namespace remote

struct RemoteInterface {
    constexpr RemoteInterface(std::string_view fullName, std::string_view guid, RemoteSettings settings = {})
        : fullName(fullName), guid(guid), settings(settings) {}
    constexpr RemoteInterface(std::string_view fullName, eRemotingObjectType id, RemoteSettings settings = {})
        : fullName(fullName), fixedId(static_cast<int>(id)), settings(settings) {}
    RemoteInterface(const RemoteInterface&) = delete;

    constexpr std::string_view name() const { return fullName.substr(fullName.rfind('.') + 1); }

    std::string_view fullName;
    /// In upper case, as the key of the net type id file. Empty where the id is fixed.
    std::string_view guid;
    std::optional<int> fixedId;
    RemoteSettings settings;
};

/// What is known of a remote method without its signature.
struct MethodBase {
    constexpr MethodBase(const RemoteInterface& owner, uint16_t id, std::string_view name, RemoteSettings settings = {})
        : owner(owner), id(id), name(name), settings(settings) {}
    MethodBase(const MethodBase&) = delete;

    /// The method's value of a flag, else its interface's; none when neither declares it.
    constexpr std::optional<bool> Declared(std::optional<bool> RemoteSettings::* flag) const {
        return (settings.*flag).has_value() ? settings.*flag : owner.settings.*flag;
    }

    const RemoteInterface& owner;
    uint16_t id;
    /// Overloads share their name; only their constants differ.
    std::string_view name;
    RemoteSettings settings;
};

namespace detail {

template <class Returned>
struct RemoteResult {
    using Type = Returned;
    static constexpr bool isAsync = false;
};

template <class T>
struct RemoteResult<Task<T>> {
    using Type = T;
    static constexpr bool isAsync = true;
};

} // namespace detail

template <class Signature>
struct Method;

template <class Returned, class... Args>
struct Method<Returned(Args...)> : MethodBase {
    using MethodBase::MethodBase;

    /// The value that travels back: T for a Task<T>, and possibly void.
    using Result = typename detail::RemoteResult<Returned>::Type;
    static constexpr bool isAsync = detail::RemoteResult<Returned>::isAsync;
};

/// The methods of an interface, for RemoteCatalog. One that is left out can be neither sent nor received.
template <const auto&... Methods>
struct MethodList {};

} // namespace game
