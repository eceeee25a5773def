#pragma once

#include "tests/framework/support/Trace.h"
#include "tests/ui/support/ScreenTest.h"

namespace game {

struct ProbeData : WindowData {
    static void Describe(Class<ProbeData>& c) {
        c.Base<WindowData>();
        c.Field<&ProbeData::number>();
    }
    // A 7 shows that Default ran, since a new object holds 0.
    void Default() override { number = 7; }
    void CollectMembers(WindowMembers& m) override {
        m.Add(number, 0);
        m.Add(layer, 2).Tab(1);
        m.Add(flag, 3);
    }

    int number = 0;
    Layer layer = Layer::Default;
    bool flag = false;
    /// What SlowWindow waits for.
    Task<> reply;
};

struct SlowWindow : Window {
    Task<> PrepareData() override { return As<ProbeData>(windowData)->reply; }
};

/// Writes what happens to it into the test's trace, as "A.top".
class Probe : public View {
public:
    // Shared by all probes, as views are made from a layout and not by the test. The fixture's
    // constructor sets it before a window can open.
    static inline Trace* trace = nullptr;

    void BecomeTopView() override { Note("top"), View::BecomeTopView(); }
    void LoseTopView() override { Note("lost"), View::LoseTopView(); }
    void Hide() override { Note("hide"); }
    bool RefreshView() override { return acceptsRefresh; }

    bool acceptsRefresh = true;

private:
    void DestroyImp() override { Note("destroy"), View::DestroyImp(); }
    void Note(const std::string& what) { trace->Add(node()->name() + "." + what); }
};

class WindowsTest : public ScreenTest {
protected:
    WindowsTest() {
        RegisterClasses<Probe>();
        Probe::trace = &trace;
    }
    // The body runs while trace still lives, so a probe that ends here can still write to it.
    ~WindowsTest() override { ui->ClearSingleton(); }

    /// A window whose view is a Probe.
    static UIConfig Probed(const std::string& name, std::string_view elements = {}) {
        return Define(name, Format("<Node><Canvas/><Probe/>{0}</Node>", elements));
    }
    Ref<View> Show(const UIConfig& config) {
        ui->RegUI(config);
        const Ref<View> view = ui->Open(config.name);
        Step();
        return view;
    }
    static Ref<ProbeData> DataOf(int number, Task<> reply = {}) {
        const auto data = New<ProbeData>();
        data->number = number;
        data->reply = reply;
        return data;
    }

    Trace trace;
};

} // namespace game
