#pragma once

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/codec/NodeIds.h"

namespace game::battle {

/// The kind of a flight path.
GAME_ENUM(BulletType, FromCaster = 0, FromSky = 1, Parabola = 2, Static = 3, Round = 4);

/// The flight path of a bullet.
class BulletFlyData : public Object {
public:
    static void Describe(Class<BulletFlyData>& c);

    std::string jsonType() const { return "Game." + ClassName(); }

    BulletType m_FlyType = BulletType::FromCaster;
    NullableString GUID = NewNodeId();
};

/// A straight flight from the caster.
class BulletFlyFromCaster : public BulletFlyData {
public:
    static void Describe(Class<BulletFlyFromCaster>& c);

    float m_Speed = 0;
    bool m_IsBack = false; // returns to the caster
    bool m_IsFollow = false;
};

/// A fall from the sky.
class BulletFlyFromSky : public BulletFlyData {
public:
    static void Describe(Class<BulletFlyFromSky>& c);

    float m_Speed = 0;
    float m_Angle = 0;
    float m_Height = 0;
};

/// A lob.
class BulletFlyParabola : public BulletFlyData {
public:
    static void Describe(Class<BulletFlyParabola>& c);

    float m_directOffset = 0;
};

/// No flight at all.
class BulletFlyStatic : public BulletFlyData {
public:
    static void Describe(Class<BulletFlyStatic>& c);
};

/// A curved flight.
class BulletFlyRound : public BulletFlyData {
public:
    static void Describe(Class<BulletFlyRound>& c);

    float m_Speed = 0;
    bool m_IsBack = false; // returns to the caster
    float m_directOffset = 0;
};

} // namespace game::battle
