/*
 * Looks up a text by id, wraps it in colour markup if asked to, and then fills in the arguments.
 */
#include "tables/rows/texts/StringTable.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {

void String_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_value, "value");
    c.FieldTitle(m_colorid, "colorid");
}

std::string StringTable::GetText(int id, bool colored, std::initializer_list<FormatArg> args) {
    const Ref<String_TableItem> row = GetItemByID(id);
    if (!row || row->m_value.empty())
        return {};

    std::string text = row->m_value;
    // The colour goes on before the arguments, so they take it too. Placeholders within the text
    // survive this first step, because the text is itself only an argument here.
    if (colored && !row->m_colorid.empty() && row->m_colorid != "-1")
        text = Format("<color=#{0}>{1}</color>", row->m_colorid, text);
    // Without arguments the text is not parsed as a format, so stray braces do no harm.
    if (args.size() == 0)
        return text;
    try {
        return FormatList(text, std::span(args));
    } catch (const Error&) {
        MyLog::LogError("GetClientString Format Error id={0}", id);
        return text;
    }
}

} // namespace game
