#pragma once

#include "base/Callback.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector.h"

namespace game {

class Animation;
class EffectStage;
class Node;

/// One thing on a stage: an effect template or a character model. It has a node only while its stage shows and it is
/// wanted, and gets a new one each time.
class EffectEntry : public Object {
public:
    enum class EffectType { Effect, Player };

    EffectEntry(EffectStage* parent, Ref<Node> pfb);
    EffectEntry(EffectStage* parent, std::string tt);

    /// These count from the next node on.
    void SetEffectData(Ref<Node> pfb);
    void SetEffectPlayerData(std::string tt);

    /// Relative to the stage's camera; the rotation is in degrees.
    void setEffectPosOffect(Vector3 offect);
    void setEffectScale(Vector3 scale);
    void setEffectRotate(Vector3 rotate);

    /// Plays a clip of the node and gives its length, or -1. A request made while there is no node is kept, and
    /// played on every later one.
    virtual float PlayAction(const std::string& name, WrapMode mode);

    /// Whether it is wanted.
    void SetEffectShow(bool b);
    /// These follow the stage.
    void ShowEffect(bool reShow);
    void HideEffect();

    Ref<Node> EffectObject() const { return m_effectObj; }
    void SetEffectObject(const Ref<Node>& node);
    /// Gives the node the offset, scale and rotation that were set.
    void PlaceObject() const;

    Ref<EffectStage> stage() const;
    EffectType type() const { return m_type; }
    const Ref<Node>& EffectPfb() const { return pfb_effect; }
    const std::string& TT() const { return m_tt; }
    Vector3 P() const { return m_pos.value_or(Vector3::Zero); }
    Vector3 S() const { return m_scale.value_or(Vector3::Zero); }
    Vector3 R() const { return m_rotate.value_or(Vector3::Zero); }
    bool RePos() const { return m_pos.has_value(); }
    bool ReScale() const { return m_scale.has_value(); }
    bool ReRotate() const { return m_rotate.has_value(); }
    bool NeedShow() const { return m_bNeedShow; }
    int FrameIndex() const { return _FrameIndex; }

    int EffectIndex = 0; // its slot on the stage
    Action<> ShowAction; // after its node was built, even if that failed
    Action<> HideAction; // after its node was destroyed

protected:
    virtual void OnPlacementChanged() {}

    bool m_bShow = false;
    int _FrameIndex = 0;

private:
    void ShowNode();

    Weak<EffectStage> m_parentEffect;
    EffectType m_type;
    Ref<Node> pfb_effect;
    std::string m_tt;
    std::optional<Vector3> m_pos;
    std::optional<Vector3> m_scale;
    std::optional<Vector3> m_rotate;
    std::string actionName;
    WrapMode actionMode = WrapMode::Loop;
    bool m_bNeedShow = true;
    Weak<Node> m_effectObj;
};

} // namespace game
