// Whatever the bytes, a template from a bundle loads or is refused with an Error, and what loads can be made.

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "fuzz/HeadlessEngine.h"

using namespace game;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The skin's templates and pictures, which a template may use.
    fuzzing::StartHeadlessEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const console::Listener silence([](Severity, std::string_view) {});
    Assets::Get().AddFile("UI/Fuzz.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    if (const Ref<Template> loaded = Assets::Get().Load<Template>("UI/Fuzz"))
        loaded->Instantiate()->DestroyNow();
    Assets::Get().Unload(Assets::Get().Load<Template>("UI/Fuzz"));
    return 0;
}
