#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "tables/SingletonTable.h"
#include "tables/values/TuningValues.h"

namespace game::keepsake {

struct KeepsakeComponent {
    int itemID = 0; // an ordinary item
    int count = 0;
    double attr_value = 0; // a fraction
};

/// "Keepsake": one hero's keepsake of up to five parts.
struct Keepsake_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    /// 0 outside the parts.
    double GetAttrValue(int index) const;
    double GetSumAttrValue(int index) const;

    int id = 0;
    int talk_id = 0;
    int attr_tpye = 0; // 0: every type of AllPropertyType
    int hero_id = 0;
    int need_playerlv = 0;
    int page = 0;
    int sort = 0;
    List<KeepsakeComponent> components;
    List<double> levelAttrValues;
    List<double> levelSumAttrValues;
};

class Keepsake_Table : public SingletonTable<Keepsake_Table, Keepsake_ITEM> {
public:
    Ref<Keepsake_ITEM> GetItemByHeroID(int heroID) const { return heroItems.Get(heroID); }
    /// The types that a keepsake of type 0 adds to; built on first use.
    const List<int>& GetRelationSkillsList();

    int SumComponetCount = 0;
    int MaxPage = 0;
    Dict<int, Ref<Keepsake_ITEM>> heroItems;
    /// Part item to the keepsakes that ask for it, each once.
    Dict<int, List<Ref<Keepsake_ITEM>>> keepsakeRelationItems;

protected:
    void InitImp(TableInitType initType) override;

private:
    std::optional<List<int>> RelationSkillsList;
};

struct Keepsake_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

struct Keepsake_s_Table : SingletonTable<Keepsake_s_Table, Keepsake_s_ITEM> {};

struct Values : TuningValues<Values> {
    /// Prices shown in the exchange for gold and purple items.
    int OrangeXinWuPrice = Int(3300, 128);
    int PurposeXinWuPrice = Int(3301, 64);
    // Held for the server.
    int XinWuDuiHuanMoneyType = Int(3302, 27);
    int CanDuiHuanXinWuLimit = Int(3303, 99);
    int OldVersionKeepsakeCount = Int(3305, 205);
    /// The types of a type-0 keepsake, joined by '#'.
    std::string AllPropertyType = String(3306, "");
    float ProScaleP1 = Float(1068, 0);
    float ProScaleP2 = Float(1069, 0);
    float ProScaleP3 = Float(1070, 0);
    float ProScaleP4 = Float(1071, 0);
};

} // namespace game::keepsake
