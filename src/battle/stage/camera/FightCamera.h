#pragma once

// The battle scene's camera. It orbits a look point at a polar offset, eases its distance and angles towards their
// targets, fits the vertical view to the screen's shape, and adds what the replay asks for: shakes, forced angles with
// a sideways look, a blur, a water wave and the close-up of one fighter. Everything over a fighter projects through
// `myCamera`.
//
// The per-frame work is split as the engine runs it: the timers in the update, the placement after every update.

#include "base/Callback.h"
#include "battle/stage/Polar.h"
#include "battle/stage/camera/GlobalDataManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {
class RapidBlurEffect;
class WaterWaveEffect;
} // namespace game

namespace game::stage {

class Role;
class StageObject;

class FightCamera final : public Component {
public:
    static void Describe(Class<FightCamera>& c);

    enum class LookMode { PolarCenter = 0, LookTarget = 1 };
    enum class Mode { HighAngle = 0, Controll = 1, DoubleTap = 2, Max = 3 };
    enum class State { Idle = 0, ModeChange = 1, Max = 2 };

    static constexpr float defaultFovYLerpTime = 0.1f;
    static constexpr float defaultPosLerpTime = 0.25f;
    static constexpr float defaultRotateHLerpTime = 0.5f;
    static constexpr float defaultRotateVLerpTime = 0.5f;
    static constexpr float defaultSlideRate = 0.4f;
    static constexpr float defaultZoomLerpTime = 0.1f;
    static constexpr float farWeaponZoomPower = 8;
    static constexpr float nearWeaponZoomPower = 5;
    static constexpr float FixScreenX = 1024;
    static constexpr float FixScreenY = 512;

    // Set-up and what the replay asks for.
    void Init(const Ref<Role>& target_character, float h_deg, float v_deg, float distance, float min_distance,
              float max_distance, Vector3 offset);
    void ApplyFovY(float y);
    void Shake(Vector3 distance, float time, bool is_attenuation);
    void ForcedPolar(const Polar& forced, float time);
    void ReturnPolarFromForced(float time);
    Routine ForceAndReturnPolar(Ref<Polar> forced, float time, float stopTime, float returnTime, float xOffset);
    void SetLookOffset(Vector3 vec, float time, Action<> end);
    Routine SetFeatureEffect(Vector3 direct, Ref<StageObject> lookObj, float time, float stopTime, float returnTime,
                             Action<> startc, Action<> endc, bool showBlack);
    void AddCameraEffect(float t);
    void RemoveCameraEffect();
    Routine AddWaterEffect(float t, Action<> end);
    /// A positive time puts the sky back when it runs out.
    void SetClearFlag(ClearMode flag, float time);

    // What a player could bind to controls.
    void OnClickCameraModeChange();
    void OnFrontLook(Vector2 pos);
    void RotateCameraH(float omega);

    ConfigModel::Param::CameraRotateType GetCameraRotateType() const;
    Ref<Polar> GetCurrentModePolar();
    Vector3 GetPolarCenterPos() const;
    float GetZoomValue() const;
    Ref<Node> GetLookTransform() const;
    Vector3 GetPolarPos() const { return polar->GetPos(); }
    bool IsEnableCameraControl() const { return true; }
    bool IsValidScreenPos(Vector3 pos) const;
    static double DegreeToArg(double degree) { return degree * 3.14159265358979323846 / 180; }
    static double ArgTodDegree(double arg) { return arg * 180 / 3.14159265358979323846; }
    float CalculateScale(float fFixWidth, float fFixHeidth) const;
    void ChangeforY();
    float SmoothDampAngle(float start, float end, float& vel, float time) const;
    static void SetObliqueness(Camera& cam, float horizObl, float vertObl);

    Vector2 mFixScreenSize{FixScreenX, FixScreenY};
    float currentVelH = 0;
    float currentVelV = 0;
    float endFovY = 60;
    bool isLerp = true;
    Ref<Polar> polar = New<Polar>();
    Ref<Polar> endPolar = New<Polar>();
    Ref<Polar> forcedPolar = New<Polar>();
    Ref<Polar> highPolar = New<Polar>();
    Ref<Polar> spareHighPolar = New<Polar>();
    Ref<Polar> lookPolar = New<Polar>();
    float forcedLerpTime = 0;
    float forcedLerpTimer = 0;
    float fovYLerpTime = defaultFovYLerpTime;
    float hitAttractionDistance = 0;
    Vector3 frontDirection{0, 0, 1};
    bool isAutoZoomOutForTarget = true;
    bool isForcedReturn = false;
    bool isLooking = false;
    LookMode lookMode = LookMode::PolarCenter;
    Vector3 lookOffset;
    Vector3 lookPosition;
    Vector3 lookPositionEnd;
    float maxDistance = 0;
    float minDistance = 0;
    float modeChangeTimer = 0;
    float moveZoomSpeed = 0;
    Vector2 obliqueness;
    float posLerpTime = defaultPosLerpTime;
    float rotateHLeapTime = defaultRotateHLerpTime;
    float rotateVLeapTime = defaultRotateVLerpTime;
    bool isIgnoreShake = false;
    bool isPositive = false;
    Vector3 shakeDistance;
    float shakeTime = 0;
    float shakeTimer = 0;
    bool isAttenuation = false;
    float targetSlideRate = defaultSlideRate;
    float targetSlideRateEnd = defaultSlideRate;
    float zoomLerpTime = defaultZoomLerpTime;
    float zoomOutPower = farWeaponZoomPower;
    Mode mode = Mode::HighAngle;
    State state = State::Idle;
    Ref<StageObject> ForcedLookTarget;
    Ref<StageObject> lookTarget;
    Vector3 initLookTargetPos;
    Ref<Role> targetCharacter;
    bool isOnPinch = false;
    bool isSlideValid = false;
    bool isForced = false;
    Ref<Camera> myCamera;
    float polarV = -78.2f;
    float polarH = 90;
    Ref<Node> mapObj;
    Ref<Node> mapBlackObj;
    float mStartFovY = 0;
    float lastFixScreenX = -1;
    float lastFixScreenY = -1;
    bool returnPolar = false;
    float clearFlagsTime = 0;
    Ref<RapidBlurEffect> rapidBlurEffect;
    float blurTime = 0;
    Ref<WaterWaveEffect> waterWaveEffect;
    Vector3 lookOffsetEnd;
    float offsetMoveTime = 0;
    float offsetMoveTimeing = 0;
    Action<> offsetMoveEndCallBack;

    Ref<Node> myTransform() const { return node(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void FollowFront();
    void PlaceOffset();
    void AimLookPoint();
    void ApplyShake();
};

} // namespace game::stage
