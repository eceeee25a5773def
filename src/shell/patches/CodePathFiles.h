#pragma once

#include <string>

/// "code" and "metadata" in the data folder tell the native loader, at the next launch, where the downloaded code lies.
/// Without them it uses the packaged code.
namespace game::CodePathFiles {

/// Within a version's folder.
constexpr const char* NativeCodeFolder = "native/";

/// For the personal record's code version.
void GenerateCodePathFiles();
/// Points them at that version. An empty one, one whose library is not signed, or a failed write goes back to the
/// packaged code.
void SetCodeFile(const std::string& v);

} // namespace game::CodePathFiles
