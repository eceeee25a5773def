#pragma once

#include "ui/loading/IRadarOfHero.h"
#include "ui/loading/LoadingUI.h"

namespace game {

class ICardModel;
class UISpriteAnimation;
struct model_ITEM;

/// The plain loading screen.
class SimpleLoading final : public LoadingUI {
public:
    static void Describe(Class<SimpleLoading>& c);

private:
    Ref<UISpriteAnimation> spriteAni;
};

/// The loading screen with a hero and a tip, both drawn by lot. A tap draws again.
class GameLoadingUI final : public LoadingUI {
public:
    static void Describe(Class<GameLoadingUI>& c);

private:
    void CreateImp() override { Refresh(); }
    void CreateImp(const Value&) override { Refresh(); }

    void ClickRefresh() { Refresh(); }
    void Refresh();
    Ref<IRadarOfHero> Radar();
    void ShowModel(const model_ITEM& model);
    void OnCardLoaded(const Ref<ICardModel>& loaded);
    void ShowTip();

    Ref<Label> HeroRealName;
    Ref<Label> HeroName;
    Ref<Label> CVText;
    Ref<Label> loadingTips;
    Ref<Node> cardRoot;
    Ref<Image> HeroQualityImg;
    Ref<Node> radarRoot;
    /// Made on the first refresh; null while the hero screens are not in the game.
    Ref<IRadarOfHero> radar;

    Ref<ICardModel> card;
    /// Until the hero is shown. One whose rows are missing never is, and the screen then stays as it is.
    bool bLoadRefresh = false;
};

} // namespace game
