#pragma once

#include "base/Ref.h"

#include <string>

namespace game {

class DevicesData;

/// The device as the servers are told of it.
namespace DeviceInfo {

constexpr const char* EQUIPMENT_ID = "customEquipmentId";

Ref<DevicesData> GetDevice();

/// Our own id of this installation, made on first use.
std::string GetEquipmentId();
/// Makes that id. When it exists already, nothing changes and the result is empty.
std::string SetEquipmentId();

/// "android", "ios", "windows", "mac", or empty.
std::string GetPlatform();
/// "4G", "wifi", or empty without a network.
std::string GetNetWork();

// What the Sorvel SDK knows: the advertising id and its own channel numbers. Empty after a logged failure.
std::string GetGaID();
std::string GetCurrChannel();
std::string GetSubChannel();

} // namespace DeviceInfo

} // namespace game
