#pragma once

#include "economy/summon/Banner.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "records/reward/RewardSet.h"
#include "records/summon/GetCardTenActivity.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/guide/api/GuideEnum.h"

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::summon {

/// The player's banners as the server pushes them, the ten-draw activity of each, the red dots, and the rewards that
/// wait for the end of a draw.
class GetCardLogic final : public PlayerLogicPublicSingleton<GetCardLogic>, public IGetCardClientLogic {
public:
    const Ref<GetCardDatas>& dbData() const override { return data; }
    /// The banner of that id, or null.
    Ref<Banner> GetBanner(Guid id) const;
    List<Ref<Banner>> Banners() const override;

    bool haveTenFlag = false;
    bool haveChooseTenFlag = false;
    Ref<Banner> normalItem;
    float effectTime = 0.4f; // fade and scale time of a fragment card

    void SetGetCardEffectUIVisible(bool b) override;
    bool GetCardEffectUIVisible() const override { return getcardEffectUIVisible; }
    int BannerDrawKind(Guid id) const override;

    void ShowReward() override;
    void ClearReward() override { _showReward = nullptr; }
    const Ref<RewardSet>& gatheredRewards() const { return _showReward; }

    /// Opens the hero's message window, after the dark transition when the effects show. An id below 1 names no
    /// hero, as a refused summon from fragments answers (-1 or 0): its message would show nothing and ignore every
    /// tap, so none opens.
    void CreateGetCardMsgUI(int cardID);
    Ref<Node> CreateGetCardMsg(const Ref<Node>& parent, int cardID, Action<> click, const Ref<ResourceSet>& resource,
                               int query) override;

    // The cards of a result. A card that gives its hero shows the hero's head; one that gives card points instead
    // shows the head and then turns into the points, and back ("CardFruit").

    void AddCards(const List<Ref<ChipData>>& cards, const Ref<Node>& parent, const Ref<ResourceSet>& resource,
                  bool showSound) override;
    /// Null for no card, or when the head cannot be made.
    Ref<hero_widgets::IHeroHeadCard> AddChipCard(const Ref<ChipData>& card, const Ref<Node>& parent,
                                                 const Ref<ResourceSet>& resource);
    void AddChipCardFruit(const Ref<ChipData>& card, const Ref<Node>& parent,
                          const Ref<ResourceSet>& resource) override;
    void ShowAllCardFruitEffect(const Ref<Node>& parent) override;
    /// The Normal banner's dot: shown while its positions may be dealt and none is opened.
    int CheckInNormal();

    /// The banner of the first running ten-draw activity for that template, or null.
    Ref<GetCardTenActivity> GetTimeLimitGetCardActivity(int tempID) const;

    void RemoveData(Guid id) override;

private:
    void Load() override;
    void OnStart() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;

    void InitData(const Ref<GetCardDatas>& value);
    void UpdateData(const Ref<GetCardDataItem>& value);
    void GetClipData(Guid id, int pos, int heroid, int itemCount);
    void GiveUpData(Guid id);
    void UpdateCount(int count);
    void AddReward(const Ref<RewardSet>& reward);

    void CheckHaveTen();
    void SetAcitivity(const Ref<Banner>& banner) const;
    void DoGuideEvent(guide::GuideEnum::EventType t, const List<int>& vs);
    void TalkEnd();

    Ref<GetCardDatas> data;
    Dict<Guid, Ref<Banner>> banners;
    Ref<RewardSet> _showReward;
    int _inNormalRed = 0;
    bool getcardEffectUIVisible = true;
};

/// The rarity badge ("ssr") of a card whose hero is better than the plainest.
void ShowHeroSSR(const Ref<hero_widgets::IHeroHeadCard>& card, int quality);

} // namespace game::summon
