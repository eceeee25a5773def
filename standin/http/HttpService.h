#pragma once

// A web server on loopback, for the stand-ins of the login service and the download host. It serves from construction
// to destruction, on threads of its own; all members are safe on any thread.

#include "base/List.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game::standin {

class HttpService {
public:
    /// Gets what follows its prefix in the request's target, exactly as it was sent. Nothing means "not found".
    using Handler = std::function<std::optional<std::string>(const std::string& rest)>;

    enum class Fault {
        Refuse,  // status 503
        Cut,     // half of the body, then the connection closes
        Stall,   // half of the body, then silence until the client gives up
        Garbage, // the right length, with the second half damaged
        Endless, // the body, then zeros until the client hangs up
        Trickle, // the body at the pace that `Trickle` gives
    };

    /// Port 0 lets the system choose. Throws when the port is taken.
    explicit HttpService(int port = 0);
    ~HttpService();

    /// "http://127.0.0.1:port/"
    std::string url() const;

    /// The prefix is written without its leading slash. Of several that fit, the one added last answers.
    void Serve(std::string prefix, Handler handler);
    void ServeFolder(std::string prefix, std::string folder);

    /// Spoils the answers to the next `times` requests whose target contains `text`. Faults apply in the order given.
    void Inject(std::string text, Fault fault, int times = 1);
    /// Sends the answers to the next `times` requests whose target contains `text` at `bytesPerSecond`.
    void Trickle(std::string text, int bytesPerSecond, int times = 1);
    /// The targets of all requests so far that contain `text`.
    List<std::string> Requests(const std::string& text = {}) const;

private:
    struct Server;
    const std::unique_ptr<Server> server;
};

} // namespace game::standin
