// Whatever the bytes, a template from a bundle loads or is refused with an Error, and what loads can be made.

#include "base/Log.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "tests/paths/Paths.h"

using namespace game;

namespace {

struct Running {
    HeadlessBackend backend;
    Engine engine{backend};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    [[clang::no_destroy]] static Running running;
    RegisterEngine();
    // The skin's templates and pictures, which a template may use.
    Assets::Get().AddFolder(ContentDir());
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
