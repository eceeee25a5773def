#include "engine/animation/BoundTrack.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/templates/ValueText.h"

#include <cstring>

namespace game {

namespace {

int FloatCount(const TypeInfo& type) {
    for (const TypeInfo* blendable :
         {&TypeOf<float>(), &TypeOf<Vector2>(), &TypeOf<Vector3>(), &TypeOf<Vector4>(), &TypeOf<Color>()})
        if (&type == blendable)
            return static_cast<int>(type.size / sizeof(float));
    return 0;
}

} // namespace

std::optional<BoundTrack> BoundTrack::Bind(const AnimationClip::Track& track, Node& root) {
    const std::string_view path = track.field;
    const size_t dot = path.find('.');
    const ClassInfo* table = dot == path.npos ? &ClassOf<Node>() : FindClass(path.substr(0, dot));

    BoundTrack bound;
    bound.field = table ? table->FindField(dot == path.npos ? path : path.substr(dot + 1)) : nullptr;
    if (!bound.field)
        Throw(ErrorKind::MissingKey, Format("there is no field \"{0}\"", path));
    bound.floatCount = FloatCount(*bound.field->type);
    bound.rotation = bound.field->type == &TypeOf<Quaternion>();
    bound.blend = bound.floatCount > 0 || bound.rotation ? track.blend : KeyBlend::Step;

    for (const std::string& text : Split(Trim(track.keys), ';', SplitOptions::RemoveEmpty)) {
        const size_t colon = text.find(':');
        if (colon == text.npos)
            Throw(ErrorKind::Format, Format("the key \"{0}\" should read time: value", text));
        const Key key{ParseFloat(text.substr(0, colon)), Value::Default(*bound.field->type)};
        ParseValue(*bound.field, TrimView(std::string_view(text).substr(colon + 1)), key.value.data());
        bound.keys.Add(key);
    }
    bound.keys.Sort([](const Key& a, const Key& b) { return a.time < b.time; });

    const Ref<Node> node = track.node.empty() ? Ref(&root) : root.Find(track.node);
    if (node && dot == path.npos)
        bound.target = node;
    else if (node)
        bound.target = node->components().Find(
            [table](const Ref<Component>& part) { return part->GetClass() && part->GetClass()->IsA(*table); });
    return bound.target && !bound.keys.IsEmpty() ? std::optional(std::move(bound)) : std::nullopt;
}

void BoundTrack::Apply(float time) const {
    const Ref<Object> object = target.Lock();
    if (!object)
        return;
    void* instance = field->owner->Instance(*object);
    const int next = keys.FindIndex([time](const Key& key) { return key.time > time; });
    const Key& from = next < 0 ? keys.Last() : keys[std::max(next - 1, 0)];
    if (next <= 0 || blend == KeyBlend::Step)
        return field->Write(instance, from.value.data());

    const Key& to = keys[next];
    float t = InverseLerp(from.time, to.time, time);
    if (blend == KeyBlend::Smooth)
        t = t * t * (3 - 2 * t);
    if (rotation) {
        const Quaternion turned = Slerp(from.value.Get<Quaternion>(), to.value.Get<Quaternion>(), t);
        return field->Write(instance, &turned);
    }
    float blended[4], end[4];
    std::memcpy(blended, from.value.data(), field->type->size);
    std::memcpy(end, to.value.data(), field->type->size);
    for (int i = 0; i < floatCount; ++i)
        blended[i] = Lerp(blended[i], end[i], t);
    field->Write(instance, blended);
}

} // namespace game
