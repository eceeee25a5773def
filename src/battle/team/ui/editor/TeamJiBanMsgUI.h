#pragma once

#include "ui/windows/View.h"

namespace game::team {

/// Every fetter of the game, with its icon, name and description.
class TeamJiBanMsgUI final : public View {
public:
    static void Describe(Class<TeamJiBanMsgUI>& c);

protected:
    void CreateImp() override;

private:
    Ref<Node> content;
};

} // namespace game::team
