/*
 * Tests the HTTP layers from Http::Fetch up to HttpTool's retrying requests, with the servers
 * running on threads of the test's own process. WebServer gives well-formed answers and records
 * the requests; RawServer writes bytes itself, for answers that are endless, slow or just past a
 * bound. Most time limits of Fetch run in real time, so several tests do take seconds, while the
 * retry pauses pass in stepped frames. The JSON helpers are checked at the end.
 */
#include "base/Class.h"
#include "records/login/LoginData.h"
#include "resources/http/HttpClient.h"
#include "shell/http/HttpRequests.h"
#include "shell/http/HttpTool.h"
#include "shell/http/JsonHelp.h"
#include "shell/login/ServiceRequests.h"
#include "shell/main/GameMain.h"
#include "tests/shell/support/GameTest.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Answers every request with `reply`, or with "down" and status 503 while that is empty.
class WebServer {
public:
    WebServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // Runs on the server's threads, so the lock guards both `requests` and `reply`.
            requests.Add(request);
            response.status = reply.empty() ? 503 : 200;
            response.set_content(reply.empty() ? "down" : reply, "text/plain");
        };
        // One request per connection, so that no idle connection holds up the stopping.
        server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        origin = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait, a very short test could call stop() before the server's loop had
        // begun, and the thread would then never end.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~WebServer() { server.stop(); }

    void Reply(std::string text) {
        const std::lock_guard lock(mutex);
        reply = std::move(text);
    }

    // Returns a copy, which the test can read while further requests come in.
    List<httplib::Request> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::string origin;

private:
    std::mutex mutex;
    std::string reply;
    List<httplib::Request> requests;
    httplib::Server server;
    // Declared last and so destroyed first: it is joined while the server it runs still exists.
    std::jthread thread;
};

/// Answers each connection in turn with what `serve` writes, byte for byte, and then closes it.
class RawServer {
public:
    class Peer {
    public:
        /// False once the client has gone.
        bool Send(std::string_view bytes) {
            // The short poll lets a stop be noticed even when the client has ceased to read and
            // the socket's buffer is full.
            while (!bytes.empty() && !stop.stop_requested()) {
                pollfd out{.fd = socket, .events = POLLOUT};
                if (poll(&out, 1, 20) <= 0)
                    continue;
                // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
                // SIGPIPE and end the test process.
                const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (count <= 0)
                    return false;
                // A send may take just a part; the rest goes in the next round.
                bytes.remove_prefix(count);
            }
            // A stop counts like a client that has gone, which ends the loops built on this
            // result.
            return !stop.stop_requested();
        }

        // Sleeps in steps of 10 ms, so that the destructor need not wait out a long pause.
        void Wait(std::chrono::milliseconds time) {
            for (const auto end = std::chrono::steady_clock::now() + time;
                 std::chrono::steady_clock::now() < end && !stop.stop_requested();)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }

        int socket;
        std::stop_token stop;
    };

    explicit RawServer(std::function<void(Peer&)> serve) : serve(std::move(serve)) {
        // Port 0 lets the system choose a free port, which getsockname then reports for `origin`.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 8) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            Throw(ErrorKind::Io, "the test's server could not listen");
        origin = Format("http://127.0.0.1:{0}", ntohs(address.sin_port));
        thread = std::jthread([this](const std::stop_token& stop) { Listen(stop); });
    }

    // The thread is joined before the listener closes, since it polls that descriptor until it
    // ends.
    ~RawServer() {
        thread.request_stop();
        thread.join();
        close(listener);
    }

    std::string origin;
    std::atomic<int> connections = 0;

private:
    // Serves one connection at a time; a second client waits in the backlog until `serve` returns.
    void Listen(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd ready{.fd = listener, .events = POLLIN};
            if (poll(&ready, 1, 20) <= 0)
                continue;
            Peer peer{.socket = accept(listener, nullptr, nullptr), .stop = stop};
            ++connections;
            std::string request;
            // Reads the request's head to its blank line before answering. Closing a socket with
            // unread input can reset the connection and lose the answer. The search covers all
            // that has come so far, so a blank line split between two reads is found.
            for (char buffer[4096]; request.find("\r\n\r\n") == std::string::npos;) {
                const ssize_t count = recv(peer.socket, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                request.append(buffer, count);
            }
            serve(peer);
            close(peer.socket);
        }
    }

    const std::function<void(Peer&)> serve;
    // Opened by its initializer, before the constructor's body binds it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread;
};

// States no length, so the body runs until the connection closes and can be of any size.
constexpr std::string_view Ok = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";

/// What the client takes for the headers of one exchange, status line and closing blank line included.
constexpr size_t HeaderBound = 128 << 10;

