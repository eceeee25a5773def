/*
 * Runs a small HTTP server on the loopback address that answers GET and POST from handlers chosen
 * by path prefix, and spoils chosen answers on request. Serve and Inject fill lists that Answer
 * reads on the server's pool threads, all under one mutex. Answer logs the request, picks route
 * and fault, calls the handler and then sends the body whole or through one of the Send methods.
 * The constructor returns once the server is running, and the destructor ends slow answers before
 * it joins the listener.
 */
#include "standin/http/HttpService.h"

#include "base/File.h"
#include "base/Text.h"

#include <httplib.h>

namespace game::standin {

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* BodyType = "application/octet-stream";
/// A kept-alive connection occupies a thread, and a download has one for each of its workers.
constexpr size_t Threads = 16;

} // namespace

struct HttpService::Server {
    struct Route {
        std::string prefix;
        Handler handler;
    };
    // The entry stays in the list when times has reached 0, and the search in Answer then passes
    // over it.
    struct PlannedFault {
        std::string text;
        Fault fault;
        int times;
        int bytesPerSecond = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // The leading slash is dropped, so prefixes are written without one: with the prefix a/,
        // the target /a/b.txt hands b.txt to the handler.
        const std::string target = request.target.substr(1);
        std::optional<Fault> fault;
        int bytesPerSecond = 0;
        Route route;
        {
            // Route and fault are copied out under the lock and the handler runs after it, so a
            // slow handler does not hold up other requests, and one that calls Serve does not
            // deadlock.
            const std::lock_guard lock(mutex);
            requests.Add(target);
            route = routes.Find([&](const Route& known) { return target.starts_with(known.prefix); });
            const int planned = faults.FindIndex(
                [&](const PlannedFault& next) { return next.times > 0 && Contains(target, next.text); });
            if (planned >= 0) {
                // The fault is used up by the match itself, even if the path then turns out to
                // have no body.
                --faults[planned].times;
                fault = faults[planned].fault;
                bytesPerSecond = faults[planned].bytesPerSecond;
            }
        }
        std::optional<std::string> body =
            route.handler ? route.handler(target.substr(route.prefix.size())) : std::nullopt;
        response.status = fault == Fault::Refuse ? 503 : body ? 200 : 404;
        if (response.status != 200)
            return;
        if (fault == Fault::Cut || fault == Fault::Stall)
            return SendHalf(std::move(*body), fault == Fault::Stall, response);
        if (fault == Fault::Endless)
            return SendWithoutEnd(std::move(*body), response);
        if (fault == Fault::Trickle)
            return SendSlowly(std::move(*body), bytesPerSecond, response);
        // The length stays right and the second half is wrong: of 10 bytes, those at 5 to 9
        // change, each for certain, because the XOR value is not 0.
        if (fault == Fault::Garbage)
            for (size_t i = body->size() / 2; i < body->size(); ++i)
                (*body)[i] ^= 0x5A;
        response.set_content(*body, BodyType);
    }

    // The header promises the full length, but half is written, and returning false makes httplib
    // break off the answer. A stall first holds the connection open until the client leaves or the
    // service stops.
    void SendHalf(std::string body, bool thenStall, httplib::Response& response) const {
        const size_t length = body.size();
        response.set_content_provider(
            length, BodyType, [this, body = std::move(body), thenStall](size_t, size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                while (thenStall && !stopping && sink.is_writable())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            });
    }

    // A chunked answer names no length, so zeros can follow the body until a write fails or the
    // service stops.
    void SendWithoutEnd(std::string body, httplib::Response& response) const {
        const auto provide = [this, body = std::move(body)](size_t offset, httplib::DataSink& sink) {
            static const std::string zeros(16384, '\0');
            if (offset < body.size())
                return sink.write(body.data() + offset, body.size() - offset);
            return !stopping && sink.write(zeros.data(), zeros.size());
        };
        response.set_chunked_content_provider(BodyType, provide);
    }

