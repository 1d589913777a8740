#pragma once
#include "framework/message/GameMessage.h"

namespace Quillory::Base {
struct LevelData;
}

namespace QUARN::Message {

// The payload each message carries, one line per message: Send and Listen take exactly this type (void:
// none). A message without its line here cannot be sent or heard through them.
template <GameMessage M>
struct MessagePayload;

template <class T>
struct PayloadIs {
    using Type = T;
};

// clang-format off
template <> struct MessagePayload<GameMessage::DrawTogetherMode> : PayloadIs<bool> {};
template <> struct MessagePayload<GameMessage::EnterLevel>       : PayloadIs<Quillory::Base::LevelData> {};
template <> struct MessagePayload<GameMessage::FinishDraw>       : PayloadIs<float> {};
template <> struct MessagePayload<GameMessage::PasteUIBtn>       : PayloadIs<bool> {};
template <> struct MessagePayload<GameMessage::SellUIBtn>        : PayloadIs<void> {};
template <> struct MessagePayload<GameMessage::Transition>       : PayloadIs<int> {};
template <> struct MessagePayload<GameMessage::Auction>          : PayloadIs<void> {};
// clang-format on

template <GameMessage M>
using PayloadOf = typename MessagePayload<M>::Type;

}  // namespace QUARN::Message
