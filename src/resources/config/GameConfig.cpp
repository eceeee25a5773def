/*
 * Maps the configuration to and from JSON and answers which language is in force. InitJson
 * replaces the whole of `config`, and the other methods read from it at each call, so a new text
 * takes effect at once. Current() also works before the singleton exists.
 */
#include "resources/config/GameConfig.h"

#include "base/File.h"
#include "base/Json.h"

namespace game {

void Config::Describe(Class<Config>& c) {
    c.Field<&Config::LoginUrl>();
    c.Field<&Config::ImAddress>();
    c.Field<&Config::BigVersionName>();
    c.Field<&Config::MinResourceVersion>();
    c.Field<&Config::ExeVersion>();
    c.Field<&Config::isPc>();
    c.Field<&Config::channelID>();
    c.Field<&Config::language>();
    c.Field<&Config::country>();
    c.Field<&Config::res_catch_time>();
    c.Field<&Config::bundle_catch_time>();
    c.Field<&Config::isOutPutResourceLog>();
    c.Field<&Config::isOutPutBundleLog>();
    c.Field<&Config::isOutPutCheckSpeed>();
    c.Field<&Config::useAssetMgr>();
    c.Field<&Config::foceUseEngineLog>();
    c.Field<&Config::show_msg>();
    c.Field<&Config::useLowConfig>();
    c.Field<&Config::resId>();
    c.Field<&Config::codePublicKey>();
    c.Field<&Config::patchPublicKey>();
    c.Field<&Config::orderStoreKey>();
}

std::string LocalizationUtil::GetLanguageDesc(LanguageEnum languageEnum) {
    switch (languageEnum) {
    case LanguageEnum::China:
        return Language_ch;
    case LanguageEnum::Japan:
        return Language_jp;
    case LanguageEnum::Taiwan:
        return Language_tw;
    }
    // Reached for a value outside the three cases.
    return EnumName(languageEnum);
}

const Config& GameConfig::Current() {
    static const Config defaults;
    const Ref<GameConfig> instance = singleton();
    // The reference points into the live instance, so a later InitJson changes what its holder
    // sees.
    return instance ? instance->config : defaults;
}

LanguageEnum GameConfig::Language() const {
    if (config.language == LocalizationUtil::Language_jp)
        return LanguageEnum::Japan;
    // An unknown name such as "xx_yy" counts as China here, while LanguageDesc() returns it
    // unchanged.
    return config.language == LocalizationUtil::Language_tw ? LanguageEnum::Taiwan : LanguageEnum::China;
}

std::string GameConfig::LanguageDesc() const {
    return config.language.empty() ? LocalizationUtil::Language_ch : config.language;
}

void GameConfig::InitJson(std::string_view str) {
    // A "null" reads too, but it is no configuration.
    std::optional<Config> parsed = FromJson<std::optional<Config>>(str);
    if (!parsed)
        Throw(ErrorKind::Format, "the configuration is no JSON object");
    // Replaced after the parse has succeeded. The text fills a fresh Config, so keys it lacks go
    // back to the defaults and do not keep earlier values.
    config = std::move(*parsed);
}

void GameConfig::SaveJson(const std::string& path) const {
    File::WriteText(path, ToJson(config));
}

} // namespace game
