/*
 * Runs one HTTP exchange with libcurl and blocks the calling thread until it ends. Fetch first
 * takes a Turn, which waits for a free place in the process-wide count of its origin, and then
 * runs a Transfer. The Transfer drives the thread's own multi handle in short polls and checks for
 * cancelling and the time limits between them, while its callbacks count bytes and keep or hand on
 * the body. An exception in a callback is stored in the Transfer and thrown again by Run.
 */
#include "resources/http/HttpClient.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"

#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace game::Http {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Bounds each single wait, for a turn as for network activity, so that cancelling is noticed soon.
constexpr int PollMilliseconds = 10;
constexpr long MaxRedirections = 50;
/// Of all the header lines of one exchange, redirections included. A server sends well under a kilobyte each time.
constexpr size_t MaxHeaderBytes = 128 << 10;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct Connections {
    std::mutex mutex;
    std::condition_variable released;
    Dict<std::string, int> openByOrigin;
    int limit = 10;
};

// Not destroyed at exit, so a thread that is still in a request then finds the mutex and the
// counts intact.
Connections& TheConnections() {
    [[clang::no_destroy]] static Connections connections;
    return connections;
}

void ThrowIfCancelled(const HttpRequest& request) {
    if (request.cancelled && request.cancelled())
        Throw(ErrorKind::Cancelled, "the request was cancelled");
}

/// One of a host's connections, for as long as it lives.
class Turn {
public:
    // Counted by origin: two ports or two schemes of one host each have a limit of their own.
    explicit Turn(const HttpRequest& request) : origin(Origin(request.url)) {
        std::unique_lock lock(all.mutex);
        // The count is read again after each wake-up, since notify_all also wakes the waiters of
        // other origins. The wait is timed, so cancelling is seen even if no turn is given back. A
        // throw here leaves the count untouched, because the destructor of an unfinished object
        // does not run.
        while (all.openByOrigin.Get(origin) >= all.limit) {
            all.released.wait_for(lock, milliseconds(PollMilliseconds));
            ThrowIfCancelled(request);
        }
        ++all.openByOrigin.GetOrAdd(origin);
    }

    ~Turn() {
        const std::lock_guard lock(all.mutex);
        // Removing an origin at zero keeps the table down to the origins in use.
        if (--all.openByOrigin[origin] == 0)
            all.openByOrigin.Remove(origin);
        all.released.notify_all();
    }

private:
    Connections& all = TheConnections();
    const std::string origin;
};

/// Holds the calling thread's open connections.
CURLM* ThreadPool() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // A multi handle must not be used by two threads at once, so each thread has its own. It
    // outlives the transfers, which is what lets the next one reuse an open connection.
    thread_local const Owned<CURLM, curl_multi_cleanup> pool(curl_multi_init());
    return pool.get();
}

