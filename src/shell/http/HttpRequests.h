#pragma once

#include "base/Callback.h"
#include "base/List.h"
#include "base/Ref.h"
#include "resources/http/HttpClient.h"

#include <exception>
#include <memory>
#include <string>

namespace game {

/// A request that runs beside the frame.
struct BackgroundRequest {
    HttpRequest request;
    /// Runs on the request's thread with the reply, and gives what the main thread is to do with it. If it throws, the
    /// attempt has failed.
    std::function<Action<>(const std::string& reply)> accept;
    /// Runs on the main thread after each failed attempt.
    Action<const std::exception_ptr&, size_t /*replyLength*/> onFailure;
    /// Seconds from a failure to the next attempt; there is none when negative.
    double retryPause = -1;
    bool outlivesRelogin = false;
};

/// Runs each attempt of the background requests on a thread of its own, and keeps their pauses by the engine's clock.
/// A service of the engine, whose end cancels them all.
class HttpRequests final : public Object {
public:
    static HttpRequests& Get();

    HttpRequests();
    ~HttpRequests() override;

    void Start(BackgroundRequest request);
    /// Ends all but those that outlive a relogin, without calling anything.
    void CancelForRelogin();
    /// Whether an attempt is under way.
    bool busy() const;

private:
    class Job;

    void OnConstructed() override;
    void Update();

    List<std::shared_ptr<Job>> jobs;
};

} // namespace game
