#pragma once

// What heroes say: the sound ids of each kind of voice line with their texts, short speeches, and the keywords that
// skill descriptions explain. The sound and text arrays of a kind run in parallel.

#include "base/Dict.h"
#include "heroes/hero/api/HeroEnum.h"
#include "tables/SingletonTable.h"

#include <array>

namespace game::hero {

/// The voice lines of the hero template with the same id; a file may have any number of columns of a kind.
struct hero_sound_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    Dict<HeroSoundType, List<int>> heroTypeSounds;
    int id = 0;
    List<int> greet_sound;
    List<int> qualityup_sound;
    List<int> punchwin_sound;
    List<int> punchlose_sound;
    List<int> thank_sound;
    List<int> daily_sound;
    List<int> mutually_sound;
    List<int> story_sound;
};

/// Their texts. In the stories a blank becomes a no-break space, and the six characters "\u3000" an ideographic space.
struct hero_sound_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    Dict<HeroSoundType, List<std::string>> heroTypeSoundsText;
    int id = 0;
    List<std::string> greet_des;
    List<std::string> qualityup_des;
    List<std::string> punchwin_des;
    List<std::string> punchlose_des;
    List<std::string> thank_des;
    List<std::string> daily_des;
    List<std::string> mutually_des;
    List<std::string> story_des;
};

struct speak_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int Hero_id = 0;
};

struct HeroSpeak {
    std::string talk;
};

/// The two lines of a speech, which hero templates name by `speak_ID`.
struct speak_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::array<HeroSpeak, 2> speaks;
};

struct SkillKeyMsg_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
};

/// A keyword of skill descriptions and its explanation.
struct SkillKeyMsg_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string key;
    std::string content;
};

struct hero_sound_Table : SingletonTable<hero_sound_Table, hero_sound_ITEM> {};
struct hero_sound_s_Table : SingletonTable<hero_sound_s_Table, hero_sound_s_ITEM> {};
struct SkillKeyMsg_Table : SingletonTable<SkillKeyMsg_Table, SkillKeyMsg_ITEM> {};
struct SkillKeyMsg_s_Table : SingletonTable<SkillKeyMsg_s_Table, SkillKeyMsg_s_ITEM> {};

} // namespace game::hero
