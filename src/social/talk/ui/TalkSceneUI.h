#pragma once

#include "base/Task.h"
#include "ui/windows/View.h"

namespace game {
class IVideoControl;
}

namespace game::talk {

class CGVideo;

/// The opening film of the player's language, over everything and with the game's other sounds off from its start to
/// its destruction. When the film ends the window runs the action it was opened with, then closes. A content without a
/// film ends at once.
class TalkSceneUI final : public View {
public:
    static void Describe(Class<TalkSceneUI>& c);

    /// CloseAsync awaits it first.
    void SetCloseAsync(std::function<Task<>()> func) { closeFunc = std::move(func); }
    /// Runs the action, then closes.
    void Close() override;
    /// Closes without the action.
    Task<> CloseAsync();

private:
    void CreateImp(const Value& data) override;
    void OnStart() override;
    void DestroyImp() override;

    Ref<Image> bg;
    Ref<Node> videoRoot;
    Ref<CGVideo> opVideo;
    Ref<IVideoControl> videoControl;
    Action<> closeCallBack;
    std::function<Task<>()> closeFunc;
};

} // namespace game::talk
