#pragma once
#include <any>
#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "framework/message/Connection.h"
#include "framework/message/MessagePayload.h"

// Sending and hearing the game's messages with the payload type each one carries (MessagePayload.h):
//   Send<GameMessage::FinishDraw>(score);
//   Listen<GameMessage::FinishDraw>(*this, &FinishPanel::OnFinishDraw);  // ends with this component
// Another payload type, or a handler that takes another, does not compile. The int-keyed bus underneath
// keeps its order: listeners run in the order they subscribed.
namespace QUARN::Message {

namespace detail {
template <class Method>
struct ParametersOf {};
template <class C, class R, class... A>
struct ParametersOf<R (C::*)(A...)> {
    using Class = C;
    using Type = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct ParametersOf<R (C::*)(A...) const> : ParametersOf<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct ParametersOf<R (C::*)(A...) noexcept> : ParametersOf<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct ParametersOf<R (C::*)(A...) const noexcept> : ParametersOf<R (C::*)(A...)> {};

// A callable's parameters, when it has one call operator that is not a template.
template <class F, class = void>
struct CallParameters {};
template <class F>
struct CallParameters<F, std::void_t<decltype(&F::operator())>> : ParametersOf<decltype(&F::operator())> {};
template <class R, class... A>
struct CallParameters<R (*)(A...)> {
    using Type = std::tuple<std::remove_cvref_t<A>...>;
};

template <class P>
using Expected = std::conditional_t<std::is_void_v<P>, std::tuple<>, std::tuple<P>>;

template <class P, class Call>
MessageManager::MsgDeletege Deliver(const std::shared_ptr<bool>& live, Call call) {
    if constexpr (std::is_void_v<P>)
        return [live, call = std::move(call)](const Msg&) mutable {
            if (*live) call();
        };
    else
        return [live, call = std::move(call)](const Msg& msg) mutable {
            if (*live) call(msg.DataAs<P>());
        };
}

// Whether `Parameters` (a ParametersOf or CallParameters) names exactly the payload P.
template <class Parameters, class P, class = void>
inline constexpr bool takes = false;
template <class Parameters, class P>
inline constexpr bool takes<Parameters, P, std::void_t<typename Parameters::Type>> =
    std::is_same_v<typename Parameters::Type, Expected<P>>;
template <class Method, class C, class = void>
inline constexpr bool methodOf = false;
template <class Method, class C>
inline constexpr bool methodOf<Method, C, std::void_t<typename ParametersOf<Method>::Class>> =
    std::is_base_of_v<typename ParametersOf<Method>::Class, C>;

template <GameMessage M, class Call>
Connection Connect(Call call) {
    auto live = std::make_shared<bool>(true);
    return Connection(static_cast<int>(M), Deliver<PayloadOf<M>>(live, std::move(call)), live);
}

// What the running game keeps for as long as it runs.
struct ContextConnections {
    std::vector<Connection> list;
};
}  // namespace detail

// A handler that takes exactly the payload P (by value or const reference), or nothing when P is void.
template <class H, class P>
concept HandlerOf = detail::takes<detail::CallParameters<std::remove_cvref_t<H>>, P>;

// A method of C that takes exactly the payload P, or nothing when P is void.
template <class Method, class C, class P>
concept MethodOf = detail::takes<detail::ParametersOf<Method>, P> && detail::methodOf<Method, C>;

template <GameMessage M>
requires std::is_void_v<PayloadOf<M>>
void Send() {
    MessageManager::Instance().SendMsg(static_cast<int>(M));
}

template <GameMessage M, class P>
requires std::same_as<std::remove_cvref_t<P>, PayloadOf<M>>
void Send(P&& payload) {
    MessageManager::Instance().SendMsg(static_cast<int>(M), std::any(std::forward<P>(payload)));
}

// Heard until the returned connection goes.
template <GameMessage M, class Handler>
requires HandlerOf<Handler, PayloadOf<M>>
[[nodiscard]] Connection Listen(Handler&& handler) {
    return detail::Connect<M>(std::decay_t<Handler>(std::forward<Handler>(handler)));
}

// Heard until `owner` is destroyed.
template <GameMessage M, class Handler>
requires HandlerOf<Handler, PayloadOf<M>>
void Listen(engine::Component& owner, Handler&& handler) {
    owner.Own(std::make_unique<Connection>(Listen<M>(std::forward<Handler>(handler))));
}

// `owner`'s own method, heard until `owner` is destroyed.
template <GameMessage M, class C, class Method>
requires std::derived_from<C, engine::Component> && MethodOf<Method, C, PayloadOf<M>>
void Listen(C& owner, Method method) {
    C* const self = &owner;
    if constexpr (std::is_void_v<PayloadOf<M>>)
        owner.Own(std::make_unique<Connection>(detail::Connect<M>([self, method] { (self->*method)(); })));
    else
        owner.Own(std::make_unique<Connection>(
            detail::Connect<M>([self, method](const PayloadOf<M>& payload) { (self->*method)(payload); })));
}

// Heard for as long as the context runs: for listeners that belong to the whole game, not to one object.
template <GameMessage M, class Handler>
requires HandlerOf<Handler, PayloadOf<M>>
void Listen(engine::Context& owner, Handler&& handler) {
    owner.Service<detail::ContextConnections>().list.push_back(Listen<M>(std::forward<Handler>(handler)));
}

}  // namespace QUARN::Message
