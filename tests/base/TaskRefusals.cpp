// Coroutines that could outlive what their parameters point to. Built as it stands, this file holds only coroutines
// that must compile; the tests base_refusals and base_lambda_refusals build it again with each REFUSED case, none of
// which may compile.

#include "base/Task.h"

#include <span>
#include <string>
#include <string_view>

namespace game::refusals {

struct Screen : Object {
    Task<> Show(std::string title, Ref<Screen> next) { co_return; }
#if REFUSED == 4
    Task<> ShowAll(std::span<const int> ids) { co_return; }
#endif
};

Task<int> Count(std::string text) {
    co_return static_cast<int>(text.size());
}

#if REFUSED == 1
Task<int> CountByReference(const std::string& text) {
    co_return static_cast<int>(text.size());
}
#elif REFUSED == 2
Task<int> CountView(std::string_view text) {
    co_return static_cast<int>(text.size());
}
#elif REFUSED == 5
struct Plain {
    Task<> Run() { co_return; }
};
// A lambda's own type is incomplete inside its body, so asking whether it is an Object already fails.
#elif REFUSED == 3
inline auto captured = [text = std::string("x")]() -> Task<> { co_return; };
#elif REFUSED == 6
inline auto uncaptured = []() -> Task<> { co_return; };
#endif

} // namespace game::refusals