/// A head of a 200 answer of exactly `size` bytes, in lines of about a kilobyte.
std::string HeadOf(size_t size) {
    constexpr std::string_view Status = "HTTP/1.1 200 OK\r\n";
    constexpr size_t Line = 1000;
    // For 131072 bytes, less 17 of status line and 2 of blank line, 131053 remain: 131 lines of
    // 1000 bytes, the first longer by the remaining 53. The 7 taken off a line are its name,
    // colon, space and line end. A size that leaves less than one line gives just the 19 fixed
    // bytes.
    const size_t fill = size - Status.size() - 2;
    std::string head(Status);
    for (size_t i = 0; i < fill / Line; ++i)
        head += "X-A: " + std::string(Line - 7 + (i == 0 ? fill % Line : 0), 'a') + "\r\n";
    return head + "\r\n";
}

// Returns once the client has gone or the server is stopping, so a client that enforces its bound
// ends it.
void Endlessly(RawServer::Peer& peer, std::string_view head, std::string_view piece) {
    for (bool open = peer.Send(head); open;)
        open = peer.Send(piece);
}

class HttpTest : public GameTest {
protected:
    WebServer web;
};

TEST_F(HttpTest, RetriesUntilAnAnswerParsesAndLogsNoToken) {
    StartClient();
    // Drops what the start has logged, so that the list checked below holds this request's
    // warnings alone.
    log.TakeWarnings();
    // The doubled slash, the parent step and the escape must reach the server as written, not
    // tidied up.
    const std::string path = "/api/Login_V1/se+cret//../a%2Fb==";
    List<int> answers;
    HttpTool::RequestGetHttp<int>(web.origin + path, [&](int answer) { answers.Add(answer); });
    Settle();
    web.Reply("secret, and no number");
    // Still within the pause before a retry, so no second request may have come.
    StepSeconds(4.9);
    EXPECT_EQ(web.Requests().Count(), 1);
    StepUntil([&] { return web.Requests().Count() == 2; });
    web.Reply("42");
    StepUntil([&] { return !answers.IsEmpty(); });
    // Longer than that pause: after the answer that parses, no fourth request follows.
    StepSeconds(6);

    EXPECT_THAT(answers, ElementsAre(42));
    EXPECT_EQ(web.Requests().Count(), 3);
    EXPECT_EQ(web.Requests()[0].target, path);
    const auto warnings = log.TakeWarnings();
    // The answer that did not parse appears by its length, 21 characters, and not by its text.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("503"), HasSubstr("result:[21]")));
    // "cret" occurs in both the path's token and the answer, so its absence covers both.
    EXPECT_THAT(warnings, Each(AllOf(HasSubstr("[" + web.origin + "]"), Not(HasSubstr("cret")))));
}

TEST_F(HttpTest, OnlyAReportOutlivesARelogin) {
    StartClient();
    HttpTool::RequestGetHttp<int>(web.origin + "/login", [](int) { ADD_FAILURE() << "the old login was called back"; });
    HttpTool::ReportGetHttp<int>(web.origin + "/report");
    // Both requests have met the 503 by now and would be due for a retry.
    Settle();
    Relogin();
    web.Reply("1");
    StepUntil([&] { return web.Requests().Count() > 2; });
    StepSeconds(11);
    Settle();
    // Two first attempts and the report's one retry; the login request was dropped by the relogin.
    EXPECT_EQ(web.Requests().Count(), 3);
    EXPECT_EQ(web.Requests().Last().target, "/report");
}

TEST_F(HttpTest, SendsFormsAndCookiesAndGivesNothingOnFailure) {
    web.Reply("7");
    const HttpTool::Fields form{{"a", "x y&z"}, {"b", "é"}};
    EXPECT_EQ(HttpTool::RequestPostHttp<int>(web.origin + "/a b", form), 7);
    EXPECT_EQ(Await(HttpTool::HttpPostAsync(web.origin, form, {{"X-Key", "k"}})), "7");
    EXPECT_EQ(HttpTool::RequestGetByCookie<int>(web.origin, web.origin, {{"id", "1"}, {"t", "2"}}), 7);
    // The cookies are for another host than the one asked, so they are not sent.
    EXPECT_EQ(HttpTool::RequestGetByCookie<int>(web.origin, "http://elsewhere/", {{"id", "1"}}), 7);

    const List<httplib::Request> seen = web.Requests();
    EXPECT_EQ(seen[0].target, "/a%20b");
    // The two ways of posting encode a space differently: %20 here, a plus sign in the
    // asynchronous one.
    EXPECT_EQ(seen[0].body, "a=x%20y%26z&b=%C3%A9");
    EXPECT_EQ(seen[1].body, "a=x+y%26z&b=%C3%A9");
    EXPECT_EQ(seen[1].get_header_value("X-Key"), "k");
    EXPECT_EQ(seen[2].get_header_value("Cookie"), "id=1; t=2");
    EXPECT_FALSE(seen[3].has_header("Cookie"));

    // An empty reply makes the server answer 503, whose "down" must not reach the caller.
    web.Reply("");
    EXPECT_EQ(Await(HttpTool::HttpGetAsync(web.origin)), "");
    log.ExpectError("timeOut=100000");
    EXPECT_EQ(HttpTool::HttpGet("file:///etc/passwd"), "");
    log.ExpectError("HttpTool HttpGet error");
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    // The gate takes connections but does not speak HTTP, so no answer comes.
    const std::string silent = Format("http://127.0.0.1:{0}/", gate.port());
    EXPECT_ERROR(Http::Fetch({.url = silent, .timeOut = 30}), Timeout);
    EXPECT_ERROR(Http::Fetch({.url = silent, .cancelled = [] { return true; }}), Cancelled);
}

