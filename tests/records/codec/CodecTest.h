/*
 * Holds the model that codec tests write, merge and recode with, and checks for leaks after each
 * test.
 */
#pragma once

#include "tests/records/codec/SampleRecords.h"

#include <gtest/gtest.h>

namespace game::sample {

class CodecTest : public testing::Test {
protected:
    CodecTest() { Register(model); }
    void TearDown() override { EXPECT_EQ(leaks.Report(), ""); }

    template <class T>
    std::string Hex(const T& value) const {
        return ToHex(model.ToBytes(value), " ");
    }
    // Merges into the given value, so fields that the input lacks keep what they held.
    template <class T>
    T Read(std::string_view hex, T value = {}) const {
        model.Merge(FromHex(hex), value);
        return value;
    }
    // Gives nullopt if nothing was thrown; exceptions other than RecordError pass through.
    template <class Action>
    static std::optional<RecordFailure> FailureOf(Action action) {
        try {
            action();
            return std::nullopt;
        } catch (const RecordError& error) {
            return error.failure();
        }
    }

    LeakCheck leaks;
    PublicSerializer model;
};

} // namespace game::sample
