#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/trial_field/TrialFieldData.h"

namespace game::trial_field {

void TrialFieldChapterData::Describe(Class<TrialFieldChapterData>& c) {
    c.Field<&TrialFieldChapterData::ID>(1);
    c.Field<&TrialFieldChapterData::level>(2);
    c.Field<&TrialFieldChapterData::isFinished>(3);
    c.Field<&TrialFieldChapterData::isFetch>(4);
}

void TrialFieldChapterChallengeData::Describe(Class<TrialFieldChapterChallengeData>& c) {
    c.Field<&TrialFieldChapterChallengeData::ID>(1);
    c.Field<&TrialFieldChapterChallengeData::ChallengeNumber>(2);
}

void TrialFieldFightData::Describe(Class<TrialFieldFightData>& c) {
    c.Field<&TrialFieldFightData::isScucess>(1);
    c.Field<&TrialFieldFightData::fightData>(2);
    c.Field<&TrialFieldFightData::stageDrops>(3);
}

} // namespace game::trial_field

void game::RegisterTrialFieldRecords(PublicSerializer& model) {
    using namespace trial_field;

    model.Add<TrialFieldFightData>(590);
    model.Add<TrialFieldChapterData>(591);
    model.Add<TrialFieldChapterChallengeData>(592);

    model.Add<Dict<int, Ref<TrialFieldChapterData>>>(720);
    model.Add<std::pair<int, Ref<TrialFieldChapterData>>>(721);
    model.Add<Dict<int, Ref<TrialFieldChapterChallengeData>>>(722);
    model.Add<std::pair<int, Ref<TrialFieldChapterChallengeData>>>(723);
}
