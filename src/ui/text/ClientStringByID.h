#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Gives the label on its node a client text, so that the fixed texts of a template follow the language. Without a text
/// for the id the label keeps its own.
class ClientStringByID final : public Component {
public:
    static void Describe(Class<ClientStringByID>& c);

    int M_StringID() const { return mStringID; }
    void SetID(int v);
    /// A plain text in place of the id.
    void SetString(const std::string& v);

private:
    void OnCreate() override { Refresh(); }
    void Refresh();

    int mStringID = 0;
};

} // namespace game
