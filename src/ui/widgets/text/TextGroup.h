#pragma once

// One text spread over several labels: its parts are separated by '#'.

#include "base/List.h"
#include "engine/scene/Component.h"
#include "resources/config/GameConfig.h"

namespace game {

class Label;

/// Labels beyond the last part keep their text.
class TextGroup final : public Component {
public:
    static void Describe(Class<TextGroup>& c);

    /// An empty text is ignored.
    void SetString(const std::string& content);
    void SetID(int v);
    /// Queues the string table to be read again, and refreshes from it as it is.
    void Reload();
    void SetTextGroupVisible(bool isVisible);

    List<Ref<Label>> textArray;

private:
    void OnCreate() override { Refresh(); }
    void Refresh();

    int stringID = -1;
    /// Wins over the id.
    std::string stringContent;
    /// Hands each part to its label; kept, since a countdown refreshes its group every second.
    std::string part;
};

struct LanguageTextGroupConfig {
    static void Describe(Class<LanguageTextGroupConfig>& c);

    LanguageEnum language = LanguageEnum::China;
    List<Ref<Label>> texts;
};

/// Has a set of labels for each language, and shows only the game's.
class LanguageTextGroup final : public Component {
public:
    static void Describe(Class<LanguageTextGroup>& c);

    /// The first label beyond the last part is emptied. An empty text is ignored.
    void SetString(const std::string& content);

    List<LanguageTextGroupConfig> languageTextGroupConfigs;
    /// Moves the shown labels to the front of their siblings, in their order.
    bool resetLayout = true;

private:
    void OnCreate() override;

    List<Ref<Label>> curTexts;
};

} // namespace game
