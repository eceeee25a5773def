#pragma once

#include "ui/windows/View.h"

namespace game {
class Label;
} // namespace game

namespace game::guild {

class ClientUnion;

/// Confirming a level-up: the level and member cap now and after, the fund it costs, and whether the player's
/// position may raise the level, as it stood when the window opened.
class UnionBuildConfirmUI final : public View {
public:
    static void Describe(Class<UnionBuildConfirmUI>& c);

    Task<> LevelUp();
    void OnClickCloseBtn() { Close(); }

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

    Ref<Label> unionLastLevel;
    Ref<Label> UnionLevel;
    Ref<Label> UnionPeopleCountBefore;
    Ref<Label> UnionPeopleCountNew;
    Ref<Label> needFundTxt;
    Ref<Node> LevelUpBtn;
    Ref<Node> permissonTip;
    Ref<Node> maxLevelHideObj;
    Ref<Node> maxLevelShowObj;
    Ref<ClientUnion> selfUnion;
    bool canLevel = false;
};

} // namespace game::guild
