/*
 * Loads a page, fills it with data and hands it to the caller, whose view can then track and close
 * it. `Open` waits for the data if the kind has a `createFunc`, then `CreatePage` does the rest
 * without waiting.
 */
#include "ui/windows/ComplexView.h"

#include "framework/log/MyLog.h"
#include "ui/loading/ConnectingUIMgr.h"

namespace game {

namespace {

void CreatePage(const std::string& resPath, ResourceSet& resources, const Ref<Node>& root,
                const Ref<ComplexChildData>& data, const OnComplexChildOpenEnd& onChildOpenEnd) {
    const Ref<Node> made = resources.AddGameInstanceAsSubObject(resPath, root);
    if (!made)
        return MyLog::LogError("ComplexComponent OpenChildWithData item not exist " + resPath);
    const auto page = made->Get<ComplexChildWidget>();
    if (!page)
        return MyLog::LogError("ComplexComponent OpenChild " + resPath + " donnot have ComplexChildWidget");
    // Comes before the callback, which can thus rely on a page that has its data.
    page->CreateImpl(data);
    Invoke(onChildOpenEnd, page);
}

} // namespace

void ComplexChildWidget::Close() {
    StartDestory();
    // Hidden and renamed first, so a node that outlives this call is neither seen nor found by its
    // old name.
    node()->SetActive(false);
    node()->SetName(node()->name() + "_remove");
    Destroy();
}

// Takes its arguments by value because they must survive the wait for the data.
Task<> ComplexChild::Open(Ref<ComplexChild> kind, std::string key, Ref<ResourceSet> resources, Ref<Node> root,
                          Ref<ComplexChildData> widData, OnComplexChildOpenEnd onChildOpenEnd) {
    const Ref<ConnectingHandel> waiting = ConnectingUIMgr::singleton()->Open();
    try {
        if (kind && kind->createFunc) {
            widData = co_await kind->createFunc();
            waiting->Dispose();
        }
        if (!kind)
            MyLog::LogError("ComplexComponent-OpenChild key not exist {0}", key);
        else if (!resources->hasDestroy()) // the view may have closed while the data was on its way
            CreatePage(kind->resPath, *resources, root, widData, onChildOpenEnd);
    } catch (const std::exception& error) {
        MyLog::LogError("{0}.OpenChild key:{1} error:{2}", "ComplexComponent", key, error);
    }
    // Reached after an exception too. When `createFunc` has run, this is the second call on the
    // same handle.
    waiting->Dispose();
}

void ComplexChild::WarnOfReplacement(const std::string& key) {
    MyLog::LogWarning("{0} is exist, child will be replaced", key);
}

void ComplexView::Describe(Class<ComplexView>& c) {
    c.Base<View>();
    c.Field<&ComplexView::childRoot>();
}

void ComplexView::CloseChild(const Ref<ComplexChildWidget>& child) {
    // Removing first means that a second call for the same page finds nothing to close.
    if (childs1.Remove(child))
        child->Close();
}

} // namespace game
