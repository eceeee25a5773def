#pragma once

#include "net/registry/RemotingTypeCatchMgr.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/net/sample/Sample.h"

namespace game {

/// A framework root with networking, and the sample interfaces.
class NetTest : public FrameworkTest {
protected:
    NetTest();

    /// The message's frame, as hexadecimal bytes between blanks.
    static std::string FrameOf(const Ref<IMessage>& msg);
    /// Feeds the bytes to a decoder `step` at a time.
    static std::vector<MessageRef<>> Decode(std::string_view hex, size_t step = SIZE_MAX);
};

/// Receives ISample, and notes what it was called with.
class SampleReciver : public Object, public INetReciver {
public:
    void BindPushes(PushTable& pushes) override;

    /// Throws for a negative value.
    int Echo(int value);
    void Ping() { Invoke(onPing); }
    Task<Ref<GateInfo>> Find() { return found.task(); }
    void Watch(const Action<int>& first, const Action<int>& second) { watchers = {first, second}; }

    List<int> echoed;
    Action<> onPing;
    TaskSource<Ref<GateInfo>> found;
    List<Action<int>> watchers;
};

} // namespace game
