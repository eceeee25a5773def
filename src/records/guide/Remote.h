#pragma once

#include "base/Dict.h"
#include "records/remote/Method.h"

#include <string>

namespace game::guide {

struct IGuideServer {
    static constexpr RemoteInterface info{"Game.Guide.NetInterfaces.IGuideServer",
                                          "D25C9CCA-EF7F-4B17-B099-27DE1DDA7D0D"};

    /// Stores that guide `id` has reached `step`.
    static constexpr Method<void(int id, int step)> GuideData{info, 1, "GuideData"};
    static constexpr Method<void(int id)> GuideBubblesOver{info, 2, "GuideBubblesOver"};
    /// Records a click that counts only once.
    static constexpr Method<void(std::string id, bool b)> BehaviorClick{info, 3, "BehaviorClick"};

    using Methods = MethodList<GuideData, GuideBubblesOver, BehaviorClick>;
};

struct IGuideClient {
    static constexpr RemoteInterface info{"Game.Guide.NetInterfaces.IGuideClient",
                                          "BC83BA48-5100-4022-900D-4A2E7A63B10F"};

    static constexpr Method<void(int id, int step, bool isLogin)> GuideData{info, 4, "GuideData"};
    static constexpr Method<void(int id, int step)> StartGuide{info, 5, "StartGuide"};
    /// The keys are the node ids of the bubbles that the player is still to see.
    static constexpr Method<void(Dict<int, bool> data)> GuideBubbles{info, 6, "GuideBubbles"};
    static constexpr Method<void(Dict<std::string, bool> data)> BehaviorClicks{info, 7, "BehaviorClicks"};

    using Methods = MethodList<GuideData, StartGuide, GuideBubbles, BehaviorClicks>;
};

} // namespace game::guide
