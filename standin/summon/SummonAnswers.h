#pragma once

#include "records/reward/Reward.h"
#include "records/summon/GetCardData.h"
#include "records/summon/GetCardTenActivity.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's banners and the day's draws left, which the value table's daily allowance fills again at its refresh
/// row. A Normal banner deals five positions, for its price or, when it is free, once those it dealt last have reset a
/// day after their deal. Draws deal cards in turn from a fixed list rather than by chance; a hero that is owned already
/// comes as the card points that the value table names for its rarity. While a ten-draw activity of a banner's row
/// runs, each ten draw of that banner is a round: it is charged at its round's price and brings its round's bonus.
class SummonAnswers final : public Answers {
public:
    static constexpr Guid NormalBanner{"6D1C2F60-0B1E-4C39-9D0A-3A1B7F2E5C01"};
    static constexpr Guid TenBanner{"6D1C2F60-0B1E-4C39-9D0A-3A1B7F2E5C02"};
    static constexpr Guid ChooseTenBanner{"6D1C2F60-0B1E-4C39-9D0A-3A1B7F2E5C03"};

    explicit SummonAnswers(GameServer& server);
    void BeforeSelection() override;
    void PushOnSelection() override;
    /// The day's draws come back whole at the times of their refresh row.
    void OnRefresh(int refreshId) override;

    const Ref<summon::GetCardDatas> db = New<summon::GetCardDatas>();
    /// Tests clear it to see the pushes that come before the whole state.
    bool pushOnSelection = true;

private:
    Ref<summon::GetCardDataItem> AddBanner(Guid id, int tmpID);
    void Draw(Guid id, int pos);
    void DrawTen(const Ref<summon::GetCardDataItem>& banner, int pos);
    void DrawNormal(const Ref<summon::GetCardDataItem>& banner, int pos);
    void DrawChooseTen(const Ref<summon::GetCardDataItem>& banner, int pos);
    void GiveUp(Guid id);
    /// Takes away the positions of each Normal banner whose reset second has come, and pushes the banner if asked.
    void ResetPositions(bool push);

    /// The next card of the list, at that position; a new hero is given at once.
    Ref<summon::ChipData> Deal(int position, bool give, List<Reward>& rewards);
    /// Gives the card's hero, or card points for one that is owned.
    void Give(summon::ChipData& card, List<Reward>& rewards);
    /// The card points that a hero of that rarity drawn again gives, as the value table names them.
    int CardPoints(int rarity);
    /// Gives the cards and the rewards: `draws` cards of the day's allowance, `counted` draws of the banner.
    void Finish(const Ref<summon::GetCardDataItem>& banner, List<Reward>& rewards, int draws, int counted);
    /// The round of a running ten-draw activity of the banner's row that its next draw is; null without one.
    Ref<summon::GetCardTenRoundUnit> Round(const summon::GetCardDataItem& banner) const;

    int next = 0;
};

} // namespace game::standin
