#pragma once

#include "records/reward/Reward.h"
#include "records/summon/GetCardData.h"
#include "records/summon/GetCardTenActivity.h"
#include "standin/server/Answers.h"

namespace game::summon {
struct getCard_ITEM;
}

namespace game::standin {

/// The player's banners and the day's draws left, which the value table's daily allowance fills again at its refresh
/// row. A Normal banner deals five positions, for its price or, when it is free, once those it dealt last have reset a
/// day after their deal. Every card is rolled by the banner's row, through the client's row type (its rate-up map is
/// built from its columns), by the roll that the client's rates describe; a hero that is owned already comes as the
/// card points that the value table names for its rarity. While a ten-draw activity of a banner's row runs, each ten
/// draw of that banner is a round: it is charged at its round's price and brings its round's bonus.
///
/// What the roll leaves to the server, and how it is chosen here:
/// - the pity: each card is rolled with the weight that the rates window shows for the banner's counter
///   (`getCard_ITEM::PityWeight`), and the counter is that of the cards of a ten-draw banner since its last card of the
///   top rarity, counted card by card; Normal and choose-ten banners keep theirs as it is;
/// - no rarity is forced, none held back and no hero left out (`forceRarity` 0, `ignoreOrange` false, `ignoreHeroID`
///   0), so the rates shown are the rates dealt; a Normal position rolls its source by its position's row, and a card
///   of a ten-draw or choose-ten banner by none (position 0);
/// - no card is dealt as pieces: the piece-rarity roll is not made, which the sample's `piece_chance` of 0 agrees with;
/// - `mustGetSSRNum`, `forceTenSSRRate`, `forceTenNumSSR`, `TenCompanyRarity` and `TenCompanyNum` are not read: the
///   sample leaves them 0, and the rates shown have no place for a guarantee that they would add;
/// - a roll that gives no hero (nothing of its rarity weighs) is made again, rarity and all, up to `RollsPerCard` times
///   in all; a card that still has none refuses the whole draw before anything is paid or dealt.
///
/// The cards of one draw follow from its seed, `nextSeed`, which each draw takes and moves on.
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
    /// No card drawn from the ten-draw banner yet, so that its counter since the last card of the top rarity is 0.
    void OnNewCharacter(DateTime named) override;

    /// The rolls of a card that gives no hero before its draw is refused.
    static constexpr int RollsPerCard = 20;

    const Ref<summon::GetCardDatas> db = New<summon::GetCardDatas>();
    /// The seed of the next draw. The first is drawn anew at each launch; the tests' fixture and the plays fix it.
    int nextSeed = 0;
    /// Tests clear it to see the pushes that come before the whole state.
    bool pushOnSelection = true;

private:
    Ref<summon::GetCardDataItem> AddBanner(Guid id, int tmpID);
    void LinkActivities();
    void Draw(Guid id, int pos);
    void DrawTen(const Ref<summon::GetCardDataItem>& banner, int pos);
    void DrawNormal(const Ref<summon::GetCardDataItem>& banner, int pos);
    void DrawChooseTen(const Ref<summon::GetCardDataItem>& banner, int pos);
    void GiveUp(Guid id);
    /// Takes away the positions of each Normal banner whose reset second has come, and pushes the banner if asked.
    void ResetPositions(bool push);

    /// The banner's row, through the client's row type; null without one.
    Ref<summon::getCard_ITEM> RowOf(const summon::GetCardDataItem& banner) const;
    /// `count` cards at positions 1 on, rolled by the banner's row under the next seed: a Normal banner's by their
    /// positions, others' by none, each with the pity of the counter that it meets. Empty when one gives no hero.
    List<Ref<summon::ChipData>> Roll(const summon::GetCardDataItem& banner, int count);
    /// Gives the card's hero, or card points for one that is owned.
    void Give(summon::ChipData& card, List<Reward>& rewards);
    /// The card points that a hero of that rarity drawn again gives, as the value table names them.
    int CardPoints(int rarity);
    /// Gives the cards and the rewards: `draws` cards of the day's allowance, `counted` draws of the banner.
    void Finish(const Ref<summon::GetCardDataItem>& banner, List<Reward>& rewards, int draws, int counted);
    /// The round of a running ten-draw activity of the banner's row that its next draw is; null without one.
    Ref<summon::GetCardTenRoundUnit> Round(const summon::GetCardDataItem& banner) const;
};

} // namespace game::standin
