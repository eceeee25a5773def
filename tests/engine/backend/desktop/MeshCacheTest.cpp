/*
 * Holds Box::Placed to a plain reference: the box grown around all eight transformed corners,
 * compared by bits rather than by value. Three boxes are crossed with five matrices, so a faster
 * way of placing a box has to round exactly as the corner loop does.
 */
#include "engine/backend/desktop/gl/MeshCache.h"

#include <gtest/gtest.h>

#include <bit>

namespace game::gl {
namespace {

// What a placed box has to hold: each of its eight corners placed.
Box AroundCorners(const Box& box, const Matrix& m) {
    Box placed;
    // Bits 0, 1 and 2 of the number pick most over least on x, y and z: corner 5, binary 101, is
    // most.x, least.y, most.z.
    for (int corner = 0; corner < 8; ++corner)
        placed.Add(m.TransformPoint({corner & 1 ? box.most.x : box.least.x, corner & 2 ? box.most.y : box.least.y,
                                     corner & 4 ? box.most.z : box.least.z}));
    return placed;
}

// Stricter than ==, which takes 0.0f and -0.0f for equal; here they differ.
bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// The areas that decide how draws are joined come from these boxes, so they are the same to the bit.
TEST(MeshCacheTest, ABoxPlacedIsTheOneAroundItsPlacedCornersToTheBit) {
    const Box boxes[] = {{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
                         {{0.1f, 0.2f, 0.3f}, {0.7f, 1.9f, 0.30001f}},
                         {{-13.7f, 2.25f, -0.001f}, {-1.3f, 40.1f, 8.8f}}};
    // The mirroring scale of -1 turns a box's least x into its most, and the perspective product
    // is not affine.
    const Matrix matrices[] = {
        Matrix(),
        Matrix::Compose({3.3f, -7.1f, 100.7f}, Quaternion::FromAngles(17, -133, 61), {1.7f, 0.31f, 2.9f}),
        Matrix::Compose({-0.1f, 0.2f, -0.3f}, Quaternion::FromAngles(90, 0, 180), {-1, 1, 1}),
        Matrix::Compose({1e4f, 1e-3f, -5e3f}, Quaternion::FromAngles(-45.5f, 12.25f, 0.1f), {1e-3f, 250, 0.7f}),
        Matrix::Perspective(60, 16.0f / 9, 0.3f, 1000) *
            Matrix::Compose({0, -2, -9}, Quaternion::FromAngles(5, 33, 0), {1, 1, 1}),
    };
    for (const Box& box : boxes)
        for (const Matrix& m : matrices) {
            const Box placed = box.Placed(m);
            const Box expected = AroundCorners(box, m);
            EXPECT_TRUE(SameBits(placed.least, expected.least) && SameBits(placed.most, expected.most))
                << placed.least.x << ' ' << expected.least.x;
        }
    // An empty box has no corners to place, so it has to stay empty.
    EXPECT_TRUE(Box().Placed(matrices[1]).IsEmpty());
}

} // namespace
} // namespace game::gl
