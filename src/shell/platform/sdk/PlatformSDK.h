#pragma once

#include "base/Ref.h"
#include "tables/rows/platform/Platform_Table.h"

#include <string>

namespace game {

class PlatformLogin;
class PlatformPay;
class PlatformSDK;

/// A part of a channel's SDK.
class PlatformModel : public Object {
public:
    Weak<PlatformSDK> platform;
};

class PlatformInit : public PlatformModel {
public:
    virtual void Init() {}
};

/// The objects of one SDK. Any may be missing.
struct PlatformModels {
    int type = 0; // a PlatformType
    Ref<PlatformLogin> login;
    Ref<PlatformInit> init;
    Ref<PlatformPay> pay;
    Ref<PlatformSDK> plat;
};

/// The face of one channel. It owns the channel's models, and implements those of Capabilities.h that it offers.
class PlatformSDK : public Object {
public:
    virtual PlatformType GetPlatformType() const { return PlatformType::None; }
    virtual std::string PreFixStr() const = 0;

    /// Takes the models and points them back here.
    void SetPlatData(const PlatformModels& data);
    const Ref<PlatformInit>& InitModel() const { return platData.init; }
    const Ref<PlatformLogin>& LoginModel() const { return platData.login; }
    const Ref<PlatformPay>& PayModel() const { return platData.pay; }

    /// "prefix@name", and back; an account without this channel's prefix stays as it is.
    std::string GetPreFixAccount(std::string_view name) const;
    std::string GetOriginalAccount(std::string_view name) const;

    virtual void SdkInit(const Ref<Platform_TableItem>& plat, bool isOpenLoginWay);
    void SdkLogin();
    /// Tells the login model of something that happened in the game.
    void OnEvent(const std::string& c, const std::string& v);

    // Messages of the native side.
    virtual void ShareIsSupportCallBack(const std::string& param) {}
    virtual void PushGetTokenCallBack(const std::string& token) {}

    /// The channel's row.
    Ref<Platform_TableItem> platform;

private:
    PlatformModels platData; // without `plat`, which would keep this object alive
};

} // namespace game
