#pragma once

// Small scene and text helpers of the field: finding bind nodes, layers of whole subtrees, a look rotation that
// survives a zero direction, and numbers, vectors and rotations as comma-separated text.

#include "base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Layer.h"

#include <string>

namespace game {
class Node;
}

namespace game::stage {

struct Util {
    /// `tr` itself or the first below it, depth first, inactive ones too; null when none has the name.
    static Ref<Node> SearchTransform(const Ref<Node>& tr, const std::string& name);
    static void SetLayerInChildren(const Ref<Node>& transform, int layer);
    static void SetLayerInChildren(const Ref<Node>& transform, const std::string& layerName);
    /// The identity, with a warning, for a zero vector.
    static Quaternion LookRotation(Vector3 forward);
    /// What comes before the first "(Clone)".
    static std::string GetWithoutClone(const std::string& src);
    /// Over everything on the screen, on black and with nothing to press; gone once the film has ended.
    static void PlayFullScreenMovie(const std::string& movieName);

    static int Ftoi(float val) { return static_cast<int>(val); }
    static std::string FloatToString(float f);
    /// Throws for text that is no number.
    static float StringToFloat(const std::string& str);
    static std::string Vector2ToString(Vector2 v);
    static std::string Vector3ToString(Vector3 v);
    static std::string QuaternionToString(Quaternion q);
    /// Zero, or the identity, with an error line, when the text has the wrong number of parts.
    static Vector2 StringToVector2(const std::string& str);
    static Vector3 StringToVector3(const std::string& str);
    static Quaternion StringToQuaternion(const std::string& str);
};

} // namespace game::stage
