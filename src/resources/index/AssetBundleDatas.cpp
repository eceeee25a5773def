/*
 * Converts the version index between XML and its records with pugixml. FromXml checks the text and
 * its root element and lets Read fill the records; ToXml writes the declaration and the root and
 * lets Write add the rest. Both go through the same Elements overloads, choose the treatment of a
 * value by its type at compile time, and call themselves for nested records and lists. A new
 * record type needs an Elements overload, and a new type of list item an ItemName.
 */
#include "resources/index/AssetBundleDatas.h"

#include "base/Format.h"
#include "base/Parse.h"

#include <pugixml.hpp>

#include <sstream>

namespace game {

namespace {

// Each record names its elements once, for reading and for writing.

void Elements(AssetBundleVersion& record, auto element) {
    element("version", record.version);
    element("forceRelogin", record.forceRelogin);
}

void Elements(AssetBundleData& record, auto element) {
    // Write puts the elements out in this order, while Read finds each by its name, so their order
    // in a text it reads is free.
    element("id", record.id);
    element("crc", record.crc);
    element("ver", record.ver);
    element("name", record.name);
    element("download", record.download);
    element("nativeRes", record.nativeRes);
    element("size", record.size);
    element("depends", record.depends);
    element("Assets", record.Assets);
    element("isBundle", record.isBundle);
    element("needCompress", record.needCompress);
    element("extension", record.extension);
}

void Elements(AssetBundleDatas& record, auto element) {
    element("curVersion", record.curVersion);
    element("allVersions", record.allVersions);
    element("bundles", record.bundles);
}

template <class T>
constexpr const char* ItemName = nullptr;
template <>
constexpr const char* ItemName<int> = "int";
template <>
constexpr const char* ItemName<std::string> = "string";
template <>
constexpr const char* ItemName<AssetBundleVersion> = "AssetBundleVersion";
template <>
constexpr const char* ItemName<Ref<AssetBundleData>> = "AssetBundleData";

constexpr const char* RootName = "AssetBundleDatas";

template <class T>
void Read(pugi::xml_node node, T& value) {
    const std::string_view text = node.text().get();
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // "1" and "0" are settled here, and only other text reaches ParseBool.
        value = text == "1" || (text != "0" && ParseBool(text));
    } else if constexpr (std::is_same_v<T, int>) {
        value = ParseInt(text);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        value = ParseUInt(text);
    } else if constexpr (requires { typename T::element_type; }) {
        value = New<typename T::element_type>();
        Read(node, *value);
    } else if constexpr (requires { value.Count(); }) {
        // Children of another name are passed over. Each item is added empty and then filled in
        // place.
        for (const pugi::xml_node item : node.children(ItemName<typename T::value_type>))
            Read(item, value.Add({}));
    } else {
        Elements(value, [node](const char* name, auto& member) {
            // An element that is absent leaves the member at its default, so a shorter record
            // still reads.
            if (const pugi::xml_node child = node.child(name))
                Read(child, member);
        });
    }
}

template <class T>
void Write(pugi::xml_node node, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // An empty string leaves its element without text, which Read turns back into an empty
        // string.
        if (!value.empty())
            node.text() = value.c_str();
    } else if constexpr (std::is_arithmetic_v<T>) {
        node.text() = value;
    } else if constexpr (requires { typename T::element_type; }) {
        Write(node, *value);
    } else if constexpr (requires { value.Count(); }) {
        for (const auto& item : value)
            Write(node.append_child(ItemName<typename T::value_type>), item);
    } else {
        // Elements takes a mutable record because Read fills one through it. The cast changes
        // nothing, as the lambda sees each member as const.
        Elements(const_cast<T&>(value),
                 [&node](const char* name, const auto& member) { Write(node.append_child(name), member); });
    }
}

} // namespace

std::string AssetBundleData::Extension() const {
    // A file stored as ".abdat" with `needCompress` set is delivered as ".zip".
    return needCompress ? AssetBundleDatas::cBundleZipExtension : extension;
}

Ref<AssetBundleDatas> AssetBundleDatas::FromXml(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed || !document.child(RootName))
        Throw(ErrorKind::Format, Format("no version index: {0}", parsed ? "wrong root element" : parsed.description()));
    Ref<AssetBundleDatas> index;
    // `index` is still null here: Read creates the object behind a Ref before filling it.
    Read(document.child(RootName), index);
    return index;
}

std::string AssetBundleDatas::ToXml() const {
    pugi::xml_document document;
    // Without a declaration in the document, pugixml would write its own, which names no encoding
    // for UTF-8.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(RootName);
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    Write(root, *this);

    std::ostringstream text;
    document.save(text, "  ", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return std::move(text).str();
}

int AssetBundleDatas::GetVertionIndex(std::string_view version) const {
    // Compares the whole text, so "1.0" does not find "1.0.0".
    return allVersions.FindIndex([&](const AssetBundleVersion& known) { return known.version == version; });
}

} // namespace game
