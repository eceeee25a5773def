/*
 * Keeps the list of logic classes in registration order, refusing an empty or repeated GUID before
 * anything is stored, and finds a template by its exact class.
 */
#include "shell/player/PlayerTemplateClientMgr.h"

#include "base/Format.h"

namespace game {

void PlayerTemplateClientMgr::Add(const PlayerTemplate& added) {
    const std::string name = FullTypeName(*added.logicType);
    if (added.guid.IsEmpty())
        Throw(ErrorKind::Argument, Format("PlayerTemplate {0} must set guid", name));
    for (const PlayerTemplate& other : _templates)
        if (other.guid == added.guid)
            Throw(ErrorKind::DuplicateKey, Format("PlayerTemplate {0} guid {1} is the same to {2} ", name, added.guid,
                                                  FullTypeName(*other.logicType)));
    _templates.Add(added);
}

const PlayerTemplate* PlayerTemplateClientMgr::FindTemplate(const std::type_info& type) const {
    // Runs backwards because Add rejects a repeated GUID but not a repeated class: after A, B, A
    // under three GUIDs, a search for A gives index 2.
    for (int i = _templates.Count() - 1; i >= 0; --i)
        if (*_templates[i].logicType == type)
            return &_templates[i];
    return nullptr;
}

} // namespace game
