#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

class ServerInfoUI;

/// A heading with server entries below it, for a layout that groups them.
class ServerZone final : public UIItemWidget {
public:
    static void Describe(Class<ServerZone>& c);

    void Init(int zoneId);
    void InitRecommand();
    void AddServerInfo(ServerInfoUI& ui);

    Ref<Node> rt_serverRoot;

private:
    Ref<Label> text_zone;
    Ref<Node> obj_serverInfo;
    Ref<Node> obj_empty;
};

} // namespace game
