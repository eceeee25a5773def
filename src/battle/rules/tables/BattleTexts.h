#pragma once

#include "battle/rules/tables/ISkillMsg.h"
#include "battle/rules/tables/SkillTable.h"

namespace game::battle {

struct SkillMsg_s_ITEM : TableItem, ISkillMsg {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int I_id() const override { return skillId; }
    std::string I_name() const override { return skillName; }
    std::string I_tip() override;
    std::string GetLevelTip(int level) override;
    std::string GetAllLevelTip(int level, const std::string& color) override;

    int id = 0;
    int skillId = 0;
    std::string skillName;

private:
    std::string _skillTip; // with its wildcards
    std::string skillTip;  // filled in once isGet is set
    bool isGet = false;
};

struct SkillMsg_s_Table : SkillTable<SkillMsg_s_Table, SkillMsg_s_ITEM> {};

/// A buff's name with its icon, or its description.
struct BuffMsg_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string content;
    std::string iconName;
};

struct BuffMsg_s_Table : SingletonTable<BuffMsg_s_Table, BuffMsg_s_ITEM> {};

/// The text that stands for a tip image.
struct BattleTipName_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string FineArts; // the image's key
    std::string ShowName;
};

class BattleTipName_s_Table : public SingletonTable<BattleTipName_s_Table, BattleTipName_s_ITEM> {
public:
    /// Empty for an unknown key.
    std::string GetKeyToString(const std::string& key) const;

private:
    void InitImp(TableInitType initType) override;

    Dict<std::string, std::string> kvs;
};

} // namespace game::battle
