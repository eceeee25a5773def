#pragma once

// A button that starts a show raid: `<Use ... onClick="ShowRaidEntry.Open"><ShowRaidEntry id="1"/></Use>`. The hub
// offers one until the modes that fight bring their own ways in.

#include "engine/scene/Component.h"

namespace game::replay {

class ShowRaidEntry final : public Component {
public:
    static void Describe(Class<ShowRaidEntry>& c);

    void Open();

    int id = 1;
};

} // namespace game::replay
