#pragma once
#include "engine/input/PointerEventData.h"

namespace engine {

// Interfaces a component implements beside engine::Component to receive pointer events on its object's
// colliders (see PointerEvents). Only enabled components on active objects receive them.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace engine
