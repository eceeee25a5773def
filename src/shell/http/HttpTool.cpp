/*
 * Carries out the requests of the header in two ways. RequestGet and the two Async functions hand
 * theirs to HttpRequests, which works beside the frame and reports on the main thread. Post,
 * GetByCookie and HttpGet fetch on the calling thread and return when it is done. In both ways a
 * failure ends in the log here, and only RequestGet can ask for another attempt.
 */
#include "shell/http/HttpTool.h"

#include "base/Error.h"
#include "base/Text.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "shell/http/HttpRequests.h"

namespace game::HttpTool {
namespace {

constexpr int AttemptTimeOut = 10'000; // milliseconds
constexpr double RetryPause = 5;
constexpr const char* ContentType = "Content-Type";

HttpRequest MakeRequest(std::string url) {
    // The lower-case copy serves only this test, so that "HTTPS" counts too; the URL itself keeps
    // its case.
    const bool secure = ToLower(url).starts_with("https");
    return {
        .url = std::move(url), .headers = {{ContentType, "application/x-www-form-urlencoded"}}, .useHttp10 = secure};
}

template <class Encode>
std::string JoinFields(const Fields& fields, std::string_view separator, Encode encode) {
    List<std::string> pairs;
    // Only the values are encoded, and the keys go in as they are. With FormEncode, a key "a" with
    // the value "x y" becomes "a=x+y".
    for (const auto& [key, value] : fields)
        pairs.Add(key + "=" + encode(value));
    return Join(separator, pairs);
}

std::string FormEncode(std::string_view value) {
    return Replace(Http::EscapeData(value), "%20", "+");
}

// The task completes in either case: with the reply, or with the empty text after the single
// attempt, since `retryPause` keeps its negative default. A caller that awaits it therefore cannot
// tell a failure from an empty reply.
Task<std::string> FetchText(HttpRequest request, std::string errorMsg) {
    const TaskSource<std::string> resultTask;
    HttpRequests::Get().Start({
        .request = std::move(request),
        .accept = [resultTask](const std::string& reply) -> Action<> { return [=] { resultTask.SetResult(reply); }; },
        .onFailure =
            [resultTask, errorMsg](const std::exception_ptr& error, size_t) {
                MyLog::LogError("HttpTool GetAsyncCallback e={0},msg={1}", LogQuote(error), errorMsg);
                resultTask.SetResult("");
            },
    });
    return resultTask.task();
}

} // namespace

// `accept` parses on the request's thread, and what it throws fails the attempt, so a reply that
// does not parse is asked for again just like one that never came. One stops after the first
// attempt. The other two pause between attempts, and of them only UntilAnswered survives
// CancelForRelogin.
void detail::RequestGet(const std::string& url, Attempts attempts, size_t maxReply, Accept accept) {
    HttpRequest request = MakeRequest(url);
    request.maxBody = maxReply;
    // Of the whole attempt, so that an answer which trickles in fails like a silent one and is asked for again.
    if (attempts != Attempts::One)
        request.deadline = AttemptTimeOut;
    HttpRequests::Get().Start({
        .request = std::move(request),
        .accept = std::move(accept),
        // The path and the reply of a login hold tokens.
        .onFailure =
            [origin = Http::Origin(url)](const std::exception_ptr& error, size_t replyLength) {
                MyLog::LogWarning(" connect url:[{0}] result:[{1}].error!msg:{2}", LogQuote(origin), replyLength,
                                  LogQuote(error));
            },
        .retryPause = attempts == Attempts::One ? -1 : RetryPause,
        .outlivesRelogin = attempts == Attempts::UntilAnswered,
    });
}

// `read` runs inside the try as well, so a reply that does not parse is logged like a failed
// fetch, and the caller's result keeps its initial value.
void detail::Post(const std::string& url, const Fields& form, const Action<const std::string&>& read) {
    HttpRequest request = MakeRequest(Http::EscapeUri(url));
    request.body = JoinFields(form, "&", Http::EscapeData);
    try {
        read(Http::Fetch(request));
    } catch (const Error& error) {
        MyLog::LogError("RequestPostHttp url={0},param={1},error={2}", LogQuote(request.url), LogQuote(*request.body),
                        LogQuote(error.message()));
    }
}

void detail::GetByCookie(const std::string& url, const std::string& uri, const Fields& cookies,
                         const Action<const std::string&>& read) {
    HttpRequest request = MakeRequest(Http::EscapeUri(url));
    // MakeRequest adds the type of a form, but this request has no body.
    request.headers.Remove(ContentType);
    const std::string host = Http::Host(url);
    const std::string domain = Http::Host(uri);
    // The cookies go only to the host of `uri` or to a subdomain of it. The dot is part of the
    // test: for "b.c", the host "a.b.c" gets them and "ab.c" does not. Their values are sent
    // without encoding.
    if (!cookies.IsEmpty() && (host == domain || host.ends_with("." + domain)))
        request.headers.Add("Cookie", JoinFields(cookies, "; ", std::identity()));
    try {
        read(Http::Fetch(request));
    } catch (const Error& error) {
        MyLog::LogError("RequestPostHttp url={0},error={1}", LogQuote(request.url), LogQuote(error.message()));
    }
}

Task<std::string> HttpGetAsync(const std::string& url, int timeOut) {
    HttpRequest request = MakeRequest(url);
    if (timeOut != -1)
        request.timeOut = timeOut;
    try {
        // The request is copied rather than moved, because the handler below still reads its
        // time-out. That handler sees only what is thrown while the request is being started;
        // later failures arrive in FetchText.
        return FetchText(request, Format("HttpTool HttpGetAsync url={0},timeOut={1}", LogQuote(url), request.timeOut));
    } catch (const std::exception& error) {
        MyLog::LogError("HttpTool HttpGetAsync url={0},e={1},timeOut={2}", LogQuote(url), LogQuote(error),
                        request.timeOut);
        return {};
    }
}

Task<std::string> HttpPostAsync(const std::string& url, const Fields& postparm, const Fields& headerParam) {
    HttpRequest request = MakeRequest(Http::EscapeUri(url));
    request.body = JoinFields(postparm, "&", FormEncode);
    try {
        for (const auto& [name, value] : headerParam)
            request.headers.Add(name, value);
        return FetchText(request, "HttpTool HttpPostAsync url=" + LogQuote(request.url));
    } catch (const std::exception& error) {
        MyLog::LogError("HttpTool HttpPostAsync url={0},e={1}", LogQuote(request.url), LogQuote(error));
        return {};
    }
}

// The URL is passed on as given, as in HttpGetAsync and RequestGet, while the functions that take
// fields put it through EscapeUri first.
std::string HttpGet(const std::string& url) {
    try {
        return Http::Fetch(MakeRequest(url));
    } catch (const Error& error) {
        MyLog::LogError("HttpTool HttpGet error url={0},e={1}", LogQuote(url), LogQuote(error));
        return {};
    }
}

} // namespace game::HttpTool
