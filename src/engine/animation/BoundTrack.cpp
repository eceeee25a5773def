/*
 * Turns a track's text into keys and writes their blended values to a member of a node or
 * component. Bind gets the keys from Read, which looks in the track, then in a cache shared by the
 * whole program, and only then parses. Apply runs at every showing and finds the keys around the
 * given time. Parsed keys are shared and not changed afterwards; the cache holds them weakly, so
 * they live as long as a track or binding does.
 */
#include "engine/animation/BoundTrack.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/templates/ValueText.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace game {

namespace {

// How many floats Apply may blend one by one. Its buffers hold four, so a larger type must not
// join this list. Quaternions give 0 here and are handled apart.
int FloatCount(const TypeInfo& type) {
    for (const TypeInfo* blendable :
         {&TypeOf<float>(), &TypeOf<Vector2>(), &TypeOf<Vector3>(), &TypeOf<Vector4>(), &TypeOf<Color>()})
        if (&type == blendable)
            return static_cast<int>(type.size / sizeof(float));
    return 0;
}

/// Keys read from one text, by the text: models load their clips each on its own, so one clip comes as many objects.
/// An entry lasts while a track or a binding uses what it holds.
class ReadCache {
public:
    // Null both for unknown texts and for keys that nobody holds any more. The probe only views
    // the track's texts, so looking up copies no strings.
    std::shared_ptr<const ReadKeys> Find(const AnimationClip::Track& track) {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(Probe{track.field, track.keys, track.blend});
        return found == entries.end() ? nullptr : found->second.lock();
    }
    void Add(const std::shared_ptr<const ReadKeys>& read) {
        const std::lock_guard lock(mutex);
        // Expired entries go as the cache doubles, which keeps it to about twice the texts in use.
        if (entries.size() >= pruneAt) {
            std::erase_if(entries, [](const auto& entry) { return entry.second.expired(); });
            // If 40 of 64 entries are still in use, the next clearing comes at 80; if only 14 are,
            // at 64 again.
            pruneAt = std::max<size_t>(64, 2 * entries.size());
        }
        // Assigns over an existing entry, because one with the same texts may be there but
        // expired.
        entries.insert_or_assign(Key{read->fieldText, read->keysText, read->blendSetting}, read);
    }

private:
    struct Key {
        std::string field, keys;
        KeyBlend blend;
    };
    struct Probe {
        std::string_view field, keys;
        KeyBlend blend;
    };
    struct Less {
        using is_transparent = void;
        static auto Tie(const Key& key) {
            return std::tuple(std::string_view(key.field), std::string_view(key.keys), key.blend);
        }
        // Must order exactly as the tie for Key does, or lookups by Probe would miss entries.
        static auto Tie(const Probe& probe) { return std::tuple(probe.field, probe.keys, probe.blend); }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };

    std::mutex mutex;
    std::map<Key, std::weak_ptr<const ReadKeys>, Less> entries;
    size_t pruneAt = 64;
};

ReadCache& Cache() {
    static ReadCache cache;
    return cache;
}

bool ReadFrom(const ReadKeys& read, const AnimationClip::Track& track) {
    return read.fieldText == track.field && read.keysText == track.keys && read.blendSetting == track.blend;
}

} // namespace

