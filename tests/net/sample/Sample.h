#pragma once

// What the tests, the benchmark and the fuzzer of the network talk about.

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/NullableString.h"
#include "net/connection/ClientNet.h"
#include "records/services/AppInfo.h"

namespace game {

GAME_ENUM(eSuit, Hearts = 1, Spades = 4);

/// Has the type id 21. Either end may call it.
struct ISample {
    static constexpr RemoteInterface info{"Game.Tests.ISample", "6B29FC40-CA47-1067-B31D-00DD010662DA"};

    static constexpr Method<int(int)> Echo{info, 0, "Echo"};
    static constexpr Method<void(int, NullableString, std::optional<List<int>>)> Mixed{info, 1, "Mixed"};
    static constexpr Method<void(List<NullableString>, List<Ref<GateInfo>>)> Lists{info, 2, "Lists"};
    static constexpr Method<void()> Ping{info, 3, "Ping"};
    static constexpr Method<void(Guid, eSuit, Dict<int, bool>)> Values{info, 4, "Values"};
    static constexpr Method<Task<Ref<GateInfo>>(std::string)> Find{info, 5, "Find"};
    static constexpr Method<void(Action<int>, Action<int>)> Watch{info, 300, "Watch"};

    using Methods = MethodList<Echo, Mixed, Lists, Ping, Values, Find, Watch>;
};

/// Loads ISample, the gate's interfaces (22 and 23) and those of a connection.
void LoadSampleRegistry(RemoteRegistry& registry);

/// A connection with a queue, which goes through the gate's handshake on every link as the login does.
class SampleClient : public ClientNet {
public:
    SampleClient();

    void BindPushes(PushTable& pushes) override;

protected:
    void OnConstructed() override;
    void OnConnected() override;

private:
    void FinishHandshake();

    bool firstLogin = true;
};

} // namespace game
