#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "framework/message/MessageManager.h"

namespace QUARN::Message {

// One listener on the bus for as long as this value lives, like a scoped connection: it is removed when
// the value goes or Disconnect is called, and from then on it is not called, not even by a delivery that
// is under way. Moving hands the listener on; a default value listens to nothing. A component keeps one
// (Listen(component, ...)) until its destruction applies.
class Connection final : public engine::Owned {
public:
    Connection() = default;
    // Appends `listener` to the listeners of `type` on the current bus; `live` is the flag it reads.
    Connection(int type, MessageManager::MsgDeletege listener, std::shared_ptr<bool> live);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() override;

    void Disconnect();
    [[nodiscard]] bool Connected() const { return live && *live && !busLife.expired(); }

private:
    std::shared_ptr<bool> live;
    std::weak_ptr<const void> busLife;
    MessageManager* bus = nullptr;
    int type = 0;
    MessageManager::MsgDeletege listener;
};

}  // namespace QUARN::Message
