#pragma once

#include "base/Event.h"
#include "social/talk/api/TalkData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class CanvasGroup;
class Label;
} // namespace game

namespace game::money {
class MoneyIconUI;
}

namespace game::talk {

/// One button of the option window. A grey one ignores clicks; another reports its id.
class TalkOptionUI final : public UIItemWidget {
public:
    static void Describe(Class<TalkOptionUI>& c);

    void Init(const Ref<TalkOptionUIData>& option);
    void OnClick();

    const Ref<TalkOptionUIData>& optionData() const { return data; }

    Event<int> onClick{this};

private:
    void Show();

    Ref<Label> txt;
    Ref<Node> specialSign;
    Ref<Node> ContentRoot;
    Ref<CanvasGroup> cg;
    Ref<Node> costRoot;
    Ref<money::MoneyIconUI> costType;
    Ref<Label> costCount;
    Ref<TalkOptionUIData> data;
};

} // namespace game::talk
