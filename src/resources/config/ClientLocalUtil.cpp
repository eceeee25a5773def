/*
 * Reads and writes the engine's preferences, saving after each set, with booleans held as
 * integers.
 */
#include "resources/config/ClientLocalUtil.h"

#include "engine/device/Preferences.h"

namespace game::ClientLocalUtil {

void SetFloat(const std::string& key, float value) {
    Preferences::Current().SetFloat(key, value);
    Preferences::Current().Save();
}

// The default is stored on the first read, so a different default passed later has no effect.
float GetFloat(const std::string& key, float defaultv) {
    if (!Preferences::Current().HasKey(key))
        SetFloat(key, defaultv);
    return Preferences::Current().GetFloat(key, defaultv);
}

void SetBool(const std::string& key, bool value) {
    Preferences::Current().SetInt(key, value);
    Preferences::Current().Save();
}

bool GetBool(const std::string& key, bool defaultv) {
    if (!Preferences::Current().HasKey(key))
        SetBool(key, defaultv);
    // Numbers above 0 read as true.
    return Preferences::Current().GetInt(key, defaultv) > 0;
}

} // namespace game::ClientLocalUtil