    /// In pieces of about a fiftieth of a second's bytes, one a piece's time.
    void SendSlowly(std::string body, int bytesPerSecond, httplib::Response& response) const {
        // At 5000 bytes per second a piece is 100 bytes and the pause 20 ms; at 10 it is 1 byte
        // and 100 ms. The lower bounds keep a rate of 0 from dividing by zero or sending empty
        // pieces.
        const size_t piece = std::max(bytesPerSecond / 50, 1);
        const auto pause = std::chrono::microseconds(1'000'000 * piece / std::max(bytesPerSecond, 1));
        const size_t length = body.size();
        response.set_content_provider(
            length, BodyType,
            [this, body = std::move(body), piece, pause](size_t offset, size_t, httplib::DataSink& sink) {
                if (!sink.write(body.data() + offset, std::min(piece, body.size() - offset)))
                    return false;
                // The pause is slept in short steps so that a stop is noticed soon.
                for (const auto end = std::chrono::steady_clock::now() + pause;
                     !stopping && std::chrono::steady_clock::now() < end;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return !stopping.load();
            });
    }

    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    List<Route> routes; // the latest first
    List<PlannedFault> faults;
    List<std::string> requests;
};

HttpService::HttpService(int port) : server(std::make_unique<Server>()) {
    httplib::Server& http = server->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(SIZE_MAX);
    // An idle connection gives its thread back after one second, which matters because the pool is
    // fixed in size.
    http.set_keep_alive_timeout(1);
    const auto answer = [this](const auto& request, auto& response) { server->Answer(request, response); };
    // One pattern takes every path and Answer does the routing, so routes can be added while the
    // server runs.
    http.Get(".*", answer).Post(".*", answer);

    // Port 0 lets the system choose a free one; a failed bind gives -1 in both cases.
    server->port = port == 0 ? http.bind_to_any_port(Loopback) : http.bind_to_port(Loopback, port) ? port : -1;
    if (server->port < 0)
        Throw(ErrorKind::Io, "cannot listen on port " + std::to_string(port));
    server->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running())
        std::this_thread::yield();
}

HttpService::~HttpService() {
    // The flag comes first: a stalled or endless answer leaves its loop on it, and the join would
    // otherwise wait for that answer.
    server->stopping = true;
    server->http.stop();
    server->listener.join();
}

std::string HttpService::url() const {
    return std::string("http://") + Loopback + ":" + std::to_string(server->port) + "/";
}

void HttpService::Serve(std::string prefix, Handler handler) {
    const std::lock_guard lock(server->mutex);
    // Putting the route in front lets a later one win over an earlier one that matches the same
    // target.
    server->routes.Insert(0, {std::move(prefix), std::move(handler)});
}

void HttpService::ServeFolder(std::string prefix, std::string folder) {
    Serve(std::move(prefix), [folder = std::move(folder)](const std::string& rest) -> std::optional<std::string> {
        // The name is decoded before the check, so that an encoded ../ is judged as the path it
        // stands for. A plus sign stays a plus sign.
        const std::string name = httplib::detail::decode_url(rest, false);
        if (!Path::StaysInside(name) || !File::Exists(Path::Combine(folder, name)))
            return std::nullopt;
        return std::string(AsText(File::ReadBytes(Path::Combine(folder, name))));
    });
}

void HttpService::Inject(std::string text, Fault fault, int times) {
    const std::lock_guard lock(server->mutex);
    server->faults.Add({std::move(text), fault, times});
}

void HttpService::Trickle(std::string text, int bytesPerSecond, int times) {
    const std::lock_guard lock(server->mutex);
    server->faults.Add({std::move(text), Fault::Trickle, times, bytesPerSecond});
}

List<std::string> HttpService::Requests(const std::string& text) const {
    const std::lock_guard lock(server->mutex);
    return server->requests.FindAll([&](const std::string& target) { return Contains(target, text); });
}

} // namespace game::standin