TEST_F(HttpTest, AnAnswerPastItsBoundFailsAtThatByte) {
    constexpr size_t Bound = 100'000;
    const std::string exact(Bound, 'a');
    // Headers and body are bounded apart from each other: the last case fills both exactly and
    // passes. A single endless line meets the library's limit of 102400 bytes before the 131072
    // for all headers.
    const struct {
        const char* name;
        std::function<void(RawServer::Peer&)> serve;
        const char* error; // none when the answer is taken
    } cases[] = {
        {"endless body", [](auto& peer) { Endlessly(peer, Ok, std::string(1000, 'a')); }, "100000 bytes allowed"},
        {"endless headers", [](auto& peer) { Endlessly(peer, "HTTP/1.1 200 OK\r\n", "X-A: aaaaaaaaaaaaaa\r\n"); },
         "131072 bytes allowed"},
        {"one byte too many", [&](auto& peer) { peer.Send(Ok), peer.Send(exact + "a"); }, "100000 bytes allowed"},
        {"a header byte too many", [&](auto& peer) { peer.Send(HeadOf(HeaderBound + 1)), peer.Send(exact); },
         "131072 bytes allowed"},
        {"one endless header line",
         [](auto& peer) { Endlessly(peer, "HTTP/1.1 200 OK\r\nX-A: ", std::string(1000, 'a')); },
         "a header line passes the 102400 bytes that the HTTP library takes"},
        {"the bounds", [&](auto& peer) { peer.Send(HeadOf(HeaderBound)), peer.Send(exact); }, nullptr},
    };
    for (const auto& [name, serve, error] : cases) {
        SCOPED_TRACE(name);
        const RawServer raw(serve);
        const auto fetch = [&] { return Http::Fetch({.url = raw.origin + "/", .maxBody = Bound}); };
        if (error) {
            EXPECT_THAT(fetch, testing::ThrowsMessage<Error>(HasSubstr(error)));
        } else {
            const std::string body = fetch();
            EXPECT_EQ(body, exact);
            EXPECT_LE(body.capacity(), Bound); // nor was more memory taken for it
        }
    }
}

TEST_F(HttpTest, AStartUpFileIsRefusedPastItsBound) {
    StartClient();
    // Nothing but blanks, so the bound has to end the load, not a parser.
    const RawServer raw([](auto& peer) { Endlessly(peer, Ok, std::string(4096, ' ')); });
    std::optional<FetchResult> result;
    GameMain::singleton()->Load(raw.origin + "/StreamingAssets/Config.txt", [&](const auto& got) { result = got; });
    StepUntil([&] { return result.has_value(); });
    EXPECT_THAT(result->error.value_or(""), HasSubstr("the answer passes the 1048576 bytes allowed for it"));
}

TEST_F(HttpTest, ATricklingAnswerFailsAtTheDeadlineOfItsAttemptAndOneWithoutDeadlineOrPaceOnlyWhenSilent) {
    using namespace std::chrono_literals;
    using std::chrono::steady_clock;
    StartClient();
    log.TakeWarnings();
    const RawServer trickle([](auto& peer) {
        // A byte every 2 seconds never leaves the line silent for long, so the deadline for the
        // whole attempt is what ends it.
        for (bool open = peer.Send(Ok); open; peer.Wait(2s))
            open = peer.Send("x");
    });
    const steady_clock::time_point begun = steady_clock::now();
    HttpTool::RequestGetHttp<int>(trickle.origin + "/api/GetVersion_V1/e30=", [](int) {});
    Settle();
    const auto took = steady_clock::now() - begun;
    // Measured on the steady clock, since the exchange runs in real time.
    EXPECT_GE(took, 10s);
    EXPECT_LT(took, 12s);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("the exchange took longer than the 10000 ms allowed")));

    // Without a deadline or a pace, an answer may come slowly, so long as it keeps coming.
    const RawServer slow([](auto& peer) {
        peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n");
        // Six pauses of 300 ms make 1.8 seconds, more than the timeOut of 1000 ms, but no single
        // silence reaches it.
        for (int i = 0; i < 6; ++i, peer.Wait(300ms))
            peer.Send("b");
    });
    std::string body;
    Http::Fetch(
        {.url = slow.origin + "/a.bundle", .timeOut = 1000, .onData = [&](ByteView piece) { body += AsText(piece); }});
    EXPECT_EQ(body, "bbbbbb");
}

