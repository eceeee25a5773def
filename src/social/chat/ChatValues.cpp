/*
 * Stores the messaging service's two texts and converts between player ids and chat ids, rooms and
 * channels, tip links and their parameters. The texts sit in one static object that InitAll fills
 * and the two accessors read. Input that cannot be parsed gives a fallback: the empty id, the
 * System channel or an empty tip model.
 */
#include "social/chat/ChatValues.h"

#include "base/Class.h"
#include "base/Guid.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "ui/text/ClientString.h"

#include <charconv>

namespace game::chat {
namespace {

constexpr int AppSecretText = 7225;
constexpr int AppKeyText = 7226;

struct Texts {
    std::string appKey;
    std::string appSecret;
};

Texts& CurrentTexts() {
    static Texts texts;
    return texts;
}

// The whole text has to be a number: "12" passes, while "", "+12" and "12a" fail. The value may be
// written even on failure, as with "12a", so callers test the result first.
bool ParseInt(std::string_view text, int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

void ChatValues::InitAll() {
    CurrentTexts().appSecret = ClientString::GetClientString(AppSecretText);
    CurrentTexts().appKey = ClientString::GetClientString(AppKeyText);
    Init();
}

const std::string& ChatValues::appKey() {
    return CurrentTexts().appKey;
}

const std::string& ChatValues::appSecret() {
    return CurrentTexts().appSecret;
}

void TipChatModel::Describe(Class<TipChatModel>& c) {
    c.Field<&TipChatModel::param>();
}

std::string ChatUtil::GetChatUserId(const ObjectNetGuid& netId) {
    // App 12 with a GUID of the form a-b-c-d-e gives "12_a_b_c_d_e".
    return std::to_string(netId.app_id) + "_" + Replace(netId.guid.ToString(), "-", "_");
}

ObjectNetGuid ChatUtil::GetUser(const std::string& chatUserId) {
    // Only the first underscore parts the id. The later ones belong to the GUID and are turned
    // back into "-", which undoes GetChatUserId.
    const auto underscore = chatUserId.find('_');
    if (underscore == std::string::npos)
        return {};
    int64_t appId = 0;
    Guid guid;
    // The range is tested before the cast: 2147483648 fits int64_t but not int, so it gives the
    // empty id.
    if (!ParseInt(std::string_view(chatUserId).substr(0, underscore), appId) || appId < INT32_MIN ||
        appId > INT32_MAX || !Guid::TryParse(Replace(chatUserId.substr(underscore + 1), "_", "-"), guid))
        return {};
    ObjectNetGuid id;
    id.app_id = static_cast<int>(appId);
    id.guid = guid;
    return id;
}

ChannelType ChatUtil::GetRoomChannel(const std::string& room) {
    const auto underscore = room.find('_');
    int64_t number = 0;
    if (underscore == std::string::npos || !ParseInt(std::string_view(room).substr(0, underscore), number) ||
        number < INT32_MIN || number > INT32_MAX)
        return ChannelType::System;
    return static_cast<ChannelType>(number);
}

int64_t ChatUtil::UnixNow() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    const DateTime now = time ? time->curTime().Now : Clock::Current().LocalNow();
    // The epoch is in UTC, so local time is converted first; at UTC+8 the result would otherwise
    // be 28800 seconds too high.
    return (now.ToUniversalTime() - DateTime::UnixEpoch).ticks() / TimeSpan::TicksPerSecond;
}

Ref<TipChatModel> ChatUtil::GetTipModel(const std::string& msg) {
    try {
        // A null model falls through to the empty one below, as does a parse error.
        if (Ref<TipChatModel> model = FromJson<Ref<TipChatModel>>(msg))
            return model;
    } catch (const Error& error) {
        MyLog::LogWarning("ChatUtil-GetTipModel: {0}", error);
    }
    return New<TipChatModel>();
}

} // namespace game::chat
