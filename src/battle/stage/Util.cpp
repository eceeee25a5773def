/*
 * Searches node subtrees and sets their layers, shows a film, and turns numbers, vectors and
 * rotations into text and back, with no state shared between calls. Longer texts are built from
 * the shorter ones, and the vector and rotation readers share Parts, which checks the number of
 * parts before it reads any. Writers and readers keep the same order, x, y, z, w, so what one
 * writes the other can take.
 */
#include "battle/stage/Util.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/Node.h"

namespace game::stage {

namespace {

/// Above the windows and their tips.
constexpr int MovieSortingOrder = 30000;

// Reads exactly `count` numbers, or logs `error` with the text and returns an empty list, which
// the callers turn into their default. For a count of 3, "1, 2,3" gives 1, 2 and 3, since
// StringToFloat trims each part, while "1,2" gives the empty list. A part that is no number throws
// instead.
List<float> Parts(const std::string& str, int count, const char* error) {
    const List<std::string> parts = Split(str, ',');
    if (parts.Count() != count) {
        console::Error(error + str);
        return {};
    }
    List<float> numbers;
    for (const std::string& part : parts)
        numbers.Add(Util::StringToFloat(part));
    return numbers;
}

} // namespace

Ref<Node> Util::SearchTransform(const Ref<Node>& tr, const std::string& name) {
    if (!tr)
        return nullptr;
    if (tr->name() == name)
        return tr;
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    for (const Ref<Node>& child : tr->children())
        if (Ref<Node> found = SearchTransform(child, name))
            return found;
    return nullptr;
}

void Util::SetLayerInChildren(const Ref<Node>& transform, int layer) {
    if (transform)
        transform->SetLayerOfSubtree(static_cast<Layer>(layer));
}

void Util::SetLayerInChildren(const Ref<Node>& transform, const std::string& layerName) {
    SetLayerInChildren(transform, static_cast<int>(ParseEnum<Layer>(layerName)));
}

Quaternion Util::LookRotation(Vector3 forward) {
    if (forward.LengthSquared() <= 0) {
        console::Warning("Look rotation viewing vector is zero!");
        return Quaternion::Identity;
    }
    return Quaternion::Looking(forward);
}

std::string Util::GetWithoutClone(const std::string& src) {
    // Everything from the mark on is cut: "Hero(Clone)/Body" gives "Hero".
    const size_t mark = src.find("(Clone)");
    return mark == std::string::npos ? src : src.substr(0, mark);
}

void Util::PlayFullScreenMovie(const std::string& movieName) {
    // A canvas of its own on the screen, over everything: black where the film does not reach, and nothing to press.
    const Ref<Node> screen = Node::Create("FullScreenMovie");
    screen->SetLayer(Layer::Top);
    screen->Add<Canvas>()->SetSortingOrder(MovieSortingOrder);
    // The black sits on the parent and the film on a child, so the film is drawn over it.
    screen->Add<Image>()->SetColor(Color::Black);
    // The film in the largest frame of the design's shape that the screen holds, its sound beside it.
    const Ref<Node> frame = Node::Create("Film", screen);
    frame->SetLayer(Layer::Top);
    frame->SetSize(Canvas::DesignSize);
    frame->Add<SoundSource>();
    const Ref<VideoSurface> video = frame->Add<VideoSurface>();
    video->url = movieName;
    frame->Add<RawImage>()->SetTexture(
        video->MakeTarget(static_cast<int>(Canvas::DesignSize.x), static_cast<int>(Canvas::DesignSize.y)));
    // Added before Play, so that the end is not missed. The handler belongs to a surface below the
    // screen node, and the weak reference keeps it from holding that node alive.
    video->onFinished.Add(screen.get(), [node = Weak<Node>(screen)] {
        if (const Ref<Node> done = node.Lock())
            done->Destroy();
    });
    video->Play();
}

std::string Util::FloatToString(float f) {
    return Format("{0}", f);
}

float Util::StringToFloat(const std::string& str) {
    return ParseFloat(Trim(str));
}

std::string Util::Vector2ToString(Vector2 v) {
    return FloatToString(v.x) + "," + FloatToString(v.y);
}

std::string Util::Vector3ToString(Vector3 v) {
    return Vector2ToString(v.xy()) + "," + FloatToString(v.z);
}

std::string Util::QuaternionToString(Quaternion q) {
    return Vector3ToString({q.x, q.y, q.z}) + "," + FloatToString(q.w);
}

Vector2 Util::StringToVector2(const std::string& str) {
    const List<float> n = Parts(str, 2, "StringToVector2 is error: ");
    return n.IsEmpty() ? Vector2() : Vector2(n[0], n[1]);
}

Vector3 Util::StringToVector3(const std::string& str) {
    const List<float> n = Parts(str, 3, "StringToVector3 is error: ");
    return n.IsEmpty() ? Vector3() : Vector3(n[0], n[1], n[2]);
}

Quaternion Util::StringToQuaternion(const std::string& str) {
    const List<float> n = Parts(str, 4, "StringToQuaternion is error: ");
    return n.IsEmpty() ? Quaternion::Identity : Quaternion{n[0], n[1], n[2], n[3]};
}

} // namespace game::stage
