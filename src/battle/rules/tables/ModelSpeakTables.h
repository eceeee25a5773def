#pragma once

// The speech lines of monsters and the face animation of models. A fighter model holds its lines and says them when
// the replay reports the moment; its face follows the frame maps of its action.

#include "base/Enum.h"
#include "base/NullableString.h"
#include "tables/SingletonTable.h"

#include <optional>
#include <string>

namespace game::battle {

/// When a line may be said.
GAME_ENUM(ModelSpeakType, Attack = 1, Stage = 2, UseSkill = 3, BeMoreAttack = 4);

struct modelspeak_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    ModelSpeakType type = {};
    NullableString typeparam;
    float probability = 0; // 0 to 1
    List<int> typeparams;  // of typeparam, split at "#"
};

struct modelspeak_Table : SingletonTable<modelspeak_Table, modelspeak_ITEM> {};

struct modelspeak_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    NullableString content;
    List<std::string> contens; // of content, split at "#"
};

struct modelspeak_s_Table : SingletonTable<modelspeak_s_Table, modelspeak_s_ITEM> {};

using FaceFrames = Dict<int, int>; // animation frame to face index

struct modelFace_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string pName; // the model's template
    std::string aName; // the action
    List<std::string> frameFaceArr;
    float randomTime = 0;
    List<FaceFrames> frameEvents; // one for each face text
};

class modelFaceTable : public SingletonTable<modelFaceTable, modelFace_ITEM> {
public:
    /// A later row under the same key replaces the earlier.
    void AddFaceData(const std::string& id, const Ref<modelFace_ITEM>& item);
    /// One of the maps of that model's action, chosen at random, with the row's random time; none without one.
    std::optional<FaceFrames> GetFaceData(const std::string& pn, const std::string& an, float& rTime) const;

    Dict<std::string, Ref<modelFace_ITEM>> items;

private:
    void InitItem(modelFace_ITEM& row, TableInitType initType) override;
    /// Builds every row, so that the index by model and action is whole before the first look-up.
    void InitImp(TableInitType initType) override;
};

} // namespace game::battle
