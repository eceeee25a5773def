#pragma once

#include "ui/windows/View.h"

namespace game {

class ServerInfoUI;
class Toggle;
class ToggleGroup;
class UINodeBaseTween;

/// The list of servers, in two tabs: the recommended ones, and all. A pick goes to LoginPlugin::RefreshEvent.
class ServerUI final : public View {
public:
    static constexpr const char* UIName = "ServerUI";

    static void Describe(Class<ServerUI>& c);

    void SwitchToogle(int index);

private:
    void CreateImp() override;
    void OnStart() override { SwitchToogle(0); }

    void RecommendServerOnClick(bool isOn);
    void AllServerOnClick(bool isOn);
    void ReArrangeServers();

    Ref<Node> serverRoot;
    List<Ref<Toggle>> toggles;
    Ref<ToggleGroup> toggleGroup;
    Ref<UINodeBaseTween> changeTween;

    List<Ref<ServerInfoUI>> serverInfos; // as they are shown
};

} // namespace game
