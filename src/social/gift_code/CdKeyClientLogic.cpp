/*
 * Routes the server's push to SetCdkState, which stores the flag that GetCdkState returns.
 */
#include "social/gift_code/CdKeyClientLogic.h"

#include "records/gift_code/Remote.h"

namespace game::gift_code {

void CdKeyClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&CdKeyClientLogic::SetCdkState>(ICdKeyClient::SetCdkState);
}

} // namespace game::gift_code
