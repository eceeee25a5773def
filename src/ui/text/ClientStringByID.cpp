/*
 * Puts the client text of an id on the node's label, at creation and after SetID. SetString sets
 * the id to 0, which makes Refresh return early and so protects the plain text.
 */
#include "ui/text/ClientStringByID.h"

#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"
#include "ui/core/UIItemWidget.h"

namespace game {

void ClientStringByID::Describe(Class<ClientStringByID>& c) {
    c.Base<Component>();
    c.Field<&ClientStringByID::mStringID>();
}

void ClientStringByID::SetID(int v) {
    mStringID = v;
    Refresh();
}

void ClientStringByID::SetString(const std::string& v) {
    mStringID = 0;
    SetText(node()->Get<Label>(), v);
}

void ClientStringByID::Refresh() {
    const Ref<Label> label = node()->Get<Label>();
    if (!label || !TableMgr::singleton() || mStringID <= 0)
        return;
    // An empty text leaves the label alone. It is logged only when the id has no row, since a row
    // may hold an empty text.
    if (const std::string text = ClientText(mStringID); !text.empty())
        label->SetText(text);
    else if (!TableMgr::singleton()->_String->GetItemByID(mStringID))
        MyLog::LogWarning("{0} not find string:{1} ", node()->Path(), mStringID);
}

} // namespace game
