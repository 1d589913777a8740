#include "framework/message/Connection.h"

#include <utility>

namespace QUARN::Message {

Connection::Connection(int type_, MessageManager::MsgDeletege listener_, std::shared_ptr<bool> live_)
    : live(std::move(live_)), bus(&MessageManager::Instance()), type(type_), listener(std::move(listener_)) {
    busLife = bus->Life();
    bus->RegisterListener(type, listener);
}

Connection::Connection(Connection&& other) noexcept
    : live(std::move(other.live)),
      busLife(std::move(other.busLife)),
      bus(other.bus),
      type(other.type),
      listener(std::move(other.listener)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    Disconnect();
    live = std::move(other.live);
    busLife = std::move(other.busLife);
    bus = other.bus;
    type = other.type;
    listener = std::move(other.listener);
    return *this;
}

Connection::~Connection() {
    Disconnect();
}

void Connection::Disconnect() {
    if (!live) return;
    *live = false;  // a delivery that has already taken the listener passes it over
    live.reset();
    MessageManager::MsgDeletege mine;
    std::swap(mine, listener);
    if (busLife.expired()) return;
    // The bus's Clear may have taken the entry already; removing from a missing entry would throw.
    if (bus->Map().contains(type)) bus->RemoveListener(type, mine);
}

}  // namespace QUARN::Message