// A track that throws is stored nowhere, so its next binding reads it again and throws again.
std::shared_ptr<const ReadKeys> BoundTrack::Read(const AnimationClip::Track& track) {
    if (track.read && ReadFrom(*track.read, track))
        return track.read;
    if (std::shared_ptr<const ReadKeys> known = Cache().Find(track)) {
        track.read = known;
        return known;
    }

    const std::string_view path = track.field;
    const size_t dot = path.find('.');
    // "pos" is looked up in Node itself; "Class.field" is split at the first dot. An unknown class
    // leaves the table null and ends in the same error as an unknown field.
    const ClassInfo* table = dot == path.npos ? &ClassOf<Node>() : FindClass(path.substr(0, dot));

    const auto read = std::make_shared<ReadKeys>();
    read->table = dot == path.npos ? nullptr : table;
    read->field = table ? table->FindField(dot == path.npos ? path : path.substr(dot + 1)) : nullptr;
    if (!read->field)
        Throw(ErrorKind::MissingKey, Format("there is no field \"{0}\"", path));
    read->floatCount = FloatCount(*read->field->type);
    read->rotation = read->field->type == &TypeOf<Quaternion>();
    // Anything else has to step: Apply would otherwise copy a value that is not made of floats
    // into its float buffers.
    read->blend = read->floatCount > 0 || read->rotation ? track.blend : KeyBlend::Step;

    // "0: 1; 0.5: 3" gives two keys. A semicolon at the end is fine, as empty pieces are dropped.
    // Only the first colon separates, so a value may contain colons but no semicolons.
    for (const std::string& text : Split(Trim(track.keys), ';', SplitOptions::RemoveEmpty)) {
        const size_t colon = text.find(':');
        if (colon == text.npos)
            Throw(ErrorKind::Format, Format("the key \"{0}\" should read time: value", text));
        const ReadKeys::Key key{ParseFloat(text.substr(0, colon)), Value::Default(*read->field->type)};
        ParseValue(*read->field, TrimView(std::string_view(text).substr(colon + 1)), key.value.data());
        read->keys.Add(key);
    }
    // Apply's search needs ascending times; the text may list the keys in any order.
    read->keys.Sort([](const ReadKeys::Key& a, const ReadKeys::Key& b) { return a.time < b.time; });
    // The texts must be in place before Add, which builds the cache's key from them.
    read->fieldText = track.field;
    read->keysText = track.keys;
    read->blendSetting = track.blend;
    track.read = read;
    Cache().Add(read);
    return read;
}

// Reads the keys first, so a faulty track throws even where the node is missing. A component of a
// derived class will do, and the first match is taken.
std::optional<BoundTrack> BoundTrack::Bind(const AnimationClip::Track& track, Node& root) {
    BoundTrack bound;
    bound.keys = Read(track);
    const Ref<Node> node = track.node.empty() ? Ref(&root) : root.Find(track.node);
    if (node && !bound.keys->table)
        bound.target = node;
    else if (node)
        bound.target = node->components().Find([table = bound.keys->table](const Ref<Component>& part) {
            return part->GetClass() && part->GetClass()->IsA(*table);
        });
    // Apply takes a first or last key without checking, so a track with no keys must not be bound.
    return bound.target && !bound.keys->keys.IsEmpty() ? std::optional(std::move(bound)) : std::nullopt;
}

// Does nothing once the target is gone, as the binding does not keep it alive.
void BoundTrack::Apply(float time) const {
    const Ref<Object> object = target.Lock();
    if (!object)
        return;
    const ReadKeys& read = *keys;
    const FieldInfo* const field = read.field;
    void* instance = field->owner->Instance(*object);
    // The first key strictly later than `time`, or -1. With keys at 0, 1 and 2, time 1 gives index
    // 2 and blends from the key at 1; time 5 gives -1 and holds the last key; time -1 gives 0 and
    // holds the first.
    const int next = read.keys.FindIndex([time](const ReadKeys::Key& key) { return key.time > time; });
    const ReadKeys::Key& from = next < 0 ? read.keys.Last() : read.keys[std::max(next - 1, 0)];
    if (next <= 0 || read.blend == KeyBlend::Step)
        return field->Write(instance, from.value.data());

    const ReadKeys::Key& to = read.keys[next];
    // `to` is strictly later than `from` here, so the span is never zero, even if two keys share a
    // time.
    float t = InverseLerp(from.time, to.time, time);
    // Eases in and out: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    if (read.blend == KeyBlend::Smooth)
        t = t * t * (3 - 2 * t);
    if (read.rotation) {
        const Quaternion turned = Slerp(from.value.Get<Quaternion>(), to.value.Get<Quaternion>(), t);
        return field->Write(instance, &turned);
    }
    float blended[4], end[4];
    std::memcpy(blended, from.value.data(), field->type->size);
    std::memcpy(end, to.value.data(), field->type->size);
    for (int i = 0; i < read.floatCount; ++i)
        blended[i] = Lerp(blended[i], end[i], t);
    field->Write(instance, blended);
}

} // namespace game
