#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/privilege/Enums.h"

namespace game::privilege {

/// A privilege that the player owns.
class PrivilegeData : public Object {
public:
    static void Describe(Class<PrivilegeData>& c);

    int id = 0;
    int OverSecond = 0; // when it ends, in seconds of the game clock
};

/// One benefit of a privilege.
class DetailPrivilegeValue : public Object {
public:
    static void Describe(Class<DetailPrivilegeValue>& c);

    int privilegeEnumID = 0;
    int privilegeID = 0;
    int calculateType = 0;
    float value = 0;
    int LimitNumber = 0;
};

/// All benefits of one kind.
class DetailPrivilege : public Object {
public:
    static void Describe(Class<DetailPrivilege>& c);

    int privilegeEnumID = 0;
    List<Ref<DetailPrivilegeValue>> DetailValues;
};

/// The benefits that something under way has taken up.
class PrivilegePackage : public Object {
public:
    static void Describe(Class<PrivilegePackage>& c);

    Guid id;
    PrivilegeEnum privilegeEnumID = PrivilegeEnum::None;
    List<Ref<DetailPrivilegeValue>> UsedPrivileges;
};

/// The saved privileges.
class PrivilegePublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<PrivilegePublicDatas>& c);

    Dict<int, Ref<PrivilegeData>> Privileges;
    Dict<PrivilegeEnum, int> CumulativeNumberDic;
    Dict<Guid, Ref<PrivilegePackage>> RunningPrivileges;
};

} // namespace game::privilege
