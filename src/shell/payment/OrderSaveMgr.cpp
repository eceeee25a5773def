#include "shell/payment/OrderSaveMgr.h"

#include "base/Class.h"
#include "engine/device/Preferences.h"
#include "framework/log/MyLog.h"
#include "records/codec/Serializer.h"
#include "shell/payment/EncryptHelper.h"

namespace game::pay {

namespace {

// The layers of the stored text, from the inside: record bytes, Base64, AES, Base64.

std::optional<std::string> GetSerializerStr(const OrderSaveMgr::Orders& orders) {
    try {
        return EncryptHelper::AESEncrypt(ToBase64(Serializer::ToBuff(orders)));
    } catch (const std::exception& error) {
        MyLog::LogError("SerializerHelp GetSerializerStr {0}", error);
        return std::nullopt;
    }
}

OrderSaveMgr::Orders GetDeserializeObj(const std::string& stored) {
    try {
        return Serializer::FromBuff<OrderSaveMgr::Orders>(FromBase64(EncryptHelper::AESDecrypt(stored)));
    } catch (const std::exception& error) {
        MyLog::LogError("SerializerHelp GetOrderParamDic {0}", error);
        return {};
    }
}

} // namespace

void OrderSaveMgr::LoadData() {
    if (const Preferences& preferences = Preferences::Current(); preferences.HasKey(PreferenceKey))
        allOrderDic = GetDeserializeObj(preferences.GetString(PreferenceKey));
}

void OrderSaveMgr::Save(const Ref<platform::OrderParamBaseInfo>& param) {
    allOrderDic.Set(param->orderId, param);
    Save();
}

void OrderSaveMgr::Delete(Guid key) {
    allOrderDic.Remove(key);
    Save();
}

void OrderSaveMgr::Save() const {
    if (const std::optional<std::string> text = GetSerializerStr(allOrderDic)) {
        Preferences::Current().SetString(PreferenceKey, *text);
        Preferences::Current().Save();
    }
}

} // namespace game::pay
