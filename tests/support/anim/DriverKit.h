#pragma once
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

// The smallest scene the drivers and coins need: a context, stepped at a fixed 60 fps.
struct DriverKit {
    static constexpr float Frame = 1.0f / 60.0f;
    engine::Context ctx;

    engine::GameObject& Object(const char* name = "Thing", engine::Transform* parent = nullptr) {
        return ctx.scene.CreateObject(name, parent);
    }
    engine::GameObject& UiObject(const char* name, engine::Transform* parent) {
        engine::GameObject& go = ctx.scene.CreateObject(name, parent);
        go.AddComponent<engine::RectTransform>();
        return go;
    }
    void Frames(int n) { ctx.RunFrames(n, Frame); }
};
