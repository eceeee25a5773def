#pragma once

#include "base/Dict.h"
#include "tables/Table.h"

namespace game {

/// The kind of SDK that serves a publishing channel.
enum class PlatformType { None = -1, DE, Brisca, Tolvane, Sorvel };

/// A publishing channel. Its id is the channel id of the configuration.
struct Platform_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    bool IsOtherShopPay() const { return isOtherShopPay == 1; }

    int id = 0;
    int debug = 0;
    std::string update_url;
    std::string language_path;
    std::string plat_name;
    std::string verify_url;
    int plat_type = 0;   // a PlatformType
    int auto_create = 0; // 1: a new account gets its player without being asked
    int commodity_type = 0;
    std::string logic; // rows of the platform-logic table
    std::string strategyUrl;
    std::string fansUrl;
    int isOtherShopPay = 0;
    int featureId = 0;
    int zone = 0;
};

class Platform_Table : public Table<Platform_TableItem> {
public:
    // -1 and None for an unknown platform; the second also for an unknown type.
    int GetTypeById(int id) const;
    PlatformType GetTypeEnumById(int id) const;

    bool IsAuotCreatePlayer(int id);

    // The platforms of a type, in file order.
    List<int> GetIdeByType(int type) const;
    List<int> GetIdeByType(PlatformType type) const { return GetIdeByType(static_cast<int>(type)); }

private:
    void InitImp(TableInitType initType) override;

    Dict<int, int> platDicId_Type;
    Dict<int, List<int>> platDicType_Id;
};

struct Platform_feature_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string language_path;
    int shopResId = 0;
};

struct Platform_feature_Table : Table<Platform_feature_TableItem> {};

} // namespace game
