#include "net/transport/HostLookup.h"

#include "base/ThreadName.h"
#include "framework/BaseRandom.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/Clock.h"
#include "net/transport/Asio.h"

#include <thread>

namespace game::HostLookup {

namespace {

constexpr int Attempts = 11;
constexpr int PauseMilliseconds = 500;

std::string Resolve(const std::string& name, const Resolver& resolver, const std::stop_token& stop) {
    for (int attempt = 0; attempt < Attempts && !stop.stop_requested(); ++attempt) {
        try {
            if (const List<std::string> addresses = resolver(name); !addresses.IsEmpty())
                return addresses[BaseRandom::Next(addresses.Count())];
        } catch (const std::exception& error) {
            MyLog::LogError("ParseIP ip={0}, error={1}", LogQuote(name), LogQuote(error.what()));
        }
        Clock::Current().Sleep(PauseMilliseconds);
    }
    return {};
}

/// Its thread owns nothing of the game, and ends with the look-up, so none of it outlives a relogin.
class Lookup : public Object {
public:
    Task<std::string> Run(std::string name, Resolver resolver) {
        const Action<std::string> finish = Bind(this, [this](const std::string& ip) { found.SetResult(ip); });
        thread = std::jthread([=, queue = mainThread.get()](std::stop_token stop) {
            NameThisThread("lookup");
            queue->AddRun([finish, ip = Resolve(name, resolver, stop)] { finish(ip); });
        });
        co_return co_await found.task();
    }

private:
    const Ref<MainThreadLogic> mainThread = MainThreadLogic::singleton();
    const TaskSource<std::string> found;
    std::jthread thread;
};

} // namespace

List<std::string> AskDns(const std::string& name) {
    asio::io_context io;
    List<std::string> addresses;
    for (const auto& entry : asio::ip::tcp::resolver(io).resolve(name, ""))
        addresses.Add(entry.endpoint().address().to_string());
    return addresses;
}

Task<std::string> ParseIP(std::string addr, Resolver resolver) {
    if (addr.empty())
        return {};
    std::error_code notAnAddress;
    const asio::ip::address address = asio::ip::make_address(addr, notAnAddress);
    if (!notAnAddress)
        return Task<std::string>::FromResult(address.to_string());
    return New<Lookup>()->Run(std::move(addr), std::move(resolver));
}

} // namespace game::HostLookup
