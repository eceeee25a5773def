/*
 * Runs HTTP requests on threads of their own and brings their outcome back to the main thread.
 * Constructing a job already launches its first attempt, which fetches, lets `accept` turn the
 * reply into an action and then sets `answered`. Update, called on the engine's input event, polls
 * the jobs, runs that action or `onFailure`, begins attempts that are due and drops the jobs that
 * are over.
 */
#include "shell/http/HttpRequests.h"

#include "base/Log.h"
#include "base/ThreadName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameTime.h"

#include <atomic>
#include <thread>

namespace game {

class HttpRequests::Job {
public:
    explicit Job(BackgroundRequest request) : wanted(std::move(request)) { Attempt(); }

    // Stays true after the thread has finished, until Conclude joins it.
    bool attempting() const { return thread.joinable(); }
    bool outlivesRelogin() const { return wanted.outlivesRelogin; }
    bool over() const { return ended; }

    void Update() {
        if (attempting() && answered)
            Conclude();
        else if (!attempting() && GameTime::unscaledNow() >= nextAttempt)
            Attempt();
    }

private:
    void Attempt() {
        answered = false;
        error = nullptr;
        thread = std::jthread([this](const std::stop_token& stop) {
            NameThisThread("http");
            HttpRequest request = wanted.request;
            // Destroying a job asks its thread to stop and then waits for it; this lets the fetch
            // notice.
            request.cancelled = [stop] { return stop.stop_requested(); };
            std::string reply;
            try {
                reply = Http::Fetch(request);
                deliver = wanted.accept(reply);
            } catch (...) {
                error = std::current_exception();
            }
            replyLength = reply.size();
            // Must come last: the atomic store is what makes the action, the error and the length
            // visible to the main thread.
            answered = true;
        });
    }

    void Conclude() {
        thread.join();
        // Settled before the callbacks run, so that one which throws cannot cause a finished
        // request to be attempted again.
        ended = !error || wanted.retryPause < 0;
        nextAttempt = GameTime::unscaledNow() + wanted.retryPause;
        if (error)
            wanted.onFailure(error, replyLength);
        else
            deliver();
    }

    const BackgroundRequest wanted;
    double nextAttempt = 0;
    bool ended = false;

    // The thread's until it sets `answered`.
    Action<> deliver;
    std::exception_ptr error;
    size_t replyLength = 0;
    std::atomic<bool> answered = false;
    std::jthread thread; // last, so that it ends first
};

HttpRequests& HttpRequests::Get() {
    return Engine::Service<HttpRequests>();
}

HttpRequests::HttpRequests() = default;
HttpRequests::~HttpRequests() = default;

void HttpRequests::OnConstructed() {
    Engine::Current().onInput.Add<&HttpRequests::Update>(this);
}

void HttpRequests::Start(BackgroundRequest request) {
    jobs.Add(std::make_shared<Job>(std::move(request)));
}

void HttpRequests::CancelForRelogin() {
    jobs.RemoveAll([](const auto& job) { return !job->outlivesRelogin(); });
}

bool HttpRequests::busy() const {
    return jobs.Exists([](const auto& job) { return job->attempting(); });
}

void HttpRequests::Update() {
    // Walks a copy, because a callback may start or cancel requests and so change the list.
    for (const std::shared_ptr<Job>& job : List(jobs))
        RunGuarded("HTTP request", [&] { job->Update(); });
    jobs.RemoveAll([](const auto& job) { return job->over(); });
}

} // namespace game
