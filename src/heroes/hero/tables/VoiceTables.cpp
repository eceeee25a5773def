/*
 * Binds the rows for hero voices, their subtitles, speech lines and skill key messages. Sounds and
 * subtitles come in families of columns that share a prefix; each family is gathered into a list,
 * and Init then files the lists under their HeroSoundType. Both voice rows use the same eight
 * types, so a sound list and its text list can be reached by the same key. Init reads the bound
 * lists and has to run after the binding.
 */
#include "heroes/hero/api/VoiceTables.h"

#include "base/Text.h"
#include "tables/binding/Columns.h"

namespace game::hero {
namespace {

/// One element for each title that begins with the field's name, in the order of the columns.
template <class T>
void BindByPrefix(Columns& c, List<T>& list, std::string_view prefix) {
    // Binding the same row again must not append to the earlier elements. Matching is by prefix
    // alone, so greet_sound1 and greet_sound_x would both join greet_sound, and a new numbered
    // column needs no code.
    list.Clear();
    for (const std::string& title : c.columeNames())
        if (title.starts_with(prefix))
            c.FieldTitle(list.Add(T{}), title);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty pattern matches everywhere and the
    // loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

void hero_sound_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    BindByPrefix(c, greet_sound, "greet_sound");
    BindByPrefix(c, qualityup_sound, "qualityup_sound");
    BindByPrefix(c, punchwin_sound, "punchwin_sound");
    BindByPrefix(c, punchlose_sound, "punchlose_sound");
    BindByPrefix(c, thank_sound, "thank_sound");
    BindByPrefix(c, daily_sound, "daily_sound");
    BindByPrefix(c, mutually_sound, "mutually_sound");
    BindByPrefix(c, story_sound, "story_sound");
}

void hero_sound_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Groups the lists by type once they are bound; a new kind of sound needs a column family
    // above and an entry here.
    heroTypeSounds = {{HeroSoundType::Greet, greet_sound},       {HeroSoundType::QualityUp, qualityup_sound},
                      {HeroSoundType::PunchWin, punchwin_sound}, {HeroSoundType::PunchLose, punchlose_sound},
                      {HeroSoundType::Thank, thank_sound},       {HeroSoundType::Daily, daily_sound},
                      {HeroSoundType::Mutually, mutually_sound}, {HeroSoundType::Story, story_sound}};
}

void hero_sound_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    BindByPrefix(c, greet_des, "greet_des");
    BindByPrefix(c, qualityup_des, "qualityup_des");
    BindByPrefix(c, punchwin_des, "punchwin_des");
    BindByPrefix(c, punchlose_des, "punchlose_des");
    BindByPrefix(c, thank_des, "thank_des");
    BindByPrefix(c, daily_des, "daily_des");
    BindByPrefix(c, mutually_des, "mutually_des");
    BindByPrefix(c, story_des, "story_des");
}

void hero_sound_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Stories are laid out as they were written, so their blanks must not break lines.
    for (std::string& text : story_des)
        text = ReplaceAll(ReplaceAll(text, " ", "\u00A0"), "\\u3000", "\u3000");
    heroTypeSoundsText = {{HeroSoundType::Greet, greet_des},       {HeroSoundType::QualityUp, qualityup_des},
                          {HeroSoundType::PunchWin, punchwin_des}, {HeroSoundType::PunchLose, punchlose_des},
                          {HeroSoundType::Thank, thank_des},       {HeroSoundType::Daily, daily_des},
                          {HeroSoundType::Mutually, mutually_des}, {HeroSoundType::Story, story_des}};
}

void speak_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Hero_id, "Hero_id");
}

void speak_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // Fixed slots rather than a prefix family: column numbers start at 1, indexes at 0, and a
    // third column would need its own line.
    c.FieldTitle(speaks[0].talk, "speak_1");
    c.FieldTitle(speaks[1].talk, "speak_2");
}

void SkillKeyMsg_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
}

void SkillKeyMsg_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(key, "key");
    c.FieldTitle(content, "content");
}

} // namespace game::hero
