#pragma once

#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "ui/windows/View.h"

namespace game {

class SystemUIMaskData final : public WindowData {
public:
    static void Describe(Class<SystemUIMaskData>& c);

    SystemUIMaskData() = default;
    explicit SystemUIMaskData(SystemAIEnum aitype) : aitype(aitype) {}

    SystemAIEnum aitype = SystemAIEnum::Oracle;
};

/// Covers the screen during automatic play, and has the button that stops it. A mode registers it under a window name
/// of its own.
class SystemUIMask final : public View {
public:
    static void Describe(Class<SystemUIMask>& c);

    /// The button shows only while the mask's kind of play is on.
    void ShowAutoBattleBtn(bool sh);
    void ShowMask(bool sh);
    /// Stops every mode that is playing.
    void ClickAutoBattle();

private:
    void CreateImp() override { mData = Data<SystemUIMaskData>(); }

    Ref<Node> maskObj;
    Ref<Node> btnObj;
    Ref<SystemUIMaskData> mData;
};

} // namespace game
