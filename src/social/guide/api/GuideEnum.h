#pragma once

#include "base/Enum.h"

namespace game::guide::GuideEnum {

/// The way that a pointer points: one that points up stands below its target.
GAME_ENUM(Direct, Up, Down, Left, Right);

enum class Status {
    NoStart,
    Doing, // or waiting to run
    Over,  // or not applicable
};

/// The bubbles that features put up. They share their numbers with the bubbles of the node table, whose ids therefore
/// have to be higher.
enum class BubbleType {
    None,
    DXC,
    DXC_Team,
    Arena_Open,
    TrialField_Open,
    FastBattle_Open,
    AppointMission,
    MaoXianBtn,
    DXCBattle,
    ShiKongLieXi,
    Shop,
    HolyMarkRefine,
    GodGridSkillUnlock,
    GodGridNoEquipHero,
    GodGridNoEquipHeroItem,
};

/// The look of a step's overlay.
enum class UIType {
    None,           // it needs no target either, and ends with its dialogue
    Arrow,          // dark screen; only the target takes a tap
    Person,         // dark screen; a tap anywhere goes on
    PersonBeside,   // clear screen; a tap anywhere goes on
    PersonOpposite, // the same, in a second pose
    Instant,        // ends as soon as its target is there
};

/// What a step does as it starts. All are announced by GuideManager::DoGuideEvent.
enum class EventType {
    Talk = 1, // dialogue id; the step ends with the dialogue
    HideOtherUI,
    SwitchToSystem, // switch id
    TopHero,        // hero id
    OracleCure,
    BattleEffect, // fighter id, effect id; left to the battle
    DrawCard,     // card id; left to the summoning
    PlaceHero,    // formation slot, hero resource id; left to the team editor
    EnterOracle,
};

/// The moments that a step can wait for, with what GuideManager::DoTrigger is told of each.
enum class TriggerType {
    None,
    BattleRound,          // side, round, phase
    BattleSkill,          // camp, kind; and once more with the fighter's template id
    CardMessage = 8,      // the trigger's own parameters
    RiftFirstTime = 9,    // -1
    OracleSkillItem = 10, // 0
};

} // namespace game::guide::GuideEnum
