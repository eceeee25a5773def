#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/impact/ImpactData.h"

namespace game::battle {

/// Shakes the camera.
class ImpactShake : public ImpactData {
public:
    static void Describe(Class<ImpactShake>& c);

    float m_OffsetX = 0.3f;
    float m_OffsetY = 0.3f;
    float m_OffsetZ = 0.3f;
    float m_Time = 0.2f;
    bool m_Attenuation = false; // the shake fades
};

/// Blurs the picture.
class ImpactBlur : public ImpactData {
public:
    static void Describe(Class<ImpactBlur>& c);

    float m_Time = 0.5f;
};

/// Swings the camera out, holds it and brings it back.
class ImpactPolar : public ImpactData {
public:
    static void Describe(Class<ImpactPolar>& c);

    float m_D = 15; // the distance
    float m_XOffset = 0;
    float m_ChangeTime = 0.5f;
    float m_StopTime = 1;
    float m_ReturnTime = 0.5f;
};

/// Moves the camera in for a close-up, holds it and brings it back.
class ImpactFeature : public ImpactData {
public:
    static void Describe(Class<ImpactFeature>& c);

    float m_ChangeTime = 0.5f;
    float m_StopTime = 1;
    float m_ReturnTime = 0.5f;
};

/// Scales the holder's model.
class ImpactScale : public ImpactData {
public:
    static void Describe(Class<ImpactScale>& c);

    float m_Scale = 0;
    float m_Time = 0;
};

/// Makes the holder's model transparent.
class ImpactAlpha : public ImpactData {
public:
    static void Describe(Class<ImpactAlpha>& c);

    float m_Scale = 0;
};

/// Shows the holder as another model.
class ImpactChangeModel : public ImpactData {
public:
    static void Describe(Class<ImpactChangeModel>& c);

    int m_ModelId = 0;
};

/// Shows the holder as another hero.
class ImpactChangeHero : public ImpactData {
public:
    static void Describe(Class<ImpactChangeHero>& c);

    int m_HeroId = 0;
};

/// Gives the holder another set of animations.
class ImpactChangeForm : public ImpactData {
public:
    static void Describe(Class<ImpactChangeForm>& c);

    NullableString m_BaseName = "stand";
    NullableString m_ChangeStartName = "change_ready";
    NullableString m_ChangeName = "change";
    NullableString m_ReturnStartName = "change_end";
    int m_EffectID = 0;
};

} // namespace game::battle
