/*
 * Registers the challenge block under 127 and, as a subtype of PlayerLogicDataBase, under 228; it
 * lists no fields of its own.
 */
#include "records/FeatureRecords.h"
#include "records/challenge/ChallengeCommonDatas.h"
#include "records/codec/PublicSerializer.h"

namespace game::challenge {

void ChallengeCommonDatas::Describe(Class<ChallengeCommonDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(228);
}

} // namespace game::challenge

void game::RegisterChallengeRecords(PublicSerializer& model) {
    using namespace challenge;

    model.Add<ChallengeCommonDatas>(127);
}
