// The buyer figures of the sell scene: who makes the offer, who performs when the hammer falls.
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "ui/UIManager.h"

namespace Quillory::Manager {
namespace {
// Picks a random buyer figure and keeps its animator, which the celebration and its reset then
// move by this one shared offset. A flag makes the two take effect only in turn, celebration
// first.
constexpr glm::vec3 BuyStep{0.0f, -0.2f, -0.4f};
}

engine::Transform& UIManager::GetRandomBuyer() {
    if (people.empty()) throw std::runtime_error("UIManager: no buyer figures in people");
    const int index = engine::Context::Current().random.Range(0, static_cast<int>(people.size()));
    engine::Transform* figure = people[static_cast<std::size_t>(index)].Get();
    if (!figure) throw std::runtime_error("UIManager: buyer figure " + std::to_string(index) + " is gone");
    buyer = figure->gameObject().GetComponent<engine::Animator>();
    return *figure;
}

void UIManager::Buyerbuy() {
    engine::Animator* a = buyer.Get();
    // Without the flag, a repeated call would lower the figure again, from y 1.0 to 0.8 and then
    // 0.6.
    if (!a || buying) return;
    buying = true;
    a->SetBool("buy", true);
    a->transform().SetPosition(a->transform().Position() + BuyStep);
}

void UIManager::BuyerReset() {
    engine::Animator* a = buyer.Get();
    if (!a || !buying) return;
    buying = false;
    a->SetBool("buy", false);
    // Subtracts from the current position instead of restoring a saved one, so movement made in
    // between is kept.
    a->transform().SetPosition(a->transform().Position() - BuyStep);
}

}  // namespace Quillory::Manager
