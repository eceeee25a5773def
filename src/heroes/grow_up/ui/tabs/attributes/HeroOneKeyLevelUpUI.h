#pragma once

#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::grow_up {

/// Confirms levelling a hero straight to a level with exp items ("HeroOneKeyLevelUpUI"): both levels and the items
/// that it will use; the button sends the request and closes at once.
class HeroOneKeyLevelUpUI final : public View {
public:
    static void Describe(Class<HeroOneKeyLevelUpUI>& c);

    void SetData(const Ref<hero::IHero>& hero, int maxLv);
    void OnClickOneKeyBtn();
    void OnClickClose();

    Ref<Label> curLvTxt;
    Ref<Label> maxLvTxt;
    Ref<Node> content;

    Guid heroGuid;
};

/// One cost cell: the item and how many of it are used.
class HeroOneKeyLevelUpItem final : public UIItemWidget {
public:
    static void Describe(Class<HeroOneKeyLevelUpItem>& c);

    /// `leftCount` is what stays in the bag; it is not shown.
    void SetData(int itemId, int count, int leftCount);

    Ref<Label> num;
    Ref<Node> content;
};

} // namespace game::grow_up
