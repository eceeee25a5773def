#pragma once

#include <string>

/// Resource paths that several layers share.
namespace game::PathConst {

constexpr const char* uueffect_item = "Prefabs/Ueffect/UUEffectShowItem";
constexpr const char* str_effect_manager = "Prefabs/Ueffect/UGuiEffectManager";
constexpr const char* CardModelPath = "Lihui/Prefabs/";

inline std::string RolePath(const std::string& role) {
    return "Character/Prefabs/" + role;
}

inline std::string EffectPath(const std::string& effect) {
    return "Effect/" + effect;
}

inline std::string RoleAniPath(const std::string& role, const std::string& animation) {
    return "Character/Models/" + role + "/Animations/" + animation;
}

} // namespace game::PathConst
