/*
 * Keeps a camera on an orbit around a look point that follows the target character or a look
 * target. OnUpdate refills the wanted orbit, `highPolar` and `endPolar`, and runs the timers;
 * OnLateUpdate then picks the orbit of the current mode as `polar`, eases it and the look point,
 * places and turns the node, and last applies field of view, shake and oblique projection. The
 * other calls mostly leave targets and timers that these two steps use up over the next frames.
 * Init gives the camera its character and distance limits.
 */
#include "battle/stage/camera/FightCamera.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/Util.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "ui/effects/screen/RapidBlurEffect.h"
#include "ui/effects/screen/WaterWaveEffect.h"

#include <algorithm>

namespace game::stage {

namespace {

// `t` is clamped, so a share above 1 cannot overshoot `b`.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector3 Unclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Null without a data manager. Callers then shake at full strength and neither turn nor slide
// towards the target.
const ConfigModel::Param* Settings() {
    const Ref<GlobalDataManager> manager = GlobalDataManager::singleton();
    return manager ? &manager->m_Config : nullptr;
}

void SetAll(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        if (node)
            node->SetActive(active);
}

} // namespace

void FightCamera::Describe(Class<FightCamera>& c) {
    c.Base<Component>();
    c.Field<&FightCamera::mFixScreenSize>();
    c.Field<&FightCamera::endFovY>();
    c.Field<&FightCamera::isLerp>();
    c.Field<&FightCamera::fovYLerpTime>();
    c.Field<&FightCamera::hitAttractionDistance>();
    c.Field<&FightCamera::isAutoZoomOutForTarget>();
    c.Field<&FightCamera::obliqueness>();
    c.Field<&FightCamera::posLerpTime>();
    c.Field<&FightCamera::rotateHLeapTime>();
    c.Field<&FightCamera::rotateVLeapTime>();
    c.Field<&FightCamera::isIgnoreShake>();
    c.Field<&FightCamera::targetSlideRate>();
    c.Field<&FightCamera::targetSlideRateEnd>();
    c.Field<&FightCamera::zoomLerpTime>();
    c.Field<&FightCamera::zoomOutPower>();
    c.Field<&FightCamera::ForcedLookTarget>();
    c.Field<&FightCamera::lookTarget>();
    c.Field<&FightCamera::polarV>();
    c.Field<&FightCamera::polarH>();
    c.Field<&FightCamera::mapObj>();
    c.Field<&FightCamera::mapBlackObj>();
}

void FightCamera::OnCreate() {
    isSlideValid = true;
    polar->v = 70;
    polar->h = 120;
    lookPolar->v = 90;
    myCamera = node()->Get<Camera>();
    // Kept so that Init can put the marker back, as SetFeatureEffect moves it.
    if (lookTarget)
        initLookTargetPos = lookTarget->myTransform()->localPosition();
    // A given endFovY wins; one of practically zero means that the camera's own angle is the base.
    // ChangeforY scales from this base, not from its last result, so changes of screen size do not
    // add up.
    mStartFovY = endFovY > 0.00001f || !myCamera ? endFovY : myCamera->fieldOfView;
}

void FightCamera::OnStart() {
    ChangeforY();
}

// Puts the camera in place at once, without easing. The three unnamed numbers are not used.
void FightCamera::Init(const Ref<Role>& target_character, float, float, float, float min_distance, float max_distance,
                       Vector3 offset) {
    targetCharacter = target_character;
    isOnPinch = false;
    maxDistance = max_distance;
    minDistance = min_distance;
    moveZoomSpeed = 0;
    lookOffset = offset;
    lookPolar->d = 2;
    mode = Mode::HighAngle;
    lookPositionEnd = GetPolarCenterPos();
    lookPosition = lookOffset + lookPositionEnd;
    node()->SetPosition(lookPosition + GetPolarPos());
    polarV = -90;
    polarH = 90;
    highPolar = New<Polar>(9, -90, 90);
    // A copy, so that zooming and turning endPolar leaves highPolar as it is.
    endPolar = highPolar->Clone();
    if (lookTarget)
        lookTarget->myTransform()->SetLocalPosition(initLookTargetPos);
}

void FightCamera::ApplyFovY(float y) {
    endFovY = mStartFovY = y;
    // Read before the assignment below overwrites the camera's angle.
    if (y <= 0.00001f && myCamera)
        mStartFovY = myCamera->fieldOfView;
    if (myCamera)
        myCamera->fieldOfView = endFovY;
    // No screen has this size, so ChangeforY has to calculate again.
    lastFixScreenX = lastFixScreenY = -1;
    ChangeforY();
}

// A new shake replaces the running one. With a setting of 1, a distance of 2 moves the camera by
// 0.7. shakeTimer counts down while shakeTime keeps the full length for the fading.
void FightCamera::Shake(Vector3 distance, float time, bool is_attenuation) {
    isAttenuation = is_attenuation;
    const ConfigModel::Param* settings = Settings();
    shakeDistance = distance * 0.35f * (settings ? settings->cameraShake : 1);
    shakeTime = shakeTimer = time;
}

// Keeps its own copy of the orbit. Once reached, the pose is held until ReturnPolarFromForced is
// called, because isForced ends only on the way back.
void FightCamera::ForcedPolar(const Polar& forced, float time) {
    forcedPolar = forced.Clone();
    isForcedReturn = false;
    forcedLerpTime = time;
    forcedLerpTimer = 0;
    isForced = true;
}

// The way back starts from forcedPolar itself, so call this when the way there is finished.
void FightCamera::ReturnPolarFromForced(float time) {
    forcedLerpTime = time;
    isForcedReturn = true;
    forcedLerpTimer = 0;
}

// Goes to the forced orbit, holds it and returns, with the look offset moving alongside. With
// times 0.5, 1 and 0.5 it waits 1.5 s, starts back, and ends after 2 s. A second call during that
// time does nothing, which keeps `start` from being read in the middle of a move.
Routine FightCamera::ForceAndReturnPolar(Ref<Polar> forced, float time, float stopTime, float returnTime,
                                         float xOffset) {
    if (returnPolar)
        co_return;
    returnPolar = true;
    ForcedPolar(*forced, time);
    const Vector3 start = lookOffset;
    SetLookOffset(start + Vector3(xOffset, 0, 0), time, {});
    co_await Seconds(time + stopTime);
    ReturnPolarFromForced(returnTime);
    SetLookOffset(start, returnTime, {});
    co_await Seconds(returnTime);
    returnPolar = false;
}

// Needs a time above 0, since OnUpdate steps the move only then. A new call replaces the running
// move together with its callback.
void FightCamera::SetLookOffset(Vector3 vec, float time, Action<> end) {
    offsetMoveTimeing = 0;
    offsetMoveTime = time;
    lookOffsetEnd = vec;
    offsetMoveEndCallBack = std::move(end);
}

// Hides the maps, moves the look marker to `lookObj` and back, then shows the maps again. Without
// both map nodes it ends at once and calls neither callback.
Routine FightCamera::SetFeatureEffect(Vector3, Ref<StageObject> lookObj, float time, float stopTime, float returnTime,
                                      Action<> startc, Action<> endc, bool showBlack) {
    if (!mapObj || !mapBlackObj)
        co_return;
    co_await EndOfFrame();
    if (startc)
        startc();
    if (showBlack)
        mapBlackObj->SetActive(true);
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    if (field)
        SetAll(List<Ref<Node>>(field->maps()), false);
    if (lookTarget && lookObj) {
        const Ref<Node> marker = lookTarget->myTransform();
        const Vector3 from = marker->position();
        const Vector3 to = lookObj->myTransform()->position();
        // The marker goes past the object in z by half the orbit distance, 4.5 at a distance of 9.
        // The sequence lasts as long as the wait below, so the marker is back when the maps
        // return.
        Sequence::Create(marker)
            ->Append(TweenPosition(marker, {to.x, to.y, to.z + endPolar->d * 0.5f}, time)->SetEase(Ease::InOutQuad))
            ->AppendInterval(stopTime)
            ->Append(TweenPosition(marker, from, returnTime)->SetEase(Ease::InOutQuad));
    }
    co_await Seconds(time + stopTime + returnTime);
    if (field)
        SetAll(List<Ref<Node>>(field->maps()), true);
    if (showBlack)
        mapBlackObj->SetActive(false);
    if (endc)
        endc();
}

// The effect is made once and then switched on and off. Another call restarts the time; a time of
// 0 or less leaves the blur on until RemoveCameraEffect.
void FightCamera::AddCameraEffect(float t) {
    if (!rapidBlurEffect)
        rapidBlurEffect = node()->GetOrAdd<RapidBlurEffect>();
    rapidBlurEffect->SetEnabled(true);
    blurTime = t;
}

void FightCamera::RemoveCameraEffect() {
    if (!rapidBlurEffect)
        return;
    rapidBlurEffect->SetEnabled(false);
    blurTime = 0;
}

Routine FightCamera::AddWaterEffect(float t, Action<> end) {
    if (!waterWaveEffect)
        waterWaveEffect = node()->GetOrAdd<WaterWaveEffect>();
    waterWaveEffect->SetAttenuationTime(t);
    waterWaveEffect->SetEnabled(true);
    co_await Seconds(t);
    waterWaveEffect->SetEnabled(false);
    if (end)
        end();
}

// After a positive `time`, OnUpdate goes back to the plain colour; with 0 or less the mode stays.
// That is why OnUpdate itself passes -1.
void FightCamera::SetClearFlag(ClearMode flag, float time) {
    if (myCamera)
        myCamera->clearMode = flag;
    clearFlagsTime = time;
}

void FightCamera::OnClickCameraModeChange() {
    const Mode old = mode;
    state = State::ModeChange;
    mode = old == Mode::DoubleTap ? Mode::HighAngle : static_cast<Mode>(static_cast<int>(old) + 1);
    // Leaving Controll skips the blend between the two orbits.
    if (old == Mode::Controll)
        state = State::Idle;
    // Starts the look orbit at the angle that FollowFront would otherwise only ease to.
    if (old == Mode::HighAngle && targetCharacter)
        lookPolar->h = Polar(-targetCharacter->moveDirection()).h;
    modeChangeTimer = 0;
}

void FightCamera::OnFrontLook(Vector2) {
    if (!targetCharacter)
        return;
    frontDirection = -targetCharacter->moveDirection();
    // Makes FollowFront turn ten times as fast until it has caught up.
    isLooking = true;
}

void FightCamera::RotateCameraH(float omega) {
    // A NaN is refused, as it would spread through every later sum and smoothing of the angle.
    if (IsEnableCameraControl() && !std::isnan(omega))
        endPolar->h += GameTime::delta() * omega;
}

ConfigModel::Param::CameraRotateType FightCamera::GetCameraRotateType() const {
    const ConfigModel::Param* settings = Settings();
    return settings ? settings->CameraRotate() : ConfigModel::Param::CameraRotateType::None;
}

// When idle this is the mode's own object, not a copy, so what the late update writes to `polar`
// stays in it. During a mode change it is a blend over one second, as modeChangeTimer runs from 0
// to 1.
Ref<Polar> FightCamera::GetCurrentModePolar() {
    const bool looking = mode == Mode::Controll || mode == Mode::DoubleTap;
    if (state == State::Idle)
        return looking ? lookPolar : highPolar;
    return looking ? Polar::Lerp(*highPolar, *lookPolar, modeChangeTimer)
                   : Polar::Lerp(*lookPolar, *highPolar, modeChangeTimer);
}

Vector3 FightCamera::GetPolarCenterPos() const {
    const Vector3 centre{0, 0.4f, 0};
    return targetCharacter ? centre + targetCharacter->myTransform()->position() : centre;
}

float FightCamera::GetZoomValue() const {
    return endPolar->d + GameTime::delta() * moveZoomSpeed;
}

Ref<Node> FightCamera::GetLookTransform() const {
    if (ForcedLookTarget)
        return ForcedLookTarget->myTransform();
    return lookTarget ? lookTarget->myTransform() : nullptr;
}

bool FightCamera::IsValidScreenPos(Vector3 pos) const {
    if (!myCamera)
        return false;
    const Vector3 w = pos - node()->position();
    const float angle = Angle(node()->forward(), w) * DegreesToRadians;
    return myCamera->nearPlane < w.Length() / std::cos(angle);
}

// How much taller the view must be for the design's full width to fit. A 1600x900 design on a
// 1200x900 screen gives 900 / (1200 * 900 / 1600) = 1.33; a wider screen than the design gives 1.
// Tiny or empty screens also give 1, which avoids dividing by zero.
float FightCamera::CalculateScale(float fFixWidth, float fFixHeidth) const {
    const Vector2 screen = Engine::Current().screenSize();
    if (screen.y <= 2 || screen.x <= 2)
        return 1;
    const float fitted = screen.x * fFixHeidth / screen.y;
    return fFixWidth >= fitted ? screen.y / (screen.x * fFixHeidth / fFixWidth) : 1;
}

void FightCamera::ChangeforY() {
    const Vector2 screen = Engine::Current().screenSize();
    if (screen.x == lastFixScreenX && screen.y == lastFixScreenY)
        return;
    lastFixScreenX = screen.x;
    lastFixScreenY = screen.y;
    const double scale = CalculateScale(mFixScreenSize.x, mFixScreenSize.y);
    // The visible height grows with the tangent of half the angle, so that is what gets scaled: 60
    // degrees at 1.33 becomes about 75, not 80.
    endFovY = static_cast<float>(ArgTodDegree(2 * std::atan(std::tan(DegreeToArg(mStartFovY) / 2) * scale)));
}

float FightCamera::SmoothDampAngle(float start, float end, float& vel, float time) const {
    // With time stopped the angle stays put, and `vel` is kept for when it resumes.
    if (start == end || GameTime::scale() <= 0)
        return start;
    // The prefix is needed, as the bare name would find this member.
    const float result = game::SmoothDampAngle(start, end, vel, time, GameTime::delta());
    if (std::isnan(vel))
        vel = 0;
    return result;
}

void FightCamera::SetObliqueness(Camera& cam, float horizObl, float vertObl) {
    Matrix projection = cam.projection();
    projection.At(0, 2) = horizObl;
    projection.At(1, 2) = vertObl;
    cam.SetProjection(projection);
}

void FightCamera::OnUpdate() {
    const float delta = GameTime::delta();
    ChangeforY();
    // Fresh values every frame, in place. The late update aims `polar` at the high angle, so that one gets a spare
    // object to write into, and `polar` keeps last frame's values until then.
    if (highPolar == polar)
        std::swap(highPolar, spareHighPolar);
    *highPolar = Polar(9, polarV, polarH);
    *endPolar = *highPolar;
    // The clamps in PlaceOffset need ordered limits; the maximum wins, so 5 and 3 become 3 and 3.
    if (maxDistance < minDistance)
        minDistance = maxDistance;
    if (clearFlagsTime > 0 && (clearFlagsTime -= delta) <= 0)
        SetClearFlag(ClearMode::Color, -1); // the battle's sky is a plain colour
    if (blurTime > 0 && (blurTime -= delta) <= 0)
        RemoveCameraEffect();
    if (offsetMoveTime > 0) {
        offsetMoveTimeing += delta;
        if (offsetMoveTimeing >= offsetMoveTime) {
            offsetMoveTime = 0;
            if (offsetMoveEndCallBack)
                offsetMoveEndCallBack();
            lookOffset = lookOffsetEnd;
        } else {
            // Starts from the current offset, not the first one, so it runs ahead of an even move.
            // From 0 to 10 in four steps it passes 2.5, 6.25 and 9.06 before the end sets 10.
            lookOffset = Unclamped(lookOffset, lookOffsetEnd, offsetMoveTimeing / offsetMoveTime);
        }
    }
}

void FightCamera::OnLateUpdate() {
    const float delta = GameTime::delta();
    FollowFront();
    if (state == State::ModeChange) {
        if (modeChangeTimer >= 1)
            state = State::Idle;
        else
            modeChangeTimer += delta;
    }
    // Must come before PlaceOffset, which changes `polar` or points it at another orbit.
    polar = GetCurrentModePolar();
    PlaceOffset();
    AimLookPoint();
    lookPosition = lookOffset + (isLerp ? game::Lerp(lookPosition, lookPositionEnd, posLerpTime) : lookPositionEnd);
    polar->v = SmoothDampAngle(polar->v, endPolar->v, currentVelV, rotateVLeapTime);

    const Ref<Node>& self = node();
    self->SetPosition(lookPosition + GetPolarPos());
    // Without a distance there is no direction to look in; the rest of the step, shake timer
    // included, waits for a later frame.
    if (self->position() == lookPosition)
        return;
    self->SetRotation(Util::LookRotation(lookPosition - self->position()));
    if (myCamera)
        myCamera->fieldOfView = Lerp(myCamera->fieldOfView, endFovY, fovYLerpTime);
    // After the rotation, so that a shake shifts the view without turning it. The position is set
    // anew each frame, so shakes do not pile up.
    if (!isIgnoreShake)
        ApplyShake();
    moveZoomSpeed = 0;
    isOnPinch = false;
    // The pull towards the target fades by 4 a second, so 2 lasts half a second, and never takes
    // the camera nearer than minDistance.
    if (hitAttractionDistance > 0) {
        hitAttractionDistance -= 4 * delta;
        hitAttractionDistance = std::min(hitAttractionDistance, endPolar->d - minDistance);
        if (hitAttractionDistance < 0)
            hitAttractionDistance = 0;
    }
    if (myCamera) {
        // Rebuilds the projection with the new field of view before the two slanting entries are
        // overwritten.
        myCamera->ResetProjection();
        SetObliqueness(*myCamera, obliqueness.x, obliqueness.y);
    }
}

void FightCamera::FollowFront() {
    if (!targetCharacter)
        return;
    frontDirection = -targetCharacter->moveDirection();
    const Polar front(frontDirection);
    // Each frame covers a share of the remaining angle: of 100 degrees, 20 when looking and 2
    // otherwise. Below half a degree it snaps, since shares alone would never quite arrive.
    lookPolar->h = LerpAngle(lookPolar->h, front.h, isLooking ? 0.2f : 0.02f);
    if (std::abs(DeltaAngle(lookPolar->h, front.h)) < 0.5f) {
        lookPolar->h = front.h;
        isLooking = false;
    }
}

void FightCamera::PlaceOffset() {
    const float delta = GameTime::delta();
    if (isForced) {
        forcedLerpTimer += delta;
        const float t = std::clamp(forcedLerpTimer / forcedLerpTime, 0.0f, 1.0f);
        // A quarter wave eases both ways: at half time the way there is 71% done, while the way
        // back has covered only 29%.
        const float quarter = 90 * t * DegreesToRadians;
        if (isForcedReturn) {
            polar = Polar::Lerp(*forcedPolar, *endPolar, 1 - std::cos(quarter));
            if (forcedLerpTimer > forcedLerpTime)
                isForced = false;
        } else {
            polar = Polar::Lerp(*endPolar, *forcedPolar, std::sin(quarter));
        }
        return;
    }
    // Without any distance limits there is no zoom or easing, and the wanted orbit is taken as it
    // is.
    if (minDistance <= 0 && maxDistance <= 0) {
        polar->d = endPolar->d;
        polar->v = endPolar->v;
        polar->h = endPolar->h;
        return;
    }
    endPolar->d = std::clamp(GetZoomValue(), minDistance, maxDistance);
    float dist = endPolar->d - hitAttractionDistance;
    if (lookTarget) {
        const Vector3 target = lookTarget->myTransform()->position();
        if (isAutoZoomOutForTarget && myCamera) {
            const Vector3 screen = myCamera->WorldToScreen(target);
            const float half = Engine::Current().screenSize().x / 2;
            // Zooms out the further the target is from the middle of the screen. With a power of
            // 4, a target at 750 on a screen 1000 wide adds 4 * 250 / 500 = 2, and never more than
            // 10. Targets behind the camera do not count.
            if (screen.z > 0 && half > 0)
                dist += std::min(zoomOutPower * std::abs(screen.x - half) / half, 10.0f);
        }
        const Vector3 w = lookPosition - target;
        // The angle from the target to the look point, which puts the camera on the far side of
        // that point, with the target ahead.
        float a = std::atan2(w.z, w.x) * RadiansToDegrees;
        using Rotate = ConfigModel::Param::CameraRotateType;
        const Rotate rotate = GetCameraRotateType();
        if (rotate == Rotate::L) {
            endPolar->h = SmoothDampAngle(endPolar->h, a, currentVelH, rotateHLeapTime);
            polar->h = endPolar->h;
        } else {
            // S and M let the camera leave the wanted angle by 10 or 20 degrees: around 90, a
            // target angle of 130 becomes 100 with S. Without either it holds the wanted angle.
            const float limit = rotate == Rotate::S ? 10.0f : rotate == Rotate::M ? 20.0f : 0.0f;
            a = std::clamp(a, endPolar->h - limit, endPolar->h + limit);
            polar->h = SmoothDampAngle(polar->h, a, currentVelH, rotateHLeapTime);
        }
    } else {
        polar->h = SmoothDampAngle(polar->h, endPolar->h, currentVelH, rotateHLeapTime);
        // Clamped again, because the hit pull may have gone below the minimum.
        dist = std::clamp(dist, minDistance, maxDistance);
    }
    polar->d = Lerp(polar->d, dist, zoomLerpTime);
}

void FightCamera::AimLookPoint() {
    const ConfigModel::Param* settings = Settings();
    using Slide = ConfigModel::Param::CameraSlideType;
    if (lookMode == LookMode::LookTarget) {
        // Without anything to look at, the last point stays.
        if (const Ref<Node> look = GetLookTransform())
            lookPositionEnd = look->position();
        return;
    }
    if (!settings || settings->CameraSlide() == Slide::None || !isSlideValid) {
        lookPositionEnd = GetPolarCenterPos();
        return;
    }
    const Slide slide = settings->CameraSlide();
    // The share of the way from the character to the target: with M and a target 10 away, the look
    // point settles 2 from the character.
    const float rate = slide == Slide::S ? 0.1f : slide == Slide::M ? 0.2f : slide == Slide::L ? 0.4f : 0.0f;
    if (const Ref<Node> look = GetLookTransform()) {
        targetSlideRateEnd = rate;
        targetSlideRate = Lerp(targetSlideRate, rate, 0.2f);
        lookPositionEnd = game::Lerp(GetPolarCenterPos(), look->position(), targetSlideRate);
    } else {
        // With the target gone the share shrinks by a fifth each frame, 0.2, 0.16, 0.128, and the
        // view glides back to the character instead of jumping.
        targetSlideRate = Lerp(targetSlideRate, 0, 0.2f);
        lookPositionEnd = game::Lerp(GetPolarCenterPos(), lookPositionEnd, targetSlideRate);
    }
}

void FightCamera::ApplyShake() {
    if (shakeTimer > 0) {
        // Halfway through a fading shake this is 0.5. Shake sets both times alike, so shakeTime is
        // above 0 here. The sign flips each frame, which makes the camera swing to both sides.
        const float k = isAttenuation ? shakeTimer / shakeTime : 1;
        node()->SetPosition(node()->position() + shakeDistance * k * (isPositive ? 1.0f : -1.0f));
        isPositive = !isPositive;
        shakeTimer -= GameTime::delta();
    }
    if (shakeTimer <= 0) {
        shakeDistance = {};
        shakeTime = 0;
        shakeTimer = 0;
    }
}

} // namespace game::stage
