/*
 * Describes the saved sign-in days and the monthly reward flag to the codec, as subtype 240 of
 * PlayerLogicDataBase with type id 131.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/sign_in/SignInPublicDatas.h"

namespace game::sign_in {

void SignInPublicDatas::Describe(Class<SignInPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(240);
    c.Field<&SignInPublicDatas::signInDays>(1);
    c.Field<&SignInPublicDatas::isFatchMonthlyReward>(2);
}

} // namespace game::sign_in

void game::RegisterSignInRecords(PublicSerializer& model) {
    using namespace sign_in;

    model.Add<SignInPublicDatas>(131);
}
