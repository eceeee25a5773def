/*
 * Binds three kinds of sound rows and looks up which sound belongs to a widget or a picture. The
 * widget and picture rows hold only a sound id, which their checks resolve against the sound
 * table. Both lookups scan the rows in order, so row order decides between duplicates.
 */
#include "tables/rows/media/Sounds.h"

#include "base/File.h"
#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game {

namespace {

// Shared by the widget and picture rows, so that a dangling id is reported with the same text,
// which says that the sound id does not exist.
void CheckSoundID(AssertContont& check, int soundId) {
    check.CheckTable(*TableMgr::singleton()->_Sound, soundId, Format("sound id:{0} 不存在", soundId));
}

} // namespace

void SoundItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(sound, "sound");
    c.FieldTitle(volume, "volume");
    c.FieldTitle(isUlt, "isUlt");
    c.FieldTitle(noFightVolumeScale, "noFightVolumeScale");
}

void SoundItem::CheckImp(AssertContont& check) {
    check.CheckSound(sound, "sound");
    check.GrateEquel(volume, 0, "volume");
}

void SoundAudioItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(model, "model");
    c.FieldTitle(soundId, "soundId");
    c.FieldTitle(playmode, "playmode");
}

void SoundAudioItem::CheckImp(AssertContont& check) {
    CheckSoundID(check, soundId);
}

Ref<SoundAudioItem> SoundAudioItemTable::GetSoundAudio(SoundAudioModelEnum model) {
    // The column is a plain int, hence the cast of the enum rather than of the cell; a number
    // outside the enum simply never matches.
    const auto row = items().Find([&](const auto& candidate) { return candidate->model == static_cast<int>(model); });
    if (!row)
        MyLog::LogError("SoundAudioItemTable-GetSoundAudio cannot find GetSoundAudio by model {0}", model);
    return row;
}

void SoundImageItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(image, "image");
    c.FieldTitle(soundId, "soundId");
    c.FieldTitle(type, "type");
}

void SoundImageItem::CheckImp(AssertContont& check) {
    check.CheckTexture(image, "image");
    CheckSoundID(check, soundId);
}

Ref<SoundImageItem> SoundImageItemTable::GetSoundImage(SoundImageEnum type, std::string_view img) {
    Ref<SoundImageItem> global;
    // An exact type ends the scan at once, while a global row is only remembered, so a later exact
    // row still wins. With a Global row followed by an NPC_TALK row for one picture, asking for
    // NPC_TALK gives the second. Asking for Global stops at the first global row.
    for (const auto& row : items()) {
        // The column holds a path, but callers pass the bare file name.
        if (Path::FileName(row->image) != img)
            continue;
        if (row->type == static_cast<int>(type))
            return row;
        if (row->type == static_cast<int>(SoundImageEnum::Global))
            global = row;
    }
    return global;
}

} // namespace game
