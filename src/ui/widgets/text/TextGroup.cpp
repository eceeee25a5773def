/*
 * Cuts one string at each '#' and deals the parts out to labels in list order. `TextGroup` keeps
 * its source, either a literal text or a string id, and every setter goes through `Refresh`, which
 * can thus be repeated at will. `LanguageTextGroup` first picks its labels in `OnCreate`, so a
 * text set before that reaches no label.
 */
#include "ui/widgets/text/TextGroup.h"

#include "base/Text.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game {

void TextGroup::Describe(Class<TextGroup>& c) {
    c.Base<Component>();
    c.Field<&TextGroup::textArray>();
    c.Field<&TextGroup::stringID>();
    c.Field<&TextGroup::stringContent>();
}

void TextGroup::SetString(const std::string& content) {
    if (content.empty())
        return;
    // Drops the id, as the two sources replace each other; `SetID` clears the text in turn.
    stringID = -1;
    stringContent = content;
    Refresh();
}

void TextGroup::SetID(int v) {
    stringID = v;
    stringContent.clear();
    Refresh();
}

void TextGroup::Reload() {
    if (const Ref<TableMgr> tables = TableMgr::singleton())
        tables->WillReLoad(tables->_String);
    Refresh();
}

void TextGroup::SetTextGroupVisible(bool isVisible) {
    for (const Ref<Label>& label : textArray)
        SetActive(label, isVisible);
}

void TextGroup::Refresh() {
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (textArray.IsEmpty() || !tables || (stringID < 1 && stringContent.empty()))
        return;
    // Needs a name of its own, since `content` and `rest` refer into it until the loop ends.
    const std::string fromTable = stringContent.empty() ? ClientText(stringID) : std::string();
    const std::string& content = stringContent.empty() ? fromTable : stringContent;
    if (content.empty()) {
        // A row that exists but is empty is accepted silently; only a missing row is worth a
        // warning.
        if (!tables->_String->GetItemByID(stringID))
            MyLog::LogWarning("{0} not find string:{1} ", node()->Path(), stringID);
        return;
    }
    std::string_view rest = content;
    for (const Ref<Label>& label : textArray) {
        const size_t end = rest.find('#');
        // A null entry still uses up its part, so the labels after it keep their places.
        if (label) {
            part.assign(rest.substr(0, end));
            label->SetText(part);
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
}

void LanguageTextGroupConfig::Describe(Class<LanguageTextGroupConfig>& c) {
    c.Field<&LanguageTextGroupConfig::language>();
    c.Field<&LanguageTextGroupConfig::texts>();
}

void LanguageTextGroup::Describe(Class<LanguageTextGroup>& c) {
    c.Base<Component>();
    c.Field<&LanguageTextGroup::languageTextGroupConfigs>();
    c.Field<&LanguageTextGroup::resetLayout>();
}

void LanguageTextGroup::OnCreate() {
    LanguageEnum language = GameConfig::singleton()->Language();
    // Taiwan has no set of its own here and uses that of China.
    if (language == LanguageEnum::Taiwan)
        language = LanguageEnum::China;
    curTexts = languageTextGroupConfigs.Find([&](const auto& config) { return config.language == language; }).texts;
    if (curTexts.IsEmpty())
        return;

    // Asks the chosen set rather than comparing languages, so a label shared by several sets stays
    // visible.
    for (const LanguageTextGroupConfig& config : languageTextGroupConfigs)
        for (const Ref<Label>& label : config.texts)
            SetActive(label, curTexts.Contains(label));
    // Goes backwards because each call puts its label before those already moved: C, B, A ends as
    // A, B, C.
    for (int i = curTexts.Count() - 1; resetLayout && i >= 0; --i)
        if (curTexts[i])
            curTexts[i]->node()->SetAsFirstSibling();
}

void LanguageTextGroup::SetString(const std::string& content) {
    if (content.empty())
        return;
    List<std::string> parts = Split(content, '#');
    // The extra empty part clears one label: "a#b" over four labels writes "a", "b" and "", and
    // leaves the fourth alone.
    parts.Add("");
    for (int i = 0; i < std::min(parts.Count(), curTexts.Count()); ++i)
        SetText(curTexts[i], parts[i]);
}

} // namespace game
