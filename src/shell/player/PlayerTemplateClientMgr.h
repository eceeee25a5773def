#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "framework/Singleton.h"

#include <typeinfo>

namespace game {

class PlayerLogicPublic;

struct PlayerTemplate {
    /// Keys the logic's block in the player's saved data.
    Guid guid;
    const std::type_info* logicType = nullptr;
    Ref<Object> (*create)() = nullptr;
};

/// The logic classes of which every player gets one each, in the order of their registration.
class PlayerTemplateClientMgr final : public Singleton<PlayerTemplateClientMgr> {
public:
    /// Throws for an empty GUID and for one that is taken.
    template <class Logic>
    void RegTemplate(Guid guid) {
        static_assert(std::is_base_of_v<PlayerLogicPublic, Logic>);
        Add({guid, &typeid(Logic), []() -> Ref<Object> { return New<Logic>(); }});
    }

    /// The latest template of exactly that class, or null.
    const PlayerTemplate* FindTemplate(const std::type_info& type) const;
    const List<PlayerTemplate>& templates() const { return _templates; }

private:
    void Add(const PlayerTemplate& added);

    List<PlayerTemplate> _templates;
};

} // namespace game
