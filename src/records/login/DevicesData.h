#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// The player's device and publishing channel.
class DevicesData : public Object {
public:
    static void Describe(Class<DevicesData>& c);

    Ref<DevicesData> Clone() const { return New<DevicesData>(*this); }

    NullableString device;
    NullableString cusdevice;
    NullableString type;
    NullableString model;
    NullableString osVersion;
    NullableString iosIdfa;
    NullableString iosIdfv;
    NullableString platform;
    NullableString resolution;
    NullableString network;
    NullableString gaID;
    NullableString channelid;
    NullableString subchannelid;
    NullableString cusVersion;
};

} // namespace game
