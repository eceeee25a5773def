#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {
class ICardModel;
class Image;
class ScrollView;
struct model_ITEM;
} // namespace game

namespace game::game_wrapper {

/// A hero of the loading screen's list inside another screen: names, voice credit, description, quality and
/// painting. It shows one when it starts and, while `canRefresh`, another on each tap, never the one before.
class UIHeroShow final : public UIItemWidget {
public:
    static void Describe(Class<UIHeroShow>& c);

    void Refresh();
    void ClickRefresh();

    bool canRefresh() const { return _canRefresh; }
    void SetCanRefresh(bool value) { _canRefresh = value; }

private:
    void OnStart() override;
    void ShowModel(const model_ITEM& model);
    void OnCardLoaded(const Ref<ICardModel>& loaded);

    Ref<Label> HeroRealName;
    Ref<Label> HeroName;
    Ref<Label> CVText;
    Ref<Label> HeroDesText;
    Ref<Node> cardRoot;
    Ref<Image> HeroQualityImg;
    Ref<ScrollView> textArea;

    Ref<ICardModel> card;
    /// Until the hero is shown. One whose rows are missing never is, and later refreshes do nothing.
    bool bLoadRefresh = false;
    bool _canRefresh = false;
    int curIndex = -1;
};

} // namespace game::game_wrapper
