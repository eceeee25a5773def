#include "resources/index/AssetIndex.h"

#include "base/File.h"
#include "base/Text.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

std::string WithoutExtension(const std::string& path) {
    const size_t dot = path.find_last_of("./");
    return dot != std::string::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

/// Writes the first lines of one kind of fault in a build, and then how many more there were: a crafted index can
/// hold millions of them, and each start builds the index again.
class CappedLines {
public:
    CappedLines(void (*write)(std::string_view), std::string_view rest) : write(write), rest(rest) {}
    ~CappedLines() {
        if (count > MaxIndexLinesOfAKind)
            write(Format(rest, count - MaxIndexLinesOfAKind));
    }

    /// Quotes the name only for a line that is written.
    void Add(std::string_view format, const std::string& name, int id) {
        if (++count <= MaxIndexLinesOfAKind)
            write(Format(format, LogQuote(name), id));
    }

private:
    void (*const write)(std::string_view);
    const std::string_view rest;
    int64_t count = 0;
};

/// Links each bundle to the bundles its record depends on, leaving out a link that would close a cycle, in one walk
/// over the links. Open bundles are shared by name, so the walk goes from name to name: a namesake closes a cycle too.
/// A link is left out when it leads back to a name whose walk is still under way, so the links kept never lead back.
void LinkDependencies(const Dict<int, Ref<AssetBundleItem>>& bundlesById) {
    CappedLines missing(MyLog::LogError, "not find depend error! {0} more were not logged");
    CappedLines cycles(MyLog::LogError, "depend cycle error! {0} more were not logged");

    struct Name {
        List<Ref<AssetBundleItem>> items; // in table order
        enum { Unseen, Walking, Done } state = Unseen;
    };
    Dict<std::string, int> nameIndex;
    List<Name> names;
    for (const auto& [id, item] : bundlesById) {
        int index = names.Count();
        if (!nameIndex.TryAdd(item->name(), index))
            index = nameIndex.Get(item->name());
        else
            names.Add({});
        names[index].items.Add(item);
    }

    // The walk's own stack, since a chain of bundles may be as long as the index.
    struct Step {
        int name;
        int item = 0;
        int depend = 0;
    };
    List<Step> stack;
    for (int root = 0; root < names.Count(); ++root) {
        if (names[root].state != Name::Unseen)
            continue;
        names[root].state = Name::Walking;
        stack.Add({root});
        while (!stack.IsEmpty()) {
            Step& step = stack[stack.Count() - 1];
            Name& name = names[step.name];
            if (step.item == name.items.Count()) {
                name.state = Name::Done;
                stack.RemoveLast();
                continue;
            }
            AssetBundleItem& item = *name.items[step.item];
            if (step.depend == item.data->depends.Count()) {
                ++step.item;
                step.depend = 0;
                continue;
            }
            const int dependId = item.data->depends[step.depend++];
            const Ref<AssetBundleItem> depend = bundlesById.Get(dependId);
            if (!depend) {
                missing.Add("not find {0} depend error! id:{1}", item.name(), dependId);
                continue;
            }
            const int target = nameIndex.Get(depend->name());
            if (names[target].state == Name::Walking) {
                cycles.Add("bundle {0} depend cycle error! id:{1}", item.name(), dependId);
                continue;
            }
            item.depends.Add(depend);
            if (names[target].state == Name::Unseen) {
                names[target].state = Name::Walking;
                stack.Add({target}); // `step` and `name` are not used past this
            }
        }
    }
}

} // namespace

ResourceItem::ResourceItem(Ref<AssetBundleItem> bundle, const std::string& fullName)
    : bundle(std::move(bundle)), assetName(WithoutExtension(fullName)), assetFullName(fullName) {}

void AssetIndex::Build(const AssetBundleDatas& fileListTable) {
    mAdapterList.Clear();
    Dict<int, Ref<AssetBundleItem>> bundlesById;
    CappedLines twice(MyLog::LogWarning, "asset add error! {0} more were not logged");
    for (const Ref<AssetBundleData>& record : fileListTable.bundles) {
        if (!record->download)
            continue;
        const auto bundle = New<AssetBundleItem>(record);
        bundlesById.Set(record->id, bundle);
        for (const std::string& name : record->Assets) {
            const auto item = New<ResourceItem>(bundle, ToLower(name));
            if (!mAdapterList.TryAdd(item->assetName, item))
                twice.Add("asset add error!name:{0}, id:{1}", name, record->id);
        }
    }
    LinkDependencies(bundlesById);
}

Ref<ResourceItem> AssetIndex::FindOrAdd(const std::string& key) {
    const Ref<ResourceItem> known = Find(key);
    return known ? known : mAdapterList.Add(key, New<ResourceItem>(key));
}

} // namespace game
