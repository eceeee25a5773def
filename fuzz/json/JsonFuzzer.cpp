// Whatever the bytes, JSON from a service or a saved file reads into a record, or into no record for "null", or is
// refused with a format Error, and what was read is written in a form that reads again, a Decimal to its last digit.

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/Json.h"
#include "base/NullableString.h"
#include "base/Object.h"
#include "base/Set.h"
#include "base/TimeSpan.h"

#include <cstdlib>

namespace game {
namespace {

GAME_ENUM(eAnswerKind, None, Some = 3);

// A member of every kind that the reader tells apart.
struct Answer : Object {
    static void Describe(Class<Answer>& c) {
        c.Field<&Answer::flag>();
        c.Field<&Answer::small>();
        c.Field<&Answer::number>();
        c.Field<&Answer::large>();
        c.Field<&Answer::ratio>();
        c.Field<&Answer::share>();
        c.Field<&Answer::text>();
        c.Field<&Answer::name>();
        c.Field<&Answer::bytes>();
        c.Field<&Answer::id>();
        c.Field<&Answer::time>();
        c.Field<&Answer::span>();
        c.Field<&Answer::amount>();
        c.Field<&Answer::kind>();
        c.Field<&Answer::maybe>();
        c.Field<&Answer::words>();
        c.Field<&Answer::ids>();
        c.Field<&Answer::below>();
        c.Field<&Answer::any>();
    }

    bool flag = false;
    uint8_t small = 0;
    int number = 0;
    uint64_t large = 0;
    float ratio = 0;
    double share = 0;
    std::string text;
    NullableString name;
    Bytes bytes;
    Guid id;
    DateTime time;
    TimeSpan span;
    Decimal amount;
    eAnswerKind kind = eAnswerKind::None;
    std::optional<int> maybe;
    List<std::string> words;
    Set<int> ids;
    Dict<int, Ref<Answer>> below;
    Value any;
};

} // namespace
} // namespace game

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Ref<Answer> answer;
    try {
        answer = FromJson<Ref<Answer>>(text);
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::Format)
            std::abort();
        return 0;
    }
    // A record of nothing ("null") is written as nothing, and reads back so.
    const Ref<Answer> again = FromJson<Ref<Answer>>(ToJson(answer));
    if (!answer || !again) {
        if (answer || again)
            std::abort();
        return 0;
    }
    // A price reads back as it was written, to its last digit.
    if (again->amount.ToString() != answer->amount.ToString())
        std::abort();
    return 0;
}