TEST_F(HttpTest, AnAnswerBelowItsPaceFailsAtTheEndOfAWindow) {
    // Half a window after the headers, `first` bytes; a quarter after the window, before the silence runs out, the
    // rest.
    constexpr int Window = 1200;
    // A window needs 1024 bytes, or the rest of the answer if that is less. Of 1100 stated bytes,
    // 1023 fail and 1024 pass, and the 76 left over then suffice for the next window; of 600
    // stated, 599 fail.
    const struct {
        const char* name;
        size_t stated;
        size_t first;
        const char* error; // none when the answer is taken
    } cases[] = {
        {"a byte short of the pace", 1100, 1023, "the server sent 1023 bytes in 1.2 s, fewer than the 1024 needed"},
        {"the pace", 1100, 1024, nullptr},
        {"a byte short of a rest below the pace", 600, 599,
         "the server sent 599 bytes in 1.2 s, fewer than the 600 needed"},
    };
    for (const auto& [name, stated, first, error] : cases) {
        SCOPED_TRACE(name);
        const RawServer raw([&](auto& peer) {
            peer.Send(Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n", stated));
            // The first bytes come at 600 ms and the window ends at 1200. The rest would follow at
            // 1500, before the 1200 ms of silence run out at 1800.
            peer.Wait(std::chrono::milliseconds(Window / 2));
            peer.Send(std::string(first, 'b'));
            peer.Wait(std::chrono::milliseconds(Window * 3 / 4));
            peer.Send(std::string(stated - first, 'b'));
        });
        std::string body;
        const auto fetch = [&] {
            Http::Fetch(
                {.url = raw.origin + "/", .timeOut = Window, .minBytesPerTimeOut = 1024, .onData = [&](ByteView piece) {
                     body += AsText(piece);
                 }});
        };
        if (error) {
            EXPECT_THAT(fetch, testing::ThrowsMessage<Error>(HasSubstr(error)));
        } else {
            fetch();
            EXPECT_EQ(body.size(), stated);
        }
    }
}

TEST(HttpRedirectTest, ARequestBegunOverHttpsStaysOnIt) {
    EXPECT_STREQ(Http::RedirectSchemes("https://127.0.0.1/"), "https");
    // The scheme is recognised whatever its case. An address begun over http may go on over
    // either.
    EXPECT_STREQ(Http::RedirectSchemes("HTTPS://127.0.0.1/"), "https");
    EXPECT_STREQ(Http::RedirectSchemes("http://127.0.0.1/"), "http,https");
}

TEST(HttpsTest, RefusesACertificateThatNobodySigned) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same, and the certificate's own key signs it, so no known
    // authority stands behind it. It names the address asked and is valid for an hour, which
    // leaves the signer as the ground for refusal.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    httplib::SSLServer server(certificate, key);
    // The server's TLS context holds its own references, so these can be released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });

    EXPECT_THAT([&] { Http::Fetch({.url = Format("https://127.0.0.1:{0}/", port)}); },
                testing::ThrowsMessage<Error>(HasSubstr("certificate")));
    // Must come before the thread is joined at the end of the scope, which would otherwise wait
    // for ever.
    server.stop();
}

TEST(JsonHelpTest, ReportsWhatDoesNotParseAndLaysOutATree) {
    LogWatch log;
    int value = 1;
    EXPECT_FALSE(JsonHelp::DeSerialize(" ", value));
    EXPECT_FALSE(JsonHelp::DeSerialize("{", value));
    // One warning for two failures: blank text is refused silently, the broken object is reported.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("JsonHelp DeSerialize")));
    // A leading byte order mark is skipped.
    EXPECT_EQ(JsonHelp::Parse<int>(AsBytes("\xEF\xBB\xBF 5")), 5);
    EXPECT_EQ(JsonFormat::JsonTree(R"({"a":[1,2]})"), "{\n\t\"a\":\n\t\t[\n\t\t\t1,\n\t\t\t2\n\t\t]\n}");
}

} // namespace
} // namespace game
