#include "shell/patches/CodePathFiles.h"

#include "base/File.h"
#include "engine/device/Device.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/Signature.h"
#include "shell/platform/device/SystemUtil.h"

namespace game::CodePathFiles {

namespace {

bool HasSignedLibrary(const std::string& versionFolder) {
    const List<std::string> libraries = Directory::FilesRecursive(versionFolder).FindAll([](const std::string& file) {
        return Path::Stem(file).ends_with("libgamecore") && !file.ends_with(Signature::Extension);
    });
    return !libraries.IsEmpty() && std::ranges::all_of(libraries, [&](const std::string& file) {
        return Signature::VerifyFile(versionFolder + file, GameConfig::Current().codePublicKey);
    });
}

} // namespace

void GenerateCodePathFiles() {
    const Ref<PersonalFile> personal = PersonalFile::singleton();
    if (!personal)
        return MyLog::Log("GenerateCodePathFiles personalData is null");
    const std::string version = personal->personalData.mCodeVersion;
    MyLog::Log("GenerateCodePathFiles mCodeVersion:" + LogQuote(version));
    SetCodeFile(version);
}

void SetCodeFile(const std::string& v) {
    if (v.empty())
        return PersonalFile::singleton()->ResetCodeFile();
    const std::string folder = _ResourceMgr::singleton()->ProductBundlePathByVersion(v);
    if (!HasSignedLibrary(folder)) {
        MyLog::LogError("code signature error! version:" + LogQuote(v));
        return PersonalFile::singleton()->ResetCodeFile();
    }
    const std::string& dataFolder = Device::Current().dataFolder();
    // One without the other would pair the new code with the metadata of another version.
    if (!SystemUtil::WriteFile(dataFolder + "/code", folder + NativeCodeFolder + "android/lib") ||
        !SystemUtil::WriteFile(dataFolder + "/metadata", folder + NativeCodeFolder + "android/metadata"))
        PersonalFile::singleton()->ResetCodeFile();
}

} // namespace game::CodePathFiles
