#pragma once

#include "engine/math/Quaternion.h"

namespace game {

/// A 4x4 transform, stored by columns as the graphics interface wants it. `a * b` applies b first.
struct Matrix {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then turns, then moves.
    static Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
    /// Projections take a view space that looks down -z to a cube from -1 to 1.
    static Matrix Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& At(int row, int column) { return columns[column & 3][row]; }
    float At(int row, int column) const { return columns[column & 3][row]; }
    const float* data() const { return &columns[0].x; }

    Vector3 TransformVector(Vector3 v) const {
        return columns[0].xyz() * v.x + columns[1].xyz() * v.y + columns[2].xyz() * v.z;
    }
    Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + columns[3].xyz(); }
    /// TransformPoint with the perspective division.
    Vector3 Project(Vector3 point) const;
    /// All zeros when there is no inverse.
    Matrix Inverse() const;

    bool operator==(const Matrix&) const = default;
    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Matrix operator*(const Matrix& first) const;
};

} // namespace game
