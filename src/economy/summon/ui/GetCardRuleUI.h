#pragma once

// "GetCardRuleUI": the chances of the three rarities on a banner, with what the pity adds to the top one, and every
// hero the banner can give, the rate-up ones first and marked.

#include "ui/windows/View.h"

namespace game {
struct Hero_s_Item;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::summon {

class Banner;

class GetCardRuleUI final : public View {
public:
    static void Describe(Class<GetCardRuleUI>& c);

    void SetData(const Ref<Banner>& data);

    Ref<Label> quality5Rate;
    Ref<Label> quality4Rate;
    Ref<Label> quality3Rate;
    Ref<Node> itemParent;
    Ref<Node> activityTemplateRoot;

protected:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
};

class GetCardRuleItem final : public UIItemWidget {
public:
    static void Describe(Class<GetCardRuleItem>& c);

    void SetData(const Ref<Hero_s_Item>& v) { item = v; }

    Ref<Hero_s_Item> item;
    bool isUp = false;
    Vector2 headwh{0, 0};
    Ref<Node> itemRect;
    Ref<hero_widgets::IHeroHeadCard> heroHeadCard;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game::summon
