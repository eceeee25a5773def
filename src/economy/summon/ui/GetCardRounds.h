#pragma once

// "GetCardActivityUI": the rounds of a banner's ten-draw activity, each with its price before and after the
// discount and its bonus reward. It is opened with the banner; anything else shows an empty window.

#include "ui/windows/View.h"

namespace game {
class TextImage;
}

namespace game::summon {

class GetCardTenRoundUnit;

class GetCardActivityUI final : public View {
public:
    static void Describe(Class<GetCardActivityUI>& c);

    Ref<Node> m_itemRoot;

protected:
    void CreateImp(const Value& val) override;
};

class GetCardActivityItem final : public UIItemWidget {
public:
    static void Describe(Class<GetCardActivityItem>& c);

    void SetData(int cost, const Ref<GetCardTenRoundUnit>& unit);

    Ref<Label> m_textLun;
    Ref<TextImage> m_textStart;
    Ref<TextImage> m_textNow;
    Ref<Node> m_itemRoot;
    Ref<Label> m_itemName;
    Ref<Label> m_textYouhui;
    Ref<Node> m_textYouhuiObj;
    Ref<Node> m_itemContainer;
    float m_heroSize = 90;
    int startCost = 0;
    int nowCost = 0;

protected:
    void OnStart() override;

private:
    void ShowCosts();
    Routine ShowCostsAfterFrame();
};

} // namespace game::summon
