/*
 * Holds sliders as float shares from 0 to 1 and turns them into the values the game works with.
 * Camera shake and slide go through one rounding helper that yields four steps, while the frame
 * rate is a linear blend. Choices of side may be left Unknown and are then settled by handedness
 * when they are read. The record sits in a singleton as a plain public member, so readers take the
 * fields or the derived getters straight from it.
 */
#pragma once

// The player's camera and display settings, as one record held for the whole process. Nothing changes them after
// their defaults; the fight camera reads how strongly it shakes and how far it slides.

#include "framework/Singleton.h"

#include <cmath>

namespace game::stage {

struct ConfigModel {
    struct Param {
        // The values from None to L count thirds of a slider, which lets Steps cast a rounded
        // number straight to this type. Renumbering them would change what a stored share means.
        enum class CameraRotateType { None = 0, S = 1, M = 2, L = 3, Max = 4 };
        using CameraShakeType = CameraRotateType;
        using CameraSlideType = CameraRotateType;
        enum class FriendIconPos { Unknown = -1, R = 0, L = 1 };
        using MiniMapPos = FriendIconPos;
        enum class GraphicsModeType { Performance = 0, Quality = 1, Max = 2 };
        enum class HandednessType { R = 0, L = 1 };
        // Two separate ranges share this enum: weapons take 1 to 6 and rarities 11 to 15. The
        // range checks below hard-code those bounds, so a new entry needs them widened too; 7 to
        // 10 belong to neither.
        enum class FilterTypeCharacter {
            Sword = 1,
            Glove = 2,
            Axe = 3,
            Spear = 4,
            Bow = 5,
            Rod = 6,
            Rarity1 = 11,
            Rarity2 = 12,
            Rarity3 = 13,
            Rarity4 = 14,
            Rarity5 = 15
        };
        using FilterTypeWeapon = FilterTypeCharacter;
        enum class SortOrder { Asc = 0, Desc = 1 };
        enum class SortTypeCharacter {
            Date = 0,
            Rare = 1,
            Cost = 2,
            Level = 3,
            HP = 4,
            SP = 5,
            ATK = 6,
            DEF = 7,
            HIT = 8,
            Total = 9,
            Exceed = 10,
            Love = 11,
            Max = 12
        };
        enum class SortTypeWeapon {
            Date = 0,
            Rare = 1,
            Level = 2,
            Evol = 3,
            ATK = 4,
            DEF = 5,
            HIT = 6,
            AGI = 7,
            Total = 8,
            Sell = 9,
            Max = 10
        };

        static constexpr int QualityFPS_Max = 60;
        static constexpr int QualityFPS_Min = 30;

        CameraRotateType CameraRotate() const { return CameraRotateType::None; }
        CameraShakeType CameraShake() const { return Steps(cameraShake); }
        CameraSlideType CameraSlide() const { return Steps(cameraSlide); }
        bool IsFriendIconLeft() const;
        bool IsMiniMapLeft() const;
        // Maps the share onto 30 to 60 and drops the fraction: 0 gives 30, 0.5 gives 45 and 1
        // gives 60.
        int GetTargetFrameRate() const { return static_cast<int>(qualityFPS * 30 + 30); }

        static bool IsRarityFilter_Of_FilterTypeCharacter(int t) { return t >= 11 && t <= 15; }
        static bool IsRarityFilter_Of_FilterTypeWeapon(int t) { return t >= 11 && t <= 15; }
        static bool IsWeaponFilter_Of_FilterTypeCharacter(int t) { return t >= 1 && t <= 6; }
        static bool IsWeaponFilter_Of_FilterTypeWeapon(int t) { return t >= 1 && t <= 6; }

        float cameraRotate = 0.3333333f;
        // Full share: 1 * 3 rounds to 3, so CameraShake gives L.
        float cameraShake = 1;
        float cameraSlide = 0;
        FriendIconPos friendIcon = FriendIconPos::Unknown;
        GraphicsModeType graphicsMode = GraphicsModeType::Quality;
        HandednessType handednessType = HandednessType::R;
        bool isValidSkillProduction = true;
        MiniMapPos miniMap = MiniMapPos::Unknown;
        float qualityFPS = 0.3333333f;
        float volumeBgm = 0.5f;
        float volumeSe = 0.7f;
        float volumeVoice = 1;

    private:
        /// A share in thirds, halves to the even neighbour.
        static CameraRotateType Steps(float share) {
            // With the default rounding mode 0.5 becomes 1.5 and rounds to 2, which is M. Nothing
            // is clamped, so the share must stay within 0 to 1 to land on None to L.
            return static_cast<CameraRotateType>(static_cast<int>(std::nearbyint(share * 3)));
        }
    };
};

/// Made by the battle's plugin when it is created.
class GlobalDataManager final : public Singleton<GlobalDataManager> {
public:
    ConfigModel::Param m_Config;
};

} // namespace game::stage
