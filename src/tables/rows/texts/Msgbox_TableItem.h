#pragma once

#include "tables/Table.h"

namespace game {

/// The texts and buttons of one message box.
struct Msgbox_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    bool TopDisplay() const { return topDisplay > 0; }

    int m_id = 0;
    std::string m_title;
    std::string m_msg;
    std::string m_okstring;
    std::string m_ccstring;
    std::string m_okstringimg; // a resource to show in place of the confirm button
    std::string m_ccstringimg; // the same for the cancel button
    int topDisplay = 0;
    int judgingreturnkey = 0; // 1: the back key asks whether to quit, instead of cancelling
};

using Msgbox_Table = Table<Msgbox_TableItem>;

} // namespace game
