/*
 * Builds, combines and inverts transforms, leaving rotation, projection and inversion to glm,
 * whose column-major float matrices have the same layout as Matrix and are converted bit for bit.
 */
#include "engine/math/Matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

Matrix Matrix::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    Matrix matrix;
    if (rotation != Quaternion::Identity)
        matrix = std::bit_cast<Matrix>(glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)));
    // Scaling the columns, not the rows, makes the scale act before the rotation.
    for (int axis = 0; axis < 3; ++axis)
        matrix.columns[axis] = matrix.columns[axis] * scale[axis];
    matrix.columns[3] = {position, 1};
    return matrix;
}

Matrix Matrix::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // Half the height of the view at the near plane: 90 degrees and a near plane of 0.1 give 0.1.
    const float top = nearPlane * std::tan(verticalDegrees * DegreesToRadians / 2);
    return std::bit_cast<Matrix>(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, nearPlane, farPlane));
}

Matrix Matrix::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return std::bit_cast<Matrix>(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Vector3 Matrix::Project(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // A point with w = 0 has no finite image, so it gives zero and avoids the division.
    return projected.w == 0 ? Vector3::Zero : projected.xyz() / projected.w;
}

Matrix Matrix::Inverse() const {
    // Projections mix very large and very small numbers, which single precision does not survive.
    const glm::dmat4 precise(std::bit_cast<glm::mat4>(*this));
    return std::bit_cast<Matrix>(glm::determinant(precise) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(precise)));
}

Matrix Matrix::operator*(const Matrix& first) const {
    Matrix product;
    for (int i = 0; i < 4; ++i)
        product.columns[i] = *this * first.columns[i];
    return product;
}

} // namespace game
