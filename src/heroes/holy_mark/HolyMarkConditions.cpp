// The kinds of condition that measure holy cores and marks. The core level of a hero and the number of heroes whose
// core passes a comparison are computed on the client, the count kept until a core is fed; the marks of a quality are
// counted by the server.

#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Values.h"
#include "records/holy_mark/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::holy_mark {
namespace {

using statistics::RegisterKind;
using Type = statistics::eConditionType;

/// The starting level for a hero that is not owned or has no record.
int64_t CoreLevelOf(const HeroHolyCoreLevelActionData& condition, Player& player) {
    const Ref<hero::IHeroPublic> hero = player.GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroPublic(condition.resID);
    const Ref<HolyMarkData> data =
        hero ? player.GetPlayerLogic<HolyMarkLogic>()->GetHeroHolyMarkData(hero->guid()) : nullptr;
    return data ? data->Level() : Values::Get().HolyCore_InitLevel;
}

int64_t CountByCoreLevel(const HolyCoreLevelHeroNumActionData& condition, HolyMarkLogic& marks) {
    int64_t count = 0;
    for (const auto& [heroGuid, data] : marks.allHeroHolyMarkData())
        if (data && condition.level && condition.level->Check(data->Level()))
            ++count;
    return count;
}

} // namespace

void RegisterHolyMarkConditionKinds() {
    RegisterKind<HeroHolyCoreLevelActionData>(Type::HeroHolyCoreLevel)
        .Key(&HeroHolyCoreLevelActionData::resID, "hero")
        .Live(CoreLevelOf);
    RegisterKind<HolyCoreLevelHeroNumActionData>(Type::HolyCoreLevelHeroNum)
        .Comparison(&HolyCoreLevelHeroNumActionData::level)
        .Live<HolyMarkLogic>(CountByCoreLevel)
        .Cached();
    RegisterKind<HolyMarkQualityNumActionData>(Type::HolyMarkQualityNum)
        .Comparison(&HolyMarkQualityNumActionData::quality);
}

} // namespace game::holy_mark
