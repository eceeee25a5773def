/*
 * Cuts the name to 15 bytes first, since pthread_setname_np refuses a longer one outright.
 */
#include "base/ThreadName.h"

#include <pthread.h>
#include <string>

namespace game {

void NameThisThread(std::string_view name) {
    constexpr size_t Kept = 15;
    pthread_setname_np(pthread_self(), std::string(name.substr(0, Kept)).c_str());
}

} // namespace game
