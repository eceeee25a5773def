#pragma once

#include "ui/windows/View.h"
#include "ui/windows/WindowData.h"

namespace game {
class Label;
} // namespace game

namespace game::guild {

class ClientUnion;

/// What the result window shows: a level-up (`type` 1) or a contribution of `contributeType` (any other type).
class UnionBuildClosingData final : public WindowData {
public:
    static void Describe(Class<UnionBuildClosingData>& c);

    int type = 0;
    int contributeType = 0;
    int oriLevel = 0;
    int newLevel = 0;
};

/// The result of a contribution (the gains) or of a level-up (the level and member cap before and after).
class UnionBuildClosingUI final : public View {
public:
    static void Describe(Class<UnionBuildClosingUI>& c);

    void InitUI();
    void OnClickCloseBtn() { Close(); }

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

    Ref<Label> Title;
    List<Ref<Node>> contributeObjs;
    List<Ref<Node>> levelUpObjs;
    Ref<Label> unionLastLevel;
    Ref<Label> UnionLevel;
    Ref<Label> UnionPeopleCountBefore;
    Ref<Label> UnionPeopleCountNew;
    Ref<Label> ContributeValueTxt;
    Ref<Label> UnionMedalAddTxt;
    Ref<Label> UnionFundAddTxt;
    Ref<UnionBuildClosingData> uiData;
    Ref<ClientUnion> selfUnion;
};

} // namespace game::guild