class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request(request) {
        if (!pool || !easy)
            Throw(ErrorKind::Io, "the HTTP library could not be started");
        AddHeader("Accept", "*/*");
        AddHeader("Connection", "keep-alive");
        for (const auto& [name, value] : request.headers)
            AddHeader(name, value);
        Configure();
        // Comes last: if anything above throws, ~Transfer does not run, and a handle added earlier
        // would be freed without having been taken out of the pool.
        curl_multi_add_handle(pool, easy.get());
    }

    // Runs before `easy` is freed, also when Run throws midway, so the pool is left ready for the
    // thread's next transfer.
    ~Transfer() { curl_multi_remove_handle(pool, easy.get()); }

    std::string Run() {
        const CURLcode code = WaitForEnd();
        // A callback that fails makes the library stop with a mere write error, so the stored
        // exception, which holds the real cause, goes first.
        if (failure)
            std::rethrow_exception(failure);
        if (code == CURLE_UNSUPPORTED_PROTOCOL && RedirectSchemes(request.url) == std::string_view("https"))
            Throw(ErrorKind::Io, "a redirection leaves https, which is not followed");
        // The library gives up on a single header line past its own buffer, and calls that running out of memory.
        if (code == CURLE_OUT_OF_MEMORY && !bodyBegun)
            Throw(ErrorKind::Io,
                  Format("a header line passes the {0} bytes that the HTTP library takes", CURL_MAX_HTTP_HEADER));
        // An HTTP error status passes through here, so that the test below can report its number.
        if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
            Throw(ErrorKind::Io, curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division: 200 to 299 give 2 and pass, while 304 gives 3 and throws.
        if (status / 100 != 2)
            Throw(ErrorKind::Io, Format("the server answered with status {0}", status));
        return std::move(body);
    }

private:
    void AddHeader(const std::string& name, const std::string& value) {
        const std::string line = name + ": " + value;
        // A line break in the name or the value would begin another header line.
        if (line.find_first_of("\r\n") != std::string::npos)
            Throw(ErrorKind::Argument, "a header holds a line break");
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    void Configure() {
        // curl_easy_setopt is variadic and converts nothing, so each value must already have the
        // type its option expects, hence the 1L and the long{...}.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(request.url));
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirections);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_HTTP_VERSION, long{request.useHttp10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        set(CURLOPT_HEADERDATA, this);
        // Host gives lower case without the port, so "LOCALHOST:8080" matches too.
        if (const std::string host = Host(request.url); host == "127.0.0.1" || host == "localhost")
            set(CURLOPT_PROXY, ""); // a proxy's loopback is not ours
        // Setting the fields is what makes the request a POST. The library does not copy them, so
        // the request has to outlive the transfer. The size is given apart, so the body may hold
        // zero bytes.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    CURLcode WaitForEnd() {
        for (int running = 0;;) {
            ThrowIfCancelled(request);
            if (const CURLMcode code = curl_multi_perform(pool, &running); code != CURLM_OK)
                Throw(ErrorKind::Io, curl_multi_strerror(code));
            // Looked at before the limits, so an exchange that has just ended is not reported as
            // late.
            if (const CURLMsg* ended = curl_multi_info_read(pool, &running))
                return ended->data.result;
            const steady_clock::time_point now = steady_clock::now();
            if (now - lastHeard > milliseconds(request.timeOut))
                Throw(ErrorKind::Timeout, "the server did not answer in time");
            if (request.minBytesPerTimeOut > 0 && headersEnded && now - windowBegun >= milliseconds(request.timeOut))
                CheckPace(now);
            if (request.deadline > 0 && now - begun > milliseconds(request.deadline))
                Throw(ErrorKind::Timeout,
                      Format("the exchange took longer than the {0} ms allowed for it", request.deadline));
            curl_multi_poll(pool, nullptr, 0, PollMilliseconds, nullptr);
        }
    }

    /// At the end of each window of `timeOut`: the bytes that it brought against those that it had to.
    void CheckPace(steady_clock::time_point now) {
        // With 1000 bytes asked for, 5000 stated and 4600 received before this window, only the
        // remaining 400 are needed. An answer that states no length leaves the full demand in
        // place.
        size_t needed = request.minBytesPerTimeOut;
        curl_off_t stated = -1;
        if (curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated) == CURLE_OK && stated >= 0) {
            const auto before = static_cast<curl_off_t>(received - windowBytes);
            needed = std::min(needed, static_cast<size_t>(std::max<curl_off_t>(stated - before, 0)));
        }
        if (windowBytes < needed)
            Throw(ErrorKind::Timeout, Format("the server sent {0} bytes in {1} s, fewer than the {2} needed",
                                             windowBytes, request.timeOut / 1000.0, needed));
        windowBegun = now;
        windowBytes = 0;
    }

    // The library passes an item size of 1, so the third parameter is the number of bytes. No
    // exception may cross the library's C code: it is stored, and the returned error ends the
    // transfer.
    static size_t Receive(char* data, size_t, size_t size, void* context) noexcept {
        Transfer& self = *static_cast<Transfer*>(context);
        self.bodyBegun = true;
        self.received += size;
        self.windowBytes += size;
        try {
            if (self.request.onData)
                self.request.onData(AsBytes({data, size}));
            else
                self.Keep({data, size});
        } catch (...) {
            self.failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
        // Taken after the piece was handled, so the time that `onData` spends does not count as
        // the server's silence.
        self.lastHeard = steady_clock::now();
        return size;
    }

    static size_t ReceiveHeader(char* data, size_t, size_t size, void* context) noexcept {
        Transfer& self = *static_cast<Transfer*>(context);
        self.headerBytes += size;
        if (self.headerBytes <= MaxHeaderBytes) {
            // The blank line that ends the headers of an answer, the last of them that of the answer which counts.
            if (size <= 2 && (data[0] == '\r' || data[0] == '\n')) {
                // Each answer in a chain of redirections comes through here and starts the body
                // counts and the pace window afresh. `headerBytes` runs on, as its bound is for
                // the whole exchange.
                self.headersEnded = true;
                self.windowBegun = steady_clock::now();
                self.received = self.windowBytes = 0;
            }
            return size;
        }
        self.failure = std::make_exception_ptr(
            Error(ErrorKind::Io, Format("the headers pass the {0} bytes allowed for them", MaxHeaderBytes)));
        return CURL_WRITEFUNC_ERROR;
    }

    /// Grows the body no further than its bound, rather than by doubling past it. Into a new string, since a string's
    /// own `reserve` may round what it is asked for up to twice its capacity.
    void Keep(std::string_view piece) {
        // The subtraction cannot wrap, since this very check keeps the body within `maxBody`; a
        // sum of the two sizes could overflow.
        if (piece.size() > request.maxBody - body.size())
            Throw(ErrorKind::Io, Format("the answer passes the {0} bytes allowed for it", request.maxBody));
        if (body.size() + piece.size() > body.capacity()) {
            std::string grown;
            // With a bound of 4 MiB, a full capacity of 3 MiB grows to 4 MiB and not to 6.
            grown.reserve(std::min(std::max(body.capacity() * 2, body.size() + piece.size()), request.maxBody));
            grown.append(body);
            body.swap(grown);
        }
        body.append(piece);
    }

    const HttpRequest& request;
    CURLM* const pool = ThreadPool();
    Owned<curl_slist, curl_slist_free_all> headers;
    // Declared after `headers` and so destroyed before it, because the handle refers to that list.
    const Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    const steady_clock::time_point begun = steady_clock::now();
    steady_clock::time_point lastHeard = begun;
    size_t headerBytes = 0;
    bool headersEnded = false;
    bool bodyBegun = false;
    /// Of the present answer's body, and of the window of its pace that runs now.
    size_t received = 0;
    size_t windowBytes = 0;
    steady_clock::time_point windowBegun;
    std::string body;
    std::exception_ptr failure;
};

} // namespace

const char* RedirectSchemes(std::string_view url) {
    return ToLower(url.substr(0, 6)) == "https:" ? "https" : "http,https";
}

std::string Fetch(const HttpRequest& request) {
    const Turn turn(request);
    return Transfer(request).Run();
}

void SetConnectionLimit(int perHost) {
    const std::lock_guard lock(TheConnections().mutex);
    // With a limit of 0 no request would get its turn. Waiting threads see a raised limit at their
    // next timed wake-up.
    TheConnections().limit = std::max(perHost, 1);
}

} // namespace game::Http
