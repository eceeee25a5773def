#pragma once

// The player's camera and display settings, as one record held for the whole process. Nothing changes them after
// their defaults; the fight camera reads how strongly it shakes and how far it slides.

#include "framework/Singleton.h"

#include <cmath>

namespace game::stage {

struct ConfigModel {
    struct Param {
        enum class CameraRotateType { None = 0, S = 1, M = 2, L = 3, Max = 4 };
        using CameraShakeType = CameraRotateType;
        using CameraSlideType = CameraRotateType;
        enum class FriendIconPos { Unknown = -1, R = 0, L = 1 };
        using MiniMapPos = FriendIconPos;
        enum class GraphicsModeType { Performance = 0, Quality = 1, Max = 2 };
        enum class HandednessType { R = 0, L = 1 };

        static constexpr int QualityFPS_Max = 60;
        static constexpr int QualityFPS_Min = 30;

        CameraRotateType CameraRotate() const { return CameraRotateType::None; }
        CameraShakeType CameraShake() const { return Steps(cameraShake); }
        CameraSlideType CameraSlide() const { return Steps(cameraSlide); }
        bool IsFriendIconLeft() const;
        bool IsMiniMapLeft() const;
        int GetTargetFrameRate() const { return static_cast<int>(qualityFPS * 30 + 30); }

        static bool IsRarityFilter_Of_FilterTypeCharacter(int t) { return t >= 11 && t <= 15; }
        static bool IsRarityFilter_Of_FilterTypeWeapon(int t) { return t >= 11 && t <= 15; }
        static bool IsWeaponFilter_Of_FilterTypeCharacter(int t) { return t >= 1 && t <= 6; }
        static bool IsWeaponFilter_Of_FilterTypeWeapon(int t) { return t >= 1 && t <= 6; }

        float cameraRotate = 0.3333333f;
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
