#pragma once
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/tools/Extend.h"
#include "framework/tools/TypeName.h"

namespace QUARN::Manager {

// Base of a scene component with one live instance (the managers). The first instance wins and survives
// scene loads; a later one destroys its own scene object. Reading Instance() when there is none makes a
// scene object "[ClassName]" carrying a T.
// Subclasses that override OnCreate or OnDestroy call the base first. `Base` is the component base, for a
// manager that is also the interface a lower layer knows it by.
template <class T, class Base = engine::Component>
class MonoSingleton : public engine::ComponentOf<T, Base> {
public:
    [[nodiscard]] static T& Instance() {
        if (T* live = instance.Get()) return *live;
        engine::GameObject& go = engine::Context::Current().scene.CreateObject(
            "[" + Util::Tools::SimpleClassName(typeid(T)) + "]");
        T& added = go.AddComponent<T>();  // its creation hook runs here and registers it
        instance = &added;
        return added;
    }

protected:
    void OnCreate() override {
        if (instance) {
            Util::Tools::Extend::Destory(this->gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        Util::Tools::Extend::DontDestory(this->gameObject());
    }

    void OnDestroy() override {
        if (instance == static_cast<T*>(this)) instance.Reset();
    }

private:
    // A handle reads empty once its component is destroyed, and the registry's generations keep a handle
    // from an earlier context from ever reaching a newer object, so one class-wide handle is enough.
    static inline engine::Handle<T> instance;
};

}  // namespace QUARN::Manager
