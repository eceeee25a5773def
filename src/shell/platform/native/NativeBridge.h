#pragma once

// The one way to the application's native side, where the channels' SDKs and the device's services live. Calls go out
// by class and method name and return at once. Answers come back as messages, each a name and a text, which wait in an
// inbox and are delivered on the main thread before the next frame's logic.
//
// The desktop has no host and so no classes. Game code goes through AndroidMgr, whose guarded calls allow for that.

#include "base/Event.h"
#include "base/List.h"
#include "base/Value.h"

#include <mutex>

namespace game {

/// A native class or object. Arguments and results are null, bool, int, int64_t, std::string or another NativeObject.
/// A failure of the native side is thrown as an Error.
class NativeObject : public Object {
public:
    /// Static, on a class.
    virtual Value Call(const std::string& method, const List<Value>& args = {}) = 0;
    virtual Value Field(const std::string& name) = 0;
};

/// What a port to a mobile system supplies.
class INativeHost {
public:
    virtual ~INativeHost() = default;

    /// Throws for a class that does not exist.
    virtual Ref<NativeObject> FindClass(const std::string& name) = 0;
    virtual std::string applicationId() const = 0;
    virtual bool IsOnMobileData() const = 0;
    /// How the screen is turned, as the engine numbers it: 3 landscape left, 4 landscape right, 0 unknown.
    virtual int ScreenOrientation() const { return 0; }
};

/// A service of the engine, so like the native side it outlives a relogin.
class NativeBridge final : public Object {
public:
    static NativeBridge& Get();

    /// Throws for a class that does not exist, and so always without a host.
    Ref<NativeObject> FindClass(const std::string& name) const;
    /// Any thread.
    void Post(std::string message, std::string text = {});

    /// Set before the game starts.
    Ref<INativeHost> host;
    /// A message that arrives while nobody listens is dropped.
    Event<const std::string& /*message*/, const std::string& /*text*/> onMessage;

private:
    void OnConstructed() override;
    void Deliver();

    std::mutex mutex;
    List<std::pair<std::string, std::string>> inbox;
};

} // namespace game
