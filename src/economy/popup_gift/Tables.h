#pragma once

// "EjectGift": each gift's condition, its title and publicity, how it shows its rewards and what its buttons do.
// "EjectGift_s": the label of its jump and the text of its publicity.

#include "base/Enum.h"
#include "tables/SingletonTable.h"

namespace game::popup_gift {

GAME_ENUM(Eject_reward_showtype, Icon = 0, Desc = 1);

struct EjectGift_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    Eject_reward_showtype RewardShowType() const { return Eject_reward_showtype{showtype}; }
    // The flags are on at 0.
    bool makeNewItem() const { return geneate == 0; }
    bool ClickToBuy() const { return clickBuy == 0; }
    int SwitchID() const { return switchID; }

    int id = 0;
    int condition = 0; // of the statistics
    int shopItem = 0;
    int desc = 0; // the title's client text
    std::string publicityRes;
    int showtype = 0;
    int geneate = 0;
    int clickBuy = 0;
    int switchID = 0;
};

struct EjectGift_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string switchText;
    std::string publicity;
};

struct EjectGift_table : SingletonTable<EjectGift_table, EjectGift_item> {};
struct EjectGift_s_table : SingletonTable<EjectGift_s_table, EjectGift_s_item> {};

} // namespace game::popup_gift
