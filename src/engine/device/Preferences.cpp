/*
 * Keeps typed values in a map and mirrors them in a text file. The constructor loads the file
 * once; after that, reads and changes work on the map alone, and changes set a flag. Save does
 * nothing without that flag, and otherwise writes the whole map anew. Load and Save must agree on
 * the type letters and on the escaping, which keeps tabs and newlines inside keys and strings from
 * splitting a line.
 */
#include "engine/device/Preferences.h"

#include "base/File.h"
#include "base/Log.h"
#include "engine/device/Device.h"

#include <unistd.h>

#include <charconv>
#include <cstring>
#include <sstream>

// Each line of the file is a type letter (i, f or s), a key and a value, with tabs in between.

namespace game {

namespace {

// The backslash is doubled too, so that a backslash followed by a plain t in the text does not
// come back from Unescaped as a tab.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : std::string(1, c);
    return escaped;
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '\\' && i + 1 < text.size();
        const char c = text[escape ? ++i : i];
        plain += escape && c == 't' ? '\t' : escape && c == 'n' ? '\n' : c;
    }
    return plain;
}

template <class T>
bool ReadNumber(std::string_view text, T& number) {
    return std::from_chars(text.begin(), text.end(), number).ec == std::errc();
}

template <class T>
std::string EntryText(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        char digits[32];
        return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
    } else {
        return Escaped(value);
    }
}

// The store holds the account, so the file is private from its first byte on.
void ReplacePrivateFile(const std::string& path, const std::string& content) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    // The order matters: the data is on disk before the rename gives it the real name, so a crash
    // leaves the old content or the new, not a part. A short write counts as a failure, and the
    // old file then stays as it was.
    const bool replaced = file >= 0 && write(file, content.data(), content.size()) == std::ssize(content) &&
                          fdatasync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    // Taken before close and unlink, which may overwrite errno.
    const int failure = errno;
    if (file >= 0)
        close(file);
    if (!replaced) {
        unlink(temporary.c_str());
        Throw(ErrorKind::Io, "cannot write " + path + ": " + std::strerror(failure));
    }
}

} // namespace

Preferences::Preferences(std::string path) : path(std::move(path)) {
    RunGuarded("Preferences", [this] { Load(); });
}

Preferences::~Preferences() {
    Save();
}

Preferences& Preferences::Current() {
    return Device::Current().preferences();
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto found = values.find(key);
    // get_if gives null for another type, so a key set to the int 3 and asked for as a float gives
    // the fallback, not 3.0.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(const std::string& key, Entry value) {
    // HasKey is asked first because values[key] inserts a missing key as the int 0. Setting a new
    // key to 0 would then compare equal and never be saved.
    changed = changed || !HasKey(key) || values[key] != value;
    values[key] = std::move(value);
}

void Preferences::Remove(const std::string& key) {
    // The erase stands on the left so that it always runs; after `changed ||` it would be skipped
    // once anything had changed.
    changed = values.erase(key) > 0 || changed;
}

void Preferences::Clear() {
    changed = changed || !values.empty();
    values.clear();
}

void Preferences::Load() {
    std::istringstream lines(File::Exists(path) ? File::ReadText(path) : "");
    size_t lineCount = 0;
    for (std::string line; std::getline(lines, line); ++lineCount) {
        // In "i\tvolume\t7" the key starts at 2 and its tab is at 8. A line too short to have that
        // tab is skipped before line[1] is read.
        const size_t keyEnd = line.find('\t', 2);
        if (keyEnd == std::string::npos || line[1] != '\t')
            continue;
        const std::string key = Unescaped(line.substr(2, keyEnd - 2));
        const std::string text = line.substr(keyEnd + 1);
        if (int whole = 0; line[0] == 'i' && ReadNumber(text, whole))
            values[key] = whole;
        else if (float real = 0; line[0] == 'f' && ReadNumber(text, real))
            values[key] = real;
        else if (line[0] == 's')
            values[key] = Unescaped(text);
    }
    // A repeated key also makes fewer values than lines; its last readable line wins.
    if (values.size() < lineCount)
        console::Warning("skipped damaged lines of " + path);
}

void Preferences::Save() {
    if (!changed)
        return;
    std::string content;
    for (const auto& [key, value] : values) {
        // The letters follow the order of the types in Entry, so the two must change together.
        content += "ifs"[value.index()];
        content += '\t' + Escaped(key) + '\t' + std::visit([](const auto& v) { return EntryText(v); }, value) + '\n';
    }
    try {
        ReplacePrivateFile(path, content);
        changed = false;
        reportedFailure = false;
    } catch (const Error& error) {
        // Every change tries again, and on a full disk each would fail alike.
        if (!std::exchange(reportedFailure, true))
            console::Warning("the preferences are kept only until the game ends: " + error.message());
    }
}

} // namespace game
