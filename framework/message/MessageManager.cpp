/*
 * Carries messages from a sender to the listeners registered under an integer id. Each listener is
 * an identity paired with a shared callable: registering appends to the id's list, removal matches
 * identities, and sending copies the callable pointers into a per-depth list before running them.
 * That copy is what lets a listener change the registrations or send again during a delivery.
 */
#include "framework/message/MessageManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/tools/ExceptionText.h"
#include "framework/tools/Extend.h"

namespace QUARN::Message {

using MsgDeletege = MessageManager::MsgDeletege;

std::uint64_t MsgDeletege::NextToken() {
    // Counting starts at 1, so a callable's token differs from the 0 that Bind stores.
    static std::uint64_t last = 0;
    return ++last;
}

MsgDeletege& MsgDeletege::operator+=(const MsgDeletege& other) {
    entries.insert(entries.end(), other.entries.begin(), other.entries.end());
    return *this;
}

MsgDeletege& MsgDeletege::operator-=(const MsgDeletege& other) {
    const std::size_t n = other.entries.size();
    if (n == 0 || n > entries.size()) return *this;
    const auto sameId = [](const Entry& a, const Entry& b) { return a.id == b.id; };
    // Walks the start positions from the back so that the latest match goes. Removing A B from A B
    // A B has n = 2, so the first position tried is 2, and the leading A B remains.
    for (std::size_t start = entries.size() - n + 1; start-- > 0;) {
        const auto at = entries.begin() + static_cast<std::ptrdiff_t>(start);
        if (std::equal(at, at + static_cast<std::ptrdiff_t>(n), other.entries.begin(), sameId)) {
            entries.erase(at, at + static_cast<std::ptrdiff_t>(n));
            break;
        }
    }
    return *this;
}

void MsgDeletege::operator()(const Msg& msg) const {
    for (const Entry& entry : entries) (*entry.call)(msg);
}

void MessageManager::RegisterListener(int type, MsgDeletege handle) {
    if (handle.Empty()) return;
    MsgMap[type] += handle;
}

void MessageManager::RemoveListener(int type, MsgDeletege handle) {
    if (handle.Empty()) return;
    MsgMap.at(type) -= handle;
}

void MessageManager::Clear() {
    MsgMap.clear();
}

void MessageManager::SendMsg(int type, std::any data) {
    const auto found = MsgMap.find(type);
    if (found == MsgMap.end()) return;
    const Msg msg(type, std::move(data));
    if (found->second.Empty()) return;
    // A listener may subscribe, unsubscribe or clear while we deliver: deliver to the list as it was.
    if (depth == delivering.size()) delivering.emplace_back();
    auto& listeners = delivering[depth];
    for (const auto& entry : found->second.entries) listeners.push_back(entry.call);
    // Its destructor also runs when a listener throws, so the depth cannot stay raised. Clearing
    // the list releases the callables but keeps the storage for the next send at this depth.
    struct Level {
        std::size_t& depth;
        std::vector<std::shared_ptr<const MsgDeletege::Call>>& list;
        ~Level() {
            list.clear();
            --depth;
        }
    } level{++depth, listeners};
    try {
        for (const auto& call : listeners) (*call)(msg);
    } catch (const std::exception& error) {
        ReportFailure(type, error.what(), Util::Tools::ExceptionText(error));
    } catch (...) {
        ReportFailure(type, "unknown error", "unknown error");
    }
}

void MessageManager::ReportFailure(int type, const std::string& message, const std::string& fullText) {
    Util::Tools::Extend::Error("SendMessage: \n" + std::to_string(type) + ",\n " + message + ",\n " +
                               Util::Tools::NoStackTrace + ",\n " + fullText);
}

}  // namespace QUARN::Message
