#pragma once

#include "base/Enum.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

/// "Config.txt": shipped with the program and never written at run time. Keys that it lacks keep these defaults.
struct Config {
    static void Describe(Class<Config>& c);

    std::string LoginUrl = "http://127.0.0.1:1947/";
    std::string ImAddress = "127.0.0.1:1949"; // the messaging service, host:port, for every zone
    std::string BigVersionName = "alpha";     // the line of resource versions
    std::string MinResourceVersion = "1.0.0.0";
    std::string ExeVersion;
    bool isPc = false;
    int channelID = 0;
    std::string language = "zh_ch";
    int country = 1;
    float res_catch_time = 10;   // seconds for which an unused asset stays loaded
    float bundle_catch_time = 0; // the same for a bundle
    bool isOutPutResourceLog = false;
    bool isOutPutBundleLog = false;
    bool isOutPutCheckSpeed = false;
    bool useAssetMgr = false;
    bool foceUseEngineLog = false;
    bool show_msg = false;
    bool useLowConfig = true;
    int resId = 0;
    std::string codePublicKey;  // see Signature.h; without it no downloaded code is used
    std::string patchPublicKey; // the same for patches
    std::string orderStoreKey;  // encrypts the pending orders; never logged
};

GAME_ENUM(LanguageEnum, China, Japan, Taiwan);

/// The names of the language folders.
namespace LocalizationUtil {

constexpr const char* Language_ch = "zh_ch";
constexpr const char* Language_jp = "ja_jp";
constexpr const char* Language_tw = "zh_tw";
constexpr const char* DefaultLanguage = Language_ch;

std::string GetLanguageDesc(LanguageEnum languageEnum);

} // namespace LocalizationUtil

class GameConfig : public Singleton<GameConfig> {
public:
    /// The configuration in force; the defaults while there is no GameConfig.
    static const Config& Current();

    LanguageEnum Language() const;
    std::string LanguageDesc() const;

    /// Throws for a text that is no JSON object or does not fit, and then changes nothing.
    void InitJson(std::string_view str);
    void SaveJson(const std::string& path) const;

    Config config;
};

} // namespace game
