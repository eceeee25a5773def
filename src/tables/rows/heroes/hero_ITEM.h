#pragma once

#include "tables/Table.h"

namespace game {

/// A passive skill and the star level that unlocks it.
struct UnLockSkillItem : Object {
    int skillID = 0;
    int starLevel = 0;
};

struct HeroAwakeItem {
    int item = 0;
    int count = 0;
};

/// The items that one step of awakening costs.
struct HeroAwakeItems : Object {
    List<HeroAwakeItem> list;
};

/// A hero template.
struct hero_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// Heroes that players can own, as opposed to those that only appear in battles.
    bool IsCollectible() const { return id <= 1999; }

    bool isMaxStar(int value) const { return value >= max_star; }
    int GetNextStar(int value) const { return isMaxStar(value) ? value : value + 1; }
    bool IsMaxLevel(int level) const { return level >= max_lv; }
    int GetNextLevel(int level) const { return IsMaxLevel(level) ? level : level + 1; }
    bool IsMinLevel(int level) const { return level == 1; }
    int GetPreLevel(int level) const { return IsMinLevel(level) ? level : level - 1; }
    bool IsMaxQuality(int quality) const { return quality >= rarity_max; }
    int GetNextQuality(int quality) const { return IsMaxQuality(quality) ? quality : quality + 1; }

    /// Whether the list holds the hero's job (typeID 1), country (2), origin (3) or species (4).
    bool IsMatch(int typeID, const List<int>& realIDList) const;

    // Null and 0 for a step that does not exist.
    Ref<HeroAwakeItems> GetHeroAwakeItems(int index) const;
    int GetHeroAwakeGoldNum(int index) const;

    // The skill that this star level unlocks, the next one to come, and those it has reached.
    Ref<UnLockSkillItem> GetUnlockSkillItemByStarLevel(int starLevel) const;
    Ref<UnLockSkillItem> GetWillUnlockSkillItemByStarLevel(int starLevel) const;
    List<Ref<UnLockSkillItem>> GetReadyUnlockSkillItemsByStarLevel(int starLevel) const;

    int id = 0;
    int rarity = 0; // the starting quality
    int rarity_max = 0;
    int from = 0;
    int job = 0;
    int ap_type = 0;
    int gender = 0;
    int country = 0;
    int species = 0;
    int race = 0;
    int id_dex = 0;

    // Growth per level.
    float ap_rate = 0;
    float hp_rate = 0;
    float critical_rate = 0;
    float def_p_rate = 0;
    float def_m_rate = 0;
    float ap_a_rate = 0;
    float hp_a_rate = 0;

    int model = 0;
    std::string iconset;
    std::string iconimg;
    std::string frameset;
    std::string frameimg;
    std::string iconset_fight;
    std::string iconimg_fight;
    int star = 0; // the starting star level
    int max_star = 0;
    int max_lv = 0;

    int norskill = 0;
    int speskill = 0;
    int initial_heartbeat = 0;
    int ps1 = 0;
    int ps2 = 0;
    List<Ref<UnLockSkillItem>> unLockSkillItems;
    int askill = 0;
    int dskill = 0; // no column binds it
    int comboskill = 0;
    float arate = 0;
    float drate = 0;

    // Base attributes.
    double hp = 0;
    double ap = 0;
    double def_p = 0;
    double def_m = 0;
    double ap_a = 0;
    double hp_a = 0;
    double critical = 0;
    double dodge = 0;
    double res_fire = 0;
    double res_ice = 0;
    double res_thunder = 0;
    double res_erath = 0;
    double res_water = 0;
    double res_dark = 0;
    double res_wind = 0;
    double sp = 0;
    double born_sp = 0;
    double Combat_power = 0;

    int dead_sound = 0;
    int behit_sound1 = 0;
    int behit_sound2 = 0;
    int behit_sound3 = 0;
    int FragmentID = 0;
    int Synthesis = 0; // how many fragments unlock the hero
    int decompose = 0;

    // The costs of the two steps of awakening.
    int R_SR_item = 0;
    int R_SR_gold_num = 0;
    int Number1 = 0;
    int SR_SSR_item1 = 0;
    int Number2 = 0;
    int SR_SSR_item2 = 0;
    int SR_SSR_gold_num = 0;
    int Number3 = 0;

    int factor_mod_id = 0;
    int speak_ID = 0;
    int holycore = 0;
    int hero_keepsake_id = 0;
    int dialogue_id = 0;

    // The axes of the radar chart.
    double damage_score = 0;
    double survival_score = 0;
    double restore_score = 0;
    double hp_a_score = 0;
    double ap_a_score = 0;

    int weapons_id = 0;
    int position = 0;
    std::string base_pic;
    int in_arena = 0;
    int identity_type = 0;
    bool norskillMainEffect = false;
    bool speskillMainEffect = false;
    /// How many holy-mark slots a hero has, one column each.
    static constexpr int NotchCount = 6;
    List<int> notch_type = {0, 0, 0, 0, 0, 0}; // the type of each holy-mark slot

    // Derived by Init.
    List<int> skillIDs;
    List<Ref<HeroAwakeItems>> heroAwakeItems;
};

} // namespace game
