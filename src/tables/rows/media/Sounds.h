#pragma once

#include "base/Enum.h"
#include "tables/SingletonTable.h"

namespace game {

struct SoundItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string sound; // the clip's resource path
    float volume = 0;
    int isUlt = 0;                // 1 or more: played on the channel of the ultimate skills
    float noFightVolumeScale = 0; // scales the volume outside the battle scene
};

GAME_ENUM(SoundAudioModelEnum, PopWindow, ListUnFold, Button, ListShow, GetItem);

/// The sound of a kind of widget.
struct SoundAudioItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int model = 0; // a SoundAudioModelEnum
    int soundId = 0;
    int playmode = 0; // 0: at its start; 1: whenever it is shown; 2: on a click; 3: when code asks
};

struct SoundAudioItemTable : SingletonTable<SoundAudioItemTable, SoundAudioItem> {
    /// The first row of this model. Logs and gives null when there is none.
    Ref<SoundAudioItem> GetSoundAudio(SoundAudioModelEnum model);
};

GAME_ENUM(SoundImageEnum, Invalid = -1, Global, NPC_TALK);

/// The sound of a picture.
struct SoundImageItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string image;
    int soundId = 0;
    int type = 0; // a SoundImageEnum
};

struct SoundImageItemTable : SingletonTable<SoundImageItemTable, SoundImageItem> {
    /// By the picture's file name: the first row for this context, or else the last global one, or null.
    Ref<SoundImageItem> GetSoundImage(SoundImageEnum type, std::string_view img);
};

} // namespace game
