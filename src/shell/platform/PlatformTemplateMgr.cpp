/*
 * Turns a kind of SDK into a fresh set of its objects, by finding the template registered for that
 * kind and running each of its factories once.
 */
#include "shell/platform/PlatformTemplateMgr.h"

#include "framework/log/MyLog.h"

namespace game {

PlatformModels PlatformDataType::GetNewData() const {
    // A factory that was not registered leaves null in its place, so whoever takes the models must
    // allow for any of the four being null.
    return {.type = type,
            .login = loginType ? loginType() : nullptr,
            .init = initType ? initType() : nullptr,
            .pay = payType ? payType() : nullptr,
            .plat = platType ? platType() : nullptr};
}

std::optional<PlatformModels> PlatformTemplateMgr::GetPlatFormData(int type) const {
    if (const PlatformDataType* found = typeDic.Find(type))
        return found->GetNewData();
    MyLog::LogError("PlatformTemplateMgr GetLogin==null type={0}", type);
    return std::nullopt;
}

} // namespace game
