/*
 * Declares the calls that pass between client and server for the game wrapper and the player's
 * profile, as typed constants grouped into one struct per interface. Each constant ties a
 * signature to its interface's `info`, a method id and a name. RemoteCatalog::Add walks the
 * `Methods` list of a struct, so a new constant has to be entered there as well as declared. Some
 * requests are answered by their return value, others by a separate call on the client interface.
 */
#pragma once

#include "base/List.h"
#include "records/login/ClientLogData.h"
#include "records/player/PlayerDetailData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/OtherPlayers.h"
#include "records/profile/PlayerInitData.h"
#include "records/remote/Method.h"

#include <cstdint>
#include <string>

namespace game::profile {

struct IGameWrapperServer {
    // Has to come before the methods, since each of them keeps a reference to it. RemoteCatalog
    // finds an interface by the address of this object, not by its name or GUID.
    static constexpr RemoteInterface info{"Game.GameWrapper.NetInterfaces.IGameWrapperServer",
                                          "B29312A9-0C5B-47F5-A2C2-2EECBCEDD07D"};

    // The Task makes isAsync true, while Result is the plain Ref<PlayerUserDefaultData>. The
    // parameter called `info` is in scope only inside the signature; the `info` in the initializer
    // is the interface constant.
    static constexpr Method<Task<Ref<PlayerUserDefaultData>>(Ref<PlayerInfo> info)> GetPlayerUserDefaultData{
        info, 0, "GetPlayerUserDefaultData"};
    static constexpr Method<Ref<ModelChangeResult>(int model)> ChangePlayerModel{info, 1, "ChangePlayerModel"};
    // The interface declares no settings of its own, so Declared finds the GM flag only on the
    // methods that name GmOnly.
    static constexpr Method<bool(std::string cmd, std::string gmParam)> CheatGM{info, 2, "CheatGM", remote::GmOnly};
    /// The commands that the cheat window offers.
    static constexpr Method<List<std::string>()> AskForGMCode{info, 3, "AskForGMCode", remote::GmOnly};
    /// The answer to GetClientLog.
    static constexpr Method<bool(List<Ref<ClientLogData>> list)> SendClientLog{info, 4, "SendClientLog",
                                                                               remote::NoIndicator};

    using Methods = MethodList<GetPlayerUserDefaultData, ChangePlayerModel, CheatGM, AskForGMCode, SendClientLog>;
};

struct IGameWrapperClient {
    static constexpr RemoteInterface info{"Game.GameWrapper.NetInterfaces.IGameWrapperClient",
                                          "A489BFCE-5DE7-4F9A-AA6D-491C2E216089"};

    // Returns void, so the call's own reply carries no log entries; they arrive as the argument of
    // SendClientLog on the server interface.
    static constexpr Method<void()> GetClientLog{info, 0, "GetClientLog"};

    using Methods = MethodList<GetClientLog>;
};

struct IPlayerUserServer {
    static constexpr RemoteInterface info{"Game.PlayerUser.NetInterfaces.IPlayerUserServer",
                                          "03B77948-7E7B-4EAA-99AE-EC9469F7520A"};

    /// Answered by OnNameChange.
    static constexpr Method<void(std::string name)> ChangePlayerName{info, 0, "ChangePlayerName"};
    static constexpr Method<void(std::string photo)> ChangePlayerPhoto{info, 1, "ChangePlayerPhoto"};
    static constexpr Method<void(bool bSuper)> SetSuperPlayer{info, 2, "SetSuperPlayer"};
    static constexpr Method<void(bool bSkip)> SetSkipGameNotice{info, 3, "SetSkipGameNotice"};
    static constexpr Method<int(int a, int b)> TestAddMgs{info, 4, "TestAddMgs", remote::GmOnly};
    static constexpr Method<void()> TestSaveData{info, 5, "TestSaveData", remote::GmOnly};
    static constexpr Method<void(int modelid, int action)> SetModelAction{info, 6, "SetModelAction"};
    static constexpr Method<void(int settingID, int value)> SetPlayerSetting{info, 7, "SetPlayerSetting"};
    // The outcome comes back as the bool of the reply itself, whereas the void ChangePlayerPhoto
    // returns no value.
    static constexpr Method<bool(int headID)> ChangePlayerHeadImage{info, 8, "ChangePlayerHeadImage"};
    static constexpr Method<bool(int headFrameID)> ChangePlayerHeadFrame{info, 9, "ChangePlayerHeadFrame"};
    /// Marks a head image or frame as seen.
    static constexpr Method<void(int headShowID)> LookHeadShow{info, 10, "LookHeadShow"};

    using Methods =
        MethodList<ChangePlayerName, ChangePlayerPhoto, SetSuperPlayer, SetSkipGameNotice, TestAddMgs, TestSaveData,
                   SetModelAction, SetPlayerSetting, ChangePlayerHeadImage, ChangePlayerHeadFrame, LookHeadShow>;
};

struct IPlayerUserClient {
    static constexpr RemoteInterface info{"Game.PlayerUser.NetInterfaces.IPlayerUserClient",
                                          "35546D2E-3A7D-475C-B97A-771ED54CEA5E"};

    static constexpr Method<void(Ref<PlayerInitData> data)> SetInitData{info, 0, "SetInitData"};
    // The new level comes first here, but OnExpChange takes the old one first. All are ints, so a
    // swap still compiles: a rise from 4 to 5 is (5, 4) here and (4, 5, gainExp) there.
    static constexpr Method<void(int level, int oldLevel)> OnLevelChange{info, 1, "OnLevelChange"};
    static constexpr Method<void(int oldLevel, int level, int gainExp)> OnExpChange{info, 2, "OnExpChange"};
    /// Without any display.
    static constexpr Method<void(int level, int exp)> SetLevelAndExp{info, 3, "SetLevelAndExp"};
    static constexpr Method<void(Ref<NameChangeResult> name)> OnNameChange{info, 4, "OnNameChange"};
    // Ids are written out and do not follow the position in `Methods`: this is the sixth entry,
    // yet its id is 6, because 5 is not used in this interface.
    static constexpr Method<void(int loginDay)> SyncLoginDay{info, 6, "SyncLoginDay"};
    static constexpr Method<void(int onlineTime)> SyncOnlineTime{info, 7, "SyncOnlineTime"};
    static constexpr Method<void(int64_t battleValue)> OnBattleValueChange{info, 8, "OnBattleValueChange"};
    static constexpr Method<void(int displayId)> OnDisplayChange{info, 9, "OnDisplayChange"};
    /// A head image or frame was gained, usable until `endTime`.
    static constexpr Method<void(int id, int endTime)> UpdateHeadData{info, 10, "UpdateHeadData"};
    static constexpr Method<void(int id)> OnHeadShowChange{info, 11, "OnHeadShowChange"};
    /// The new risker level.
    static constexpr Method<void(int id)> OnRiskerChange{info, 12, "OnRiskerChange"};

    using Methods =
        MethodList<SetInitData, OnLevelChange, OnExpChange, SetLevelAndExp, OnNameChange, SyncLoginDay, SyncOnlineTime,
                   OnBattleValueChange, OnDisplayChange, UpdateHeadData, OnHeadShowChange, OnRiskerChange>;
};

// Has no `Methods` list, which RemoteCatalog::Add allows: the interface still gets its entry, with
// no methods unless some are passed to Add.
struct IPlayerUserPublic {
    static constexpr RemoteInterface info{"Game.PlayerUser.NetInterfaces.IPlayerUserPublic",
                                          "32A4B9CE-213A-484B-95A8-89F7112832B5"};
};

} // namespace game::profile
