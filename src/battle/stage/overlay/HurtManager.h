#pragma once

// Everything that pops up over a fighter but its head bar: damage, heal and MP numbers from pooled widgets, paced so
// that one fighter's numbers come out one after another; status tips and skill captions stacked over its head, newest
// lowest; a gate that lets each fighter show one speech bubble while it exists; and the tables of status tips,
// effects and tints.

#include "base/Dict.h"
#include "base/Task.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "engine/math/Color.h"
#include "framework/Singleton.h"
#include "framework/collections/Pool.h"

namespace game {
class Node;
}

namespace game::stage {

class NumberImgUI;
class Role;
class RoleImgUI;

/// The widgets of one kind of number that are not showing.
struct NumberPool final : Object {
    Pool<Ref<NumberImgUI>> items{[] { return Ref<NumberImgUI>(); }};
};

struct HurtData final : Object {
    int roleID = 0;
    std::string path;
    int v = 0;
    std::string prefixUrl;
    int showEffect = 1;
};

class HurtManager final : public Singleton<HurtManager>, public replay::IHurtDisplay {
public:
    static constexpr const char* ATTACK_URL1 = "w1_";
    static constexpr const char* ATTACK_URL2 = "w2_";
    static constexpr const char* ULT_URL1 = "y1_";
    static constexpr const char* ULT_URL2 = "y2_";
    static constexpr const char* ADDHP_URL1 = "g1_";
    static constexpr const char* ADDMP_URL1 = "b1_";
    static constexpr const char* WUDI_URL1 = "wd_y";
    static constexpr const char* JIANSHANG_URL1 = "js_y";
    static constexpr const char* XISHOU_URL1 = "xs_y";
    static constexpr const char* MIANYI_URL1 = "my_y";
    static constexpr const char* SHANBI_URL1 = "sb_y";

    using Singleton<HurtManager>::singleton;

    HurtManager();

    void ShowHurtNum(const Ref<Role>& role, const std::string& path, int v, const std::string& prefixUrl = {},
                     int showEffect = 1);
    void Excute(float t) override;

    // What the replay asks for, by fighter id.
    void ShowHurtNum(const Ref<Role>& role, int id, const std::string& prefix, int value,
                     const std::string& image) override;
    void ShowTipImg(const Ref<Role>& role, int id, const std::string& image) override;
    void ShowTipTxt(const Ref<Role>& role, int id, const std::string& text, int skillId) override;
    void ShowHurt(const Ref<Role>& role, const std::string& path, int v, const std::string& prefixUrl, int showEffect);
    Ref<NumberImgUI> CreatePrefabText(const Ref<Node>& parent, const std::string& path, int64_t num, Vector2 direct,
                                      const std::string& prefix);
    void RemoveHurtItem(const Ref<NumberImgUI>& img);
    Task<> ShowTipImg(Ref<Role> role, std::string url);
    void ShowTipTxt(const Ref<Role>& role, const std::string& v, int skillid);
    void UpdateRoleImgsPos(int id, const List<Ref<RoleImgUI>>& list);
    void RemoveRoleImgUI(const Ref<RoleImgUI>& roleImgUI);
    void ShowSpeak(const Ref<Role>& role, const std::string& v);
    void RemoveSpeak(int id) { haveSpeak.Remove(id); }
    std::string GetTipImgName(int statusKey) const;
    int GetStatusEffectID(int statusKey) const;
    Color GetStatusColor(int statusKey) const;

    Dict<int, std::string> statusImgNames;
    Dict<int, int> statusEffectIds;
    Dict<int, Color> statusColorIds;
    Color stoneColor{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};
    Dict<std::string, Ref<NumberPool>> numPools;
    Pool<Ref<HurtData>> hurtPool{[] { return New<HurtData>(); }};
    Dict<int, bool> startDamages;
    Dict<int, List<Ref<HurtData>>> queueHurts;
    float baseTime = 0.1f;
    float offsetTime = 0.1f;
    Dict<int, List<Ref<RoleImgUI>>> roleImgs;
    Dict<int, bool> haveSpeak;
};

} // namespace game::stage
