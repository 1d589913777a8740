#pragma once
#include "engine/core/Component.h"

// Starts the analytics client when the scene starts and tags a new install once, remembering in the
// preference store that it did.
class GAInitializer final : public engine::ComponentOf<GAInitializer> {
public:
    static constexpr const char* FirstInitGAPrefKey = "FirstInitGAPrefKey";

protected:
    void OnStart() override;
};
