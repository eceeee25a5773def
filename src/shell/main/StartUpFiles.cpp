#include "shell/main/StartUpFiles.h"

#include "base/Text.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/threads/TaskMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "shell/main/Launch.h"

namespace game {
namespace {

/// Both files take a few hundred bytes, which their lines at each start keep whole, while a damaged or a crafted one
/// (a served configuration up to its 1 MiB) is cut.
constexpr size_t StartUpFileQuoteBytes = 4096;

/// Neither file can hold an escape.
std::string Stripped(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == '\\'; });
    return text;
}

/// The text may be damaged, so where the key's value has no clear end the rest is left out too.
std::string WithoutSecrets(std::string text) {
    constexpr std::string_view Key = "orderstorekey";
    for (size_t at = 0; (at = ToLower(text).find(Key, at)) != std::string::npos;) {
        at += Key.size();
        const size_t open = text.find_first_not_of(": ", at + 1);
        const size_t close = open < text.size() && text[open] == '"' ? text.find('"', open + 1) : std::string::npos;
        text.replace(at, close == std::string::npos ? close : close + 1 - at, R"(":"***")");
    }
    return text;
}

} // namespace

void ParseStartUpFiles(const FetchResult& config, const FetchResult& personal, TaskMgr& workers) {
    const Ref<GameConfig> gameConfig = GameConfig::singleton();
    const Ref<PersonalFile> personalFile = PersonalFile::singleton();

    MyLog::Log("txtConfig:" + LogQuote(WithoutSecrets(Stripped(config.text)), StartUpFileQuoteBytes));
    workers.AddTask([&](IWorker&) {
        const TestSpeed speed("init GameConfig", 0.01);
        try {
            gameConfig->InitJson(Stripped(config.text));
        } catch (const Error& error) {
            MyLog::LogWarning("Config.txt is not used: {0}", LogQuote(config.error.value_or(error.message())));
        }
    });

    MyLog::Log("txtPersonal:" + LogQuote(personal.text, StartUpFileQuoteBytes));
    bool hasPersonalData = false;
    if (!personal.error)
        workers.AddTask([&](IWorker&) {
            const TestSpeed speed("LoadPersonalFile", 0.01);
            try {
                personalFile->LoadPersonalFile(Stripped(personal.text));
                hasPersonalData = true;
            } catch (const Error& error) {
                MyLog::LogWarning("PersonalData.txt is not used: {0}", LogQuote(error.message()));
            }
        });

    workers.WaitAllFinish();
    Launch::Get().onConfig.Raise(gameConfig->config);
    if (!hasPersonalData)
        personalFile->CreateNewPersonalDataFile();
}

} // namespace game
