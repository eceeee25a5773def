#pragma once

#include "base/Format.h"
#include "framework/Singleton.h"

#include <initializer_list>

namespace game {

/// The client's texts by id, in the markup of their colour. An id without a row gives the empty text.
class ClientString final : public Singleton<ClientString> {
public:
    template <class... Args>
    static std::string GetClientString(int id, const Args&... args) {
        return Lookup(id, {FormatArg(args)...});
    }

private:
    static std::string Lookup(int id, std::initializer_list<FormatArg> args);
};

/// The short way: `SetText(stock, ClientText(ItemsLeft, count))`.
template <class... Args>
std::string ClientText(int id, const Args&... args) {
    return ClientString::GetClientString(id, args...);
}

} // namespace game
