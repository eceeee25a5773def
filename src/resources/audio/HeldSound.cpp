/*
 * Swaps load entries: the old count goes back before the new entry is stored, and a null entry
 * simply means no sound.
 */
#include "resources/audio/HeldSound.h"

#include "engine/audio/Sound.h"
#include "resources/_ResourceMgr.h"

namespace game {

Ref<Sound> HeldSound::Replace(const Ref<BaseLoadInfo>& loaded) {
    Release();
    entry = loaded;
    return sound();
}

void HeldSound::Release() {
    if (const auto manager = _ResourceMgr::singleton())
        manager->UnLoadResource(entry);
    entry = nullptr;
}

Ref<Sound> HeldSound::sound() const {
    return entry ? As<Sound>(entry->GetResObject()) : nullptr;
}

} // namespace game
