/*
 * Plays the native side of a phone, so that a test can start the client on a chosen channel and
 * read back what it asked of the SDK. The client's lookups give named handles, and each method
 * called on one is written to a single list in the order of the calls, then answered from a
 * script. Messages go the other way through Receive. The host is put in place after the client has
 * started, and TakeCalls empties the list, so each reading covers only what happened since the
 * last.
 */
#pragma once

#include "base/Class.h"
#include "base/Text.h"
#include "resources/config/GameConfig.h"
#include "shell/main/GameMain.h"
#include "shell/main/Launch.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/native/NativeBridge.h"
#include "shell/platform/sdk/Capabilities.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "shell/platform/sdk/PlatformPay.h"
#include "tests/shell/support/GameTest.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A native side that has every class and writes down every call, as "Class.method(arguments)". Unless a test says
/// otherwise, a method or a field gives an object named after it.
class ScriptedHost final : public Object, public INativeHost {
public:
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // By method name.
    Dict<std::string, Value> results;
    // Names of methods that throw when called.
    List<std::string> failing;
    int orientation = 0;

private:
    // One type serves for classes, objects and results alike. A handle prints as its name, so what
    // GetInstance returned shows up in a later call as "InitSdk(GetInstance)".
    struct Handle final : NativeObject {
        Handle(ScriptedHost* host, std::string name) : host(host), name(std::move(name)) {}

        // The call is written down before it can fail, so a refused call still appears in the
        // list. Results and failures go by method name alone, whatever the class.
        Value Call(const std::string& method, const List<Value>& args) override {
            List<std::string> texts;
            for (const Value& argument : args)
                texts.Add(argument.IsNull() ? "null" : argument.ToString());
            host->calls.push_back(name + "." + method + "(" + Join(",", texts) + ")");
            if (host->failing.Contains(method))
                throw Error("refused");
            return host->results.Get(method, Field(method));
        }
        Value Field(const std::string& field) override { return New<Handle>(host.Lock().get(), field); }
        std::string ToString() const override { return name; }

        // Weak, so that handles kept by the client do not keep the host alive.
        const Weak<ScriptedHost> host;
        const std::string name;
    };

    // Keeps only what follows the last dot: "a.b.GetSdk" becomes "GetSdk".
    Ref<NativeObject> FindClass(const std::string& name) override { return New<Handle>(this, Split(name, '.').Last()); }
    std::string applicationId() const override { return "our.game"; }
    bool IsOnMobileData() const override { return true; }
    int ScreenOrientation() const override { return orientation; }

    std::vector<std::string> calls;
};

class ChannelTest : public GameTest {
protected:
    static constexpr int Pc = 0;
    static constexpr int Tolvane = 2;
    static constexpr int Sorvel = 3;
    static constexpr int SorvelOfficial = 4;

    /// Starts the client on that channel, with the scripted native side.
    void StartOn(int channel) {
        // Added before StartClient, so that the channel is already chosen when the configuration
        // is used.
        Launch::Get().onConfig.Add(login, [=](Config& config) { config.channelID = channel; });
        StartClient();
        NativeBridge::Get().host = host; // only now, so that the memory probe stays out of the calls
        CountLogins();
    }

    void CountLogins() {
        GameMain::singleton()->sdkCallBack.ELoginCallBack.Add(login, [this] { ++logins; });
    }

    /// A message of the native side.
    void Receive(std::string message, std::string text = {}) {
        // Steps and settles after posting, so a test can check the effects as soon as this
        // returns.
        NativeBridge::Get().Post(std::move(message), std::move(text));
        Step();
        Settle();
    }

    static Ref<PlatformLogin> LoginModel() { return FindSdk()->LoginModel(); }
    static Ref<PlatformPay> PayModel() { return FindSdk()->PayModel(); }

    static constexpr Guid OrderId{"11111111-2222-4333-8444-555555555555"};
    const ShopItemData gems{.shopId = Guid("99999999-2222-4333-8444-555555555555"),
                            .payTableId = 7,
                            .thirdId = "gems_60",
                            .payMoney = Decimal::Parse("5.99"),
                            .productName = "Gems",
                            .productDesc = "Sixty gems",
                            .currencyType = "EUR"};
    const Ref<ScriptedHost> host = New<ScriptedHost>();
    int logins = 0;
};

} // namespace game
