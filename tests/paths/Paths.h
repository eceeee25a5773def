#pragma once

#include <string>

namespace game {

/// The root of the checkout that this test, benchmark or fuzzer was built from, without a final slash.
std::string SourceDir();

/// Its sample content, without a final slash.
std::string ContentDir();

} // namespace game
