#pragma once

#include "heroes/hero_widgets/api/HeroCardData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game::backpack {
class IItem;
class IItemGrid;
} // namespace game::backpack

namespace game::hero_widgets {

class HeroCardUI;
class HeroCardUI_NotOwn;

/// A cell of a recycled list of hero cards. It makes each kind of card on first need and keeps it; in the decompose
/// mode it shows the hero's fragment stack under the card.
class HeroCardItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HeroCardItem>& c);

    void SetData(const Value& data, int index) override;
    void ShowPiece();
    void HidePiece();

    const Ref<HeroCardUI>& ownedCard() const { return heroCardUI; }
    const Ref<HeroCardUI_NotOwn>& notOwnedCard() const { return heroCardUINotOwn; }

    Ref<Node> ownHero;
    Ref<Node> notOwnHero;
    Ref<Node> pieceRoot;
    Ref<Node> itemGridRoot;
    Ref<Label> pieceCount;

private:
    void InitCard();
    void ItemChange(int count);
    void OnClickItemGrid();
    int FragmentCount() const;

    Ref<HeroCardUI> heroCardUI;
    Ref<HeroCardUI_NotOwn> heroCardUINotOwn;
    Ref<HeroCardData> heroCardData;
    int heroID = 0;
    Ref<backpack::IItem> item;
    Ref<backpack::IItemGrid> itemGrid;
};

} // namespace game::hero_widgets
