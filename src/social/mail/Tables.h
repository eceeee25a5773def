#pragma once

#include "tables/SingletonTable.h"

namespace game::mail {

/// A kind of mail that the server sends. The client loads the rows and reads none: every mail comes whole.
struct Mail_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    std::string m_title;
    std::string m_content;
    std::string m_sendername;
    int m_rewardid = 0;
    int m_time = 0;
    std::string m_endTime;
    int m_preload = 0;
    int m_see = 0;
    int m_Refresh_ID = 0;
    int m_vip_level = 0;
    int m_level = 0;
};

/// The texts of a kind of mail.
struct Mail_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
    std::string text;
};

struct MailTable : SingletonTable<MailTable, Mail_TableItem> {};
struct Mail_s_Table : SingletonTable<Mail_s_Table, Mail_s_ITEM> {};

} // namespace game::mail
