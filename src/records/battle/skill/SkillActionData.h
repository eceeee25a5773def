#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/Enums.h"

#include <string>

namespace game::battle {

/// The kind of an event on a timeline.
GAME_ENUM(ActionEvent, Audio = 0, PlayerSound = 1, Effect = 2, Event = 3);

/// A sound id as a list element.
class SoundIntData : public Object {
public:
    static void Describe(Class<SoundIntData>& c);

    int m_I = 0;
};

/// An effect id as a list element.
class EffectIntData : public Object {
public:
    static void Describe(Class<EffectIntData>& c);

    int m_I = 0;
};

/// An event at one frame of a timeline.
class BaseActionData : public Object {
public:
    static void Describe(Class<BaseActionData>& c);

    std::string jsonType() const { return "Game." + ClassName(); }

    int m_Frame = 0;
    ActionEvent m_ActionEvent = ActionEvent::Audio;
};

/// Plays a sound.
class AudioActionData : public BaseActionData {
public:
    static void Describe(Class<AudioActionData>& c);

    int m_AudioId = 0;
};

/// Plays one of several voice lines, chosen at random.
class PlayerSoundActionData : public BaseActionData {
public:
    static void Describe(Class<PlayerSoundActionData>& c);

    List<Ref<SoundIntData>> m_PlayerSoundIds;
};

/// Starts the skill's actions that wait for a mark.
class EventActionData : public BaseActionData {
public:
    static void Describe(Class<EventActionData>& c);

    ActionFrameEvent m_EventMsg = ActionFrameEvent::Attack_1;
};

/// Shows effects.
class EffectActionData : public BaseActionData {
public:
    static void Describe(Class<EffectActionData>& c);

    List<Ref<EffectIntData>> m_EffectIds;
};

/// The timeline of one animation. The top record of an action file.
class SkillActionData : public Object {
public:
    static void Describe(Class<SkillActionData>& c);

    /// Appends what has to be loaded before the timeline plays, repeats included.
    void GetEffectSoundIDs(List<int>& effectIDs, List<int>& soundIDs) const;

    int m_ID = 0;
    NullableString m_ActionId = "stand"; // the animation clip
    NullableString m_ModelId = "";
    List<Ref<BaseActionData>> m_Events;
    Dict<std::string, int> typeIds; // id counters by name
    bool m_syncOrigin = false;      // the caster snaps back to its origin at the end
};

/// A bundle of timelines.
class FTAllSkillActionData : public Object {
public:
    static void Describe(Class<FTAllSkillActionData>& c);

    List<Ref<SkillActionData>> skillActions;
    Dict<std::string, int> typeIds;
};

} // namespace game::battle
