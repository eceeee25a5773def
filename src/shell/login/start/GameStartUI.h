#pragma once

#include "shell/platform/ILoginPlugin.h"
#include "ui/core/UIItemWidget.h"

namespace game {

class UIDownload;
class UIGameLoad;

/// The start face of the login window. It runs the local install and the download as the login's state asks for them.
class GameStartUI final : public UIItemWidget {
public:
    static constexpr const char* UIName = "GameStartUI";

    static void Describe(Class<GameStartUI>& c);

private:
    void OnCreate() override;
    void SetLoginState(LoginState state, const Value& param);
    void ShowGameStartMsg(const std::string& msg);
    void ShowStorageShort(int64_t lacking);

    Ref<UIDownload> downLoad;
    Ref<UIGameLoad> gameLoad;
    Ref<Node> obj_gameStartMsg;
    Ref<Label> txt_gameStartMsg;
    bool showsStorage = false;
};

} // namespace game
