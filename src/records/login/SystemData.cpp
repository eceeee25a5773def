#include "records/login/SystemData.h"

#include "base/Text.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"

namespace game::SystemData {

int GetSystemEnumByStr(std::string_view text) {
    const List<std::string_view> names{PC_NAME, IOS_NAME, ANDROID_NAME};
    const int system = names.FindIndex([text](std::string_view name) { return EqualsIgnoreCase(name, text); });
    if (system < 0)
        MyLog::LogError("Unkown SystemStr {0}", LogQuote(text));
    return system;
}

} // namespace game::SystemData
