#pragma once
#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/manager/Singleton.h"

namespace QUARN::Message {

// One message: its id (a GameMessage value) and its payload, which may be empty.
class Msg {
public:
    Msg(int type_, std::any data_) : type(type_), data(std::move(data_)) {}

    [[nodiscard]] int Type() const { return type; }
    [[nodiscard]] const std::any& Data() const { return data; }
    // The payload as the kind its id carries; throws std::bad_any_cast on another kind.
    template <class T>
    [[nodiscard]] const T& DataAs() const {
        return std::any_cast<const T&>(data);
    }

private:
    int type;
    std::any data;
};

// The message bus. Listeners run synchronously inside SendMsg, in the order they subscribed.
class MessageManager : public Manager::Singleton<MessageManager> {
public:
    // An ordered list of listeners, each with an identity so that it can be removed again:
    //  - made from a callable, a listener gets an identity of its own, shared by copies of the value, so
    //    keep the value to remove it later;
    //  - made with Bind(object, &Class::Method), the identity is the object and method, so any later
    //    Bind of the same pair names the same listener.
    class MsgDeletege {
    public:
        MsgDeletege() = default;
        MsgDeletege(std::nullptr_t) {}
        template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, MsgDeletege> && std::invocable<F&, const Msg&>)
            MsgDeletege(F&& listener) {
            std::function<void(const Msg&)> call(std::forward<F>(listener));
            if (call)
                entries.push_back(
                    {Identity{nullptr, NextToken(), {}}, std::make_shared<const Call>(std::move(call))});
        }

        // `Owner` may be a base of C, for a method that C inherits.
        template <class C, class Owner>
        requires std::derived_from<C, Owner>
        [[nodiscard]] static MsgDeletege Bind(C* target, void (Owner::*method)(const Msg&)) {
            MsgDeletege bound;
            if (!target || !method) return bound;
            Identity id{target, 0, {}};
            static_assert(sizeof(method) <= sizeof(id.method));
            std::memcpy(id.method.data(), &method, sizeof(method));
            bound.entries.push_back({id, std::make_shared<const Call>(
                                             [target, method](const Msg& msg) { (target->*method)(msg); })});
            return bound;
        }

        [[nodiscard]] bool Empty() const { return entries.empty(); }
        [[nodiscard]] std::size_t Count() const { return entries.size(); }
        explicit operator bool() const { return !Empty(); }

        // Appends every listener of `other`.
        MsgDeletege& operator+=(const MsgDeletege& other);
        // Removes the last occurrence of `other`'s whole list; unchanged when it does not occur.
        MsgDeletege& operator-=(const MsgDeletege& other);
        // Calls every listener in order; an exception from one ends the call.
        void operator()(const Msg& msg) const;

    private:
        struct Identity {
            const void* target;
            std::uint64_t token;
            std::array<unsigned char, 2 * sizeof(void*)> method;
            bool operator==(const Identity&) const = default;
        };
        // Shared, so a delivery can hold on to the listeners it started with without copying them.
        using Call = std::function<void(const Msg&)>;
        struct Entry {
            Identity id;
            std::shared_ptr<const Call> call;
        };
        static std::uint64_t NextToken();

        std::vector<Entry> entries;
        friend class MessageManager;
    };

    // Appends `handle` to the listeners of `type`; an empty handle is ignored.
    void RegisterListener(int type, MsgDeletege handle);
    // Removes the last occurrence of `handle`; an empty handle is ignored. Throws std::out_of_range when
    // `type` has no entry. An entry left without listeners stays.
    void RemoveListener(int type, MsgDeletege handle);
    void Clear();
    // A failing listener is logged and the listeners after it are skipped; the sender is not told.
    void SendMsg(int type, std::any data = {});

    [[nodiscard]] const std::map<int, MsgDeletege>& Map() const { return MsgMap; }
    // Expires with the bus: a connection that outlives it (at the end of its context) has nothing to remove.
    [[nodiscard]] std::weak_ptr<const void> Life() const { return life; }

private:
    friend class Manager::Singleton<MessageManager>;
    MessageManager() = default;

    void ReportFailure(int type, const std::string& message, const std::string& fullText);

    std::map<int, MsgDeletege> MsgMap;
    // The listener lists being delivered, one per nesting level of SendMsg, kept for reuse so that sending
    // allocates nothing once warm. A deque, so a nested send never moves an outer level's list.
    std::deque<std::vector<std::shared_ptr<const MsgDeletege::Call>>> delivering;
    std::size_t depth = 0;
    std::shared_ptr<const void> life = std::make_shared<char>();
};

}  // namespace QUARN::Message
