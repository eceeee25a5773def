/*
 * Holds the log window's close button and the parts that make up a log line. The text, member and
 * card parts each pass their wording to SetPartText in the shared base, which writes it to the
 * label on the part's own node. The member and card parts also keep what they were given, for
 * callers to read back.
 */
#include "social/guild/ui/log/LookUnionLogUI.h"

#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "social/guild/api/Windows.h"
#include "ui/core/Setters.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr const char* CardText = "卡牌";

} // namespace

void LookUnionLogUI::Describe(Class<LookUnionLogUI>& c) {
    c.Base<View>();
    c.Method<&LookUnionLogUI::OnClickCloseBtn>();
}

void LookUnionLogUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(LookUnionLogUIName);
}

void UnionLogUI::Describe(Class<UnionLogUI>& c) {
    c.Base<View>();
}

void UnionLogContentItemUI::Describe(Class<UnionLogContentItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionLogContentItemUI::unitRoot>();
}

// Removes the parts of the line but keeps unitRoot itself.
void UnionLogContentItemUI::Clear() {
    if (!unitRoot)
        return;
    for (const Ref<Node>& child : unitRoot->children())
        DeleteInstance(child);
}

void UnionLogUnitBaseUI::Describe(Class<UnionLogUnitBaseUI>& c) {
    c.Base<UIItemWidget>();
}

void UnionLogUnitBaseUI::SetPartText(const std::string& value) {
    // The label is looked up once and then kept, so a part needs no reflected field for it, but
    // its Label has to sit on the same node.
    if (!text)
        text = node()->Get<Label>();
    game::SetText(text, value);
}

void UnionLogTextUnitUI::Describe(Class<UnionLogTextUnitUI>& c) {
    c.Base<UnionLogUnitBaseUI>();
}

void UnionLogTextUnitUI::SetString(const std::string& content) {
    SetPartText(content);
}

void UnionLogMemberUnitUI::Describe(Class<UnionLogMemberUnitUI>& c) {
    c.Base<UnionLogUnitBaseUI>();
    c.Method<&UnionLogMemberUnitUI::OnClick>();
}

void UnionLogMemberUnitUI::SetDate(const Ref<PlayerInfo>& ply) {
    if (!ply)
        return;
    mRefPly = ply;
    SetPartText(ply->name.str());
}

void UnionLogMemberUnitUI::OnClick() {
    MyLog::Log("click member unit, show member info");
}

void UnionLogCardUnitUI::Describe(Class<UnionLogCardUnitUI>& c) {
    c.Base<UnionLogUnitBaseUI>();
    c.Method<&UnionLogCardUnitUI::OnClick>();
}

void UnionLogCardUnitUI::SetDate(int resID) {
    // Zero is accepted as an id. Since mResID starts at -1, a negative resID() means that no card
    // was set.
    if (resID < 0)
        return;
    mResID = resID;
    SetPartText(CardText);
}

void UnionLogCardUnitUI::OnClick() {
    MyLog::Log("click card item");
}

} // namespace game::guild
