#pragma once

#include "ui/loading/LoadingUI.h"

namespace game {
class ICardModel;
struct model_ITEM;
} // namespace game

namespace game::game_wrapper {

/// A loading screen with a hero drawn by lot whose story line plays, its text under the names, and a tip. A tap draws
/// again.
class UIDownloading final : public LoadingUI {
public:
    static void Describe(Class<UIDownloading>& c);

    void Refresh();
    void ClickRefresh() { Refresh(); }

private:
    void CreateImp() override { Refresh(); }
    void CreateImp(const Value&) override { Refresh(); }

    void ShowModel(const model_ITEM& model);
    void OnCardLoaded(const Ref<ICardModel>& loaded);
    void ShowTip();

    Ref<Label> HeroRealName;
    Ref<Label> HeroName;
    Ref<Label> CVText;
    Ref<Label> HeroDesText;
    Ref<Label> loadingTips;
    Ref<Node> cardRoot;
    Ref<Image> HeroQualityImg;

    Ref<ICardModel> card;
    /// Until the hero is shown. One whose rows are missing never is, and the screen then stays as it is.
    bool bLoadRefresh = false;
};

} // namespace game::game_wrapper
