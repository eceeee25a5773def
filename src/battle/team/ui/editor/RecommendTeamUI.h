#pragma once

#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class Label;
} // namespace game

namespace game::team {

class RecommendTeamItemData : public Object {
public:
    int t_id = 0;
};

/// An entry of the recommended teams. It keeps its data and shows the layout it was made with.
class RecommendTeamItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<RecommendTeamItemUI>& c);

    /// Keeps a RecommendTeamItemData, and null for anything else.
    void SetData(const Value& data, int index) override;

    Ref<RecommendTeamItemData> uiData;

private:
    Ref<Node> NotHaveSign;
    Ref<Node> HaveSign;
    Ref<Node> heroRoot;
    Ref<Node> TxtSignObj;
    Ref<Label> TxtSign;
};

/// The recommended teams, as the template lays them out.
class RecommendTeamUI final : public View {
public:
    static void Describe(Class<RecommendTeamUI>& c);

protected:
    void CreateImp() override {}

private:
    Ref<ALoopList> TeamItem;
};

} // namespace game::team
