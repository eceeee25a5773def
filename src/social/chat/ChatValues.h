#pragma once

// What the whole chat shares: its tuning values, and the ids of chat users and rooms.

#include "records/chat/Enums.h"
#include "records/common/ObjectNetGuid.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::chat {

struct ChatValues : TuningValues<ChatValues> {
    int maxChatCharLimit = Int(4405, 45);
    /// Messages asked per history query, and kept per message list.
    int maxChatRecordHistory = Int(4407, 10);
    /// Seconds between two sends.
    int chatInterval = Int(4404, 1);
    /// The level to send a text or a voice.
    int chatLvLimit = Int(4408, 12);
    /// The level from which chat logs in by itself.
    int chatAutoLoginLv = Int(4409, 20);
    /// The ids of the common words' texts, parted by "#"; empty for the words of the emotion panel's template.
    std::string commonWords = String(4403, "");

    /// Reads the texts and then the values, at every start of the plugin.
    static void InitAll();
    /// The messaging service's application key (text 7226), which it is started with; a message whose sender is the
    /// key comes from no player.
    static const std::string& appKey();
    /// Its secret (text 7225), which never leaves the client and is never logged.
    static const std::string& appSecret();
};

class TipChatModel;

namespace ChatUtil {

/// "{app id}_{GUID}", with the GUID's "-" written "_".
std::string GetChatUserId(const ObjectNetGuid& netId);
/// The empty id for one that does not hold an application id and a GUID.
ObjectNetGuid GetUser(const std::string& chatUserId);
/// The number before the first "_"; `System` when there is none.
ChannelType GetRoomChannel(const std::string& room);
/// The parameters of a tip's link, which is JSON with a "param" array.
Ref<TipChatModel> GetTipModel(const std::string& msg);
/// Whole seconds since 1970 by the game's clock, in UTC.
int64_t UnixNow();

} // namespace ChatUtil

/// The parameters of a link in a tip message.
class TipChatModel : public Object {
public:
    static void Describe(Class<TipChatModel>& c);

    List<std::string> param;
};

} // namespace game::chat
