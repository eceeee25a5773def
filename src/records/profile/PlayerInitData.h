#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/player/Enums.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::profile {

/// A portrait that the player owns.
class HeadImgData : public Object {
public:
    static void Describe(Class<HeadImgData>& c);

    int HeadImgID = 0;
    int EndSecond = 0; // in seconds of the game clock; below 1: never
};

/// A portrait frame that the player owns.
class HeadFrameData : public Object {
public:
    static void Describe(Class<HeadFrameData>& c);

    int HeadImgID = 0;
    int EndSecond = 0; // in seconds of the game clock; below 1: never
};

/// The player's own profile at login.
class PlayerInitData : public Object {
public:
    static void Describe(Class<PlayerInitData>& c);

    int exp = 0;
    int level = 0;
    NullableString name;
    int display_id = 0;
    bool superPlayer = false;
    bool skipGameNotice = false;
    PlayerPermissonEnum permission = PlayerPermissonEnum::Common;
    Dict<int, int> modelActionDic;
    Dict<int, int> playerSetting;
    Dict<int, Ref<HeadImgData>> HeadImgOwnList;
    Dict<int, Ref<HeadFrameData>> HeadFrameOwnList;
    List<int> AlreadyLookHeadShowList;
};

/// The outcome of changing the player's name.
class NameChangeResult : public Object {
public:
    static void Describe(Class<NameChangeResult>& c);

    NameCheckError error = NameCheckError::None;
    NullableString name;
};

/// The saved block of the profile service, which saves nothing.
class GameWrapperDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<GameWrapperDatas>& c);
};

} // namespace game::profile
