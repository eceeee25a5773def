#pragma once

// The client side of the messaging service: one link per login to the address of the setting "ImAddress", with the
// gate's frames and handshake. Every call is answered on the main thread: with the service's value, or with the
// call's timeout answer (`ImCode::Timeout`, an empty list) when the link is lost, ten seconds pass first, or the
// service replies without a value. A link that does not come up is tried again every two seconds, and its calls wait
// for it until their time is up:
//
//     im->Open("127.0.0.1:1949");
//     const ImCode code = co_await im->Call(IImServer::Login, ImCode::Timeout, account, token);
//     im->onReceive.Add<&Chat::OnMessage>(this);
//
// A call made before Open, or after Close, gets its timeout answer in the next frame. The owner calls Update every
// frame. The ten seconds are the device's own, so that aligning the game's clock with the server's, which may move it
// by hours, neither ends a call early nor lets it wait for ever.

#include "base/Event.h"
#include "base/Task.h"
#include "framework/time/TimeInfo.h"
#include "net/calls/Sender.h"
#include "net/targets/PushTable.h"
#include "records/im/Remote.h"

#include <functional>
#include <string>
#include <vector>

namespace game::im {

class ImLink;

class ImClient final : public Object, public INetReciver {
public:
    static constexpr double TimeoutSeconds = 10;

    ImClient();
    ~ImClient() override;

    /// "host:port"; a new link in place of any other. False, and no link, for an address of another form.
    bool Open(const std::string& address);
    /// Drops the link; what waits is answered with its timeout answer.
    void Close();
    bool IsOpen() const;
    /// The handshake is done.
    bool IsConnected() const;
    const std::string& address() const { return openAddress; }
    void Update(const TimeInfo& t);

    template <class Result, class... Args>
    Task<Result> Call(const Method<Result(Args...)>& method, Result onTimeout,
                      const std::type_identity_t<Args>&... arguments) {
        const TaskSource<Result> source;
        const auto timeOut = [source, onTimeout] { source.TrySetResult(onTimeout); };
        if (!IsOpen()) {
            Expect([] { return false; }, timeOut, 0);
            return source.task();
        }
        AsyncCallOf<Result(Args...)> call(SendR(method, {&arguments...}));
        // A reply without a value is no answer: like a time-out, it takes the caller's fallback.
        call.SetCallback([source, onTimeout](bool answered, const Result& value) {
            source.TrySetResult(answered ? value : onTimeout);
        });
        Expect([source] { return source.IsCompleted(); }, timeOut, TimeoutSeconds);
        return source.task();
    }

    /// Calls that have not been answered, in either way.
    int pendingCount() const;

    Event<const Ref<ImMessage>&> onReceive{this};
    Event<> onKickoff{this};
    /// The link is gone, by Close or by loss.
    Event<> onLinkLost{this};

    void BindPushes(PushTable& pushes) override;

private:
    struct Pending {
        std::function<bool()> answered;
        std::function<void()> timeOut;
        double deadline = 0;
    };

    AsyncCallBase SendR(const MethodBase& method, ArgumentAddresses arguments);
    void Expect(std::function<bool()> answered, std::function<void()> timeOut, double seconds);
    void TimeOutAll();
    void Receive(const Ref<ImMessage>& message);
    void Kickoff();
    void OnLinkClosed();
    static double Now();

    Ref<ImLink> link;
    std::string openAddress;
    std::vector<Pending> pending;
    double now = 0;
    bool linkWasUp = false;
};

} // namespace game::im
