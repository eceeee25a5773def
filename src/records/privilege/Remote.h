#pragma once

#include "base/Guid.h"
#include "records/privilege/Enums.h"
#include "records/privilege/PrivilegeData.h"
#include "records/remote/Method.h"

namespace game::privilege {

struct IPrivilegeClient {
    static constexpr RemoteInterface info{"Game.Privilege.NetInterfaces.IPrivilegeClient",
                                          "020491E4-099F-40DC-9E30-E65CB6291D90"};

    static constexpr Method<void(int priviLegeID, Ref<PrivilegeData> data)> UpdatePrivilege{info, 1, "UpdatePrivilege"};
    static constexpr Method<void(PrivilegeEnum enumID, int number)> UpdateCumulativeNumber{info, 2,
                                                                                           "UpdateCumulativeNumber"};
    static constexpr Method<void(int privilegeID)> PrivilegeEnd{info, 3, "PrivilegeEnd"};
    static constexpr Method<void(Ref<PrivilegePackage> package)> UpdatePrivilegePackage{info, 4,
                                                                                        "UpdatePrivilegePackage"};
    static constexpr Method<void(Guid id)> RemovePrivilegePackage{info, 5, "RemovePrivilegePackage"};

    using Methods = MethodList<UpdatePrivilege, UpdateCumulativeNumber, PrivilegeEnd, UpdatePrivilegePackage,
                               RemovePrivilegePackage>;
};

struct IPrivilegeServer {
    static constexpr RemoteInterface info{"Game.Privilege.NetInterfaces.IPrivilegeServer",
                                          "D69D4CF9-3F4E-4271-B014-79BBDD78A56A"};
};

} // namespace game::privilege
