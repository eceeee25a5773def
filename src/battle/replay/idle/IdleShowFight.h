#pragma once

// The base of the idle show fights: endless fights on a field of their own behind a screen, which read no record and
// decide nothing that counts. Each mode's show derives from it and keeps what differs: where its fighters stand, who
// attacks whom and when a monster falls. What they share lives here: the fighters' record entries and clips, an
// attack on a chosen target, the loading of models, the camera's framing, the binding to the window they are shown in
// and their removal.
//
// The main line's show (OnHookFightManager), the dungeon rooms' (DxcHookFightManager), the battle module's seat show
// (SKLXFightManager) and the rift rooms' seat show (SeatShowFight, with the rift's part beside it) derive from it.

#include "base/Callback.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "records/battle/Enums.h"

#include <optional>
#include <string>

namespace game::battle {
class PlaceFightRoundData;
}

namespace game::replay {

class IdleShowFight : public PlaceFightManager {
public:
    static void Describe(Class<IdleShowFight>& c);

    /// Destroys the show, unless the field has been cleared already.
    void RemoveOnHook();

protected:
    /// The field's destruction, then the show's clear.
    void OnDestroy() override;
    /// The start of a show framed from the front (the main line's and the dungeon rooms'): the field's start, the
    /// binding to the window's view, then the camera, which nothing else frames in their templates.
    void StartInView();
    /// The camera of those shows: the fighters from the front, somewhat to the right, following the look target, and
    /// the advance reset. False without a main camera or a fight camera.
    bool FrameFromFront();
    /// Destroys the fighter at `key` without the death that its callback would report.
    void DestroySilently(int key);
    /// The reset before a show is built again: destroys heroes 1 to `heroes` and, silently, the monster at
    /// `monsterKey`, then sets the camera up again.
    void ResetShown(int heroes, int monsterKey);

    /// A show fighter cannot fall by the damage the rules apply: 100000 hit points and the given attack. A fighter of
    /// camp 1 is a hero and one of camp 2 a monster, unless `type` says otherwise.
    static Ref<battle::PlaceRoleData> ShowEntry(int camp, int id, int cardId, double attack,
                                                std::optional<battle::RoleType> type = std::nullopt);
    /// The attack of `attacker` with `skillId` on fighter `targetId` of camp `targetCamp`, as its controller takes it.
    static Ref<battle::PlaceFightRoundData> AttackRecord(const PlaceRoleAIData& attacker, int targetCamp, int targetId,
                                                         int skillId);
    /// Whether the fighter's normal skill aims at its own side.
    static bool NormalSkillAimsAtFriends(const PlaceRoleAIData& fighter);
    /// Loads these clips of the fighter's model, when it has one.
    static void LoadClips(const PlaceRoleAIData& fighter, const List<std::string>& actions);
    /// The model row of that id, or null.
    static Ref<model_ITEM> ModelRow(int modelId);
    /// The prefab of a model row, empty without one.
    static std::string PrefabOfModel(int modelId);
    /// A draw below `below` from the platform's generator, which the seat shows and the dungeon's use instead of the
    /// game's shared one; 0 when nothing can be drawn.
    static int PlatformRandom(int below);

    /// Loads the models of `prefabs` with the battle clips, then runs `then`; without a model manager `then` runs at
    /// once when `withoutModels` says so, and never otherwise.
    void LoadModels(const List<std::string>& prefabs, Action<> then, bool withoutModels);
    /// Frames the fight camera on the fighters from the front, looking at `look`; with `followLook` the camera keeps
    /// to its look target, when it has one. False without a fight camera.
    bool FrameCamera(Vector3 look, bool followLook);
    /// Tilts the shadows a little, and lets the show's mirror camera draw as the camera that draws the show: the
    /// fight camera's own when it has one, else its window's.
    void BindToView();
};

} // namespace game::replay
