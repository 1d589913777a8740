#pragma once

namespace QUARN::Manager::Interface {

// Optional callbacks of a pooled component, run by the object pool's typed take and give-back.
class IObjectPoolAction {
public:
    virtual ~IObjectPoolAction() = default;
    // Handed out (new or reused), after it has been placed.
    virtual void Wake() = 0;
    // Given back, while still active, before it is parked.
    virtual void Recycle() = 0;

protected:
    IObjectPoolAction() = default;
    IObjectPoolAction(const IObjectPoolAction&) = default;
    IObjectPoolAction& operator=(const IObjectPoolAction&) = default;
};

}  // namespace QUARN::Manager::Interface
