#pragma once

#include "ui/windows/View.h"

namespace game::profile {

/// A player's card in a window of its own. Its action buttons have nothing behind them.
class PlayerUserInfoUI final : public View {
public:
    static void Describe(Class<PlayerUserInfoUI>& c);

private:
    void CreateImp(const Value& val) override;

    Ref<Node> userinfoRoot;
    Ref<Label> usrName;
    Ref<Label> usrLevel;
    Ref<Label> userUID;
};

} // namespace game::profile
