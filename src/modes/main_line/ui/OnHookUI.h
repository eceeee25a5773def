#pragma once

// The reward field of the main-line screen. Every drop of the idle fight flies a gold and an experience icon in; what
// lay on the field when the screen closed, with a pair for every 5 s away, lies there again when it opens. Collecting
// flies them home one after the other and asks the server for what accrued: the icons only show, the amounts come
// from the server.

#include "engine/scene/Routine.h"
#include "framework/collections/Pool.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class SoundAudio;
}

namespace game::main_line {

class DataViewUI;

class RewardIcon : public UIItemWidget {
public:
    static void Describe(Class<RewardIcon>& c);

    /// It lies on the field.
    void StartShake();
    /// Flies to the turning point and on to `finalPos`, each leg in `moveTime`.
    void MoveForCreate(Vector3 oriPos, Vector3 endPos, float moveTime, Vector3 finalPos);
    /// After `awaitTime`, flies to `endPos`, sparkles for 0.1 s and goes out.
    void MoveForOver(Vector3 endPos, float moveTime, float awaitTime, Action<> moveOver);
    void Init_Z(float depth);
    void ShowEffect() { SetActive(EffectRoot, true); }
    void HideEffect() { SetActive(EffectRoot, false); }
    /// The idle shake, while the icon lies.
    Routine Shake();

    Ref<Node> EffectRoot;
    float z = 0;
    Vector3 finalPos;
    float moveTime = 0;
    float shakeOffset = 0.1f;
    bool isShake = false;

private:
    void OnLateUpdate() override;
    Routine FlyIn(Vector3 oriPos, Vector3 endPos);
    Routine FlyHome(Vector3 endPos, float flyTime, float awaitTime, Action<> moveOver);
};

class GoldIcon final : public RewardIcon {
public:
    static void Describe(Class<GoldIcon>& c) { c.Base<RewardIcon>(); }
};

class ExpIcon final : public RewardIcon {
public:
    static void Describe(Class<ExpIcon>& c) { c.Base<RewardIcon>(); }
};

/// Restarts an icon's glint at random intervals.
class RewardIconShanGuangEffect final : public Component {
public:
    static void Describe(Class<RewardIconShanGuangEffect>& c);

    Ref<Node> shanGuangEffect;

private:
    void OnStart() override;
    void Schedule();
};

/// A holder of the tip of a passed stage.
class OverStageTipRoot final : public UIItemWidget {
public:
    static void Describe(Class<OverStageTipRoot>& c);

    Ref<Node> TipRoot;
};

class OnHookUI final : public UIItemWidget {
public:
    static constexpr const char* GoldIconPath = "UI/MainLine/iconjinbi";
    static constexpr const char* ExpIconPath = "UI/MainLine/iconexp";

    static void Describe(Class<OnHookUI>& c);

    OnHookUI();

    /// Null when the field is full or the icon cannot be made. `isInit` lays it down at once.
    Ref<GoldIcon> CreateGoldIcon(bool isInit);
    Ref<ExpIcon> CreateExpIcon(bool isInit);
    /// Flies every icon home; `isFetch` also holds the counters and asks for the gold and experience.
    void RecoveryAllReward(bool isFetch);
    /// The field's touch.
    void ClickIconToFetchReward();
    void SetGoldGetTrans(const Ref<Node>& trans) { GoldGetTrans = trans; }
    void SetRewardIconPos_z(const Ref<RewardIcon>& icon, float depth) { icon->Init_Z(depth); }
    /// A depth in [0, 5) that no icon has yet, or 0.
    float CreateRewardIconNoRepeatZ();
    void PlayAudio(bool isStart);
    void StopAudio() {}
    void RewardMoveOver() {}

    int IconNum = 0;
    int maxIconNum = 0;
    Ref<Node> RewardCreateTrans;
    float IconFlyOffsetTime = 0;
    float iconFlyTime = 0.75f;
    Ref<Node> TopRewardRoot;
    Ref<Node> GoldGetTrans;
    Ref<Node> ExpGetTrans;
    Ref<Node> GoldDropLeftUpTrans;
    Ref<Node> GoldDropRightDownTrans;
    Ref<Node> ExpDropLeftUpTrans;
    Ref<Node> ExpDropRightDownTrans;
    Ref<DataViewUI> dataView;
    Ref<Node> IconRoot;
    Ref<SoundAudio> audio;
    Ref<SoundAudio> audio_2;

private:
    void OnStart() override;
    void DestroyImp() override;

    template <class T>
    Ref<T> CreateIcon(std::unique_ptr<Pool<Ref<T>>>& pool, const char* path, bool isInit);
    template <class T>
    Ref<T> MakeIcon(const char* path);
    void ReleaseCounters();

    std::unique_ptr<Pool<Ref<GoldIcon>>> GoldIconPool;
    std::unique_ptr<Pool<Ref<ExpIcon>>> ExpIconPool;
    List<double> rewardIcon_Z;
};

} // namespace game::main_line
