#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"
#include "shell/platform/sdk/PlatformSDK.h"

#include <optional>

namespace game {

/// How the objects of one kind of SDK are made. Any factory may be missing.
struct PlatformDataType {
    PlatformModels GetNewData() const;

    int type = 0; // a PlatformType
    Ref<PlatformLogin> (*loginType)() = nullptr;
    Ref<PlatformInit> (*initType)() = nullptr;
    Ref<PlatformPay> (*payType)() = nullptr;
    Ref<PlatformSDK> (*platType)() = nullptr;
};

class PlatformTemplateMgr final : public Singleton<PlatformTemplateMgr> {
public:
    /// Replaces an earlier template of that kind.
    void RegTemplate(int type, const PlatformDataType& data) { typeDic.Set(type, data); }
    /// New objects of that kind; nothing, after an error line, when it has no template.
    std::optional<PlatformModels> GetPlatFormData(int type) const;

private:
    Dict<int, PlatformDataType> typeDic;
};

} // namespace game
