#pragma once

// Requests to the web services, whose answers are JSON. Ask for a `Ref` where the answer is a class:
//
//     HttpTool::RequestGetHttp<Ref<LoginData_V1>>(url, Bind<&LoginPlugin::OnAnswer>(this));
//
// Call them on the main thread, where the answers arrive too. A relogin ends the requests that are under way, and
// their callbacks and tasks are dropped.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Json.h"
#include "base/Task.h"
#include "resources/http/HttpClient.h"

#include <string>

namespace game::HttpTool {

using Fields = Dict<std::string, std::string>;

namespace detail {

using Accept = std::function<Action<>(const std::string& reply)>;
enum class Attempts { One, UntilRelogin, UntilAnswered };

void RequestGet(const std::string& url, Attempts attempts, size_t maxReply, Accept accept);
void Post(const std::string& url, const Fields& form, const Action<const std::string&>& read);
void GetByCookie(const std::string& url, const std::string& uri, const Fields& cookies,
                 const Action<const std::string&>& read);

template <class T>
Accept ParseFor(Action<T> callBack) {
    return [callBack = std::move(callBack)](const std::string& reply) -> Action<> {
        return [&callBack, result = FromJson<T>(reply)] { Invoke(callBack, result); };
    };
}

} // namespace detail

/// Tries every five seconds until an answer parses, and then calls back once. An attempt fails after ten seconds, or
/// at the byte past `maxReply`.
template <class T>
void RequestGetHttp(const std::string& url, std::type_identity_t<Action<T>> callBack,
                    size_t maxReply = HttpRequest::DefaultMaxBody) {
    detail::RequestGet(url, detail::Attempts::UntilRelogin, maxReply, detail::ParseFor<T>(std::move(callBack)));
}

/// The same for a report whose answer nobody needs. It goes on through a relogin.
template <class T>
void ReportGetHttp(const std::string& url, size_t maxReply = HttpRequest::DefaultMaxBody) {
    detail::RequestGet(url, detail::Attempts::UntilAnswered, maxReply, detail::ParseFor<T>(nullptr));
}

/// One attempt; a failure is only logged.
template <class T>
void RequestGetHttpOnce(const std::string& url, std::type_identity_t<Action<T>> callBack,
                        size_t maxReply = HttpRequest::DefaultMaxBody) {
    detail::RequestGet(url, detail::Attempts::One, maxReply, detail::ParseFor<T>(std::move(callBack)));
}

// These log a failure and give the empty text. `timeOut` is in milliseconds, or -1 for the default.
Task<std::string> HttpGetAsync(const std::string& url, int timeOut = -1);
Task<std::string> HttpPostAsync(const std::string& url, const Fields& postparm, const Fields& headerParam = {});

// The rest block the calling thread, which may be any. They log a failure and give `T{}`.

std::string HttpGet(const std::string& url);

template <class T>
T RequestPostHttp(const std::string& url, const Fields& postparm) {
    T result{};
    detail::Post(url, postparm, [&](const std::string& reply) { result = FromJson<T>(reply); });
    return result;
}

/// The fields are cookies for the host of `uri`.
template <class T>
T RequestGetByCookie(const std::string& url, const std::string& uri, const Fields& postparm) {
    T result{};
    detail::GetByCookie(url, uri, postparm, [&](const std::string& reply) { result = FromJson<T>(reply); });
    return result;
}

} // namespace game::HttpTool
