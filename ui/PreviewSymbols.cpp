/*
 * Picks one point per path of a level and keeps a badge there with the symbol for that path's pen
 * colour. EnterLevel leads to Show, which works out the spots and colours once, and Refresh turns
 * them into badges on the picture. OnUpdate polls the switch's revision and calls only Refresh, so
 * flipping the switch moves no spot. Spots, colours and badges share one index, the path's number
 * in the current level.
 */
#include "ui/PreviewSymbols.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/ColorSymbolSwitch.h"
#include "scene/SceneManager.h"

namespace Quillory::UI {
namespace {

constexpr float kSheetUnits = 6.0f;
constexpr float kDeepEnough = 0.5f;  // sheet units from any other path

// The sheet lies in its local x-z plane, so local z becomes the picture's y and the height above
// the sheet is dropped.
glm::vec2 OnSheet(const engine::Transform& sheet, const glm::vec3& world) {
    const glm::vec3 local = sheet.InverseTransformPoint(world);
    return {local.x, local.z};
}

}  // namespace

glm::vec2 DeepestPoint(const std::vector<Quillory::Base::Path>& paths, std::size_t k,
                       const engine::Transform& sheet) {
    std::vector<glm::vec2> others, own;
    for (std::size_t j = 0; j < paths.size(); ++j)
        for (const auto& stroke : paths[j].pathPositions)
            for (const glm::vec3& p : stroke) (j == k ? own : others).push_back(OnSheet(sheet, p));
    // A path without points still gets a spot, the sheet's origin, which keeps spots in step with
    // colors.
    if (own.empty()) return glm::vec2(0.0f);
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : own) centre += p;
    centre /= static_cast<float>(own.size());
    // Clear enough of the other paths to sit inside its own region; among such points the one nearest the
    // middle of the path, so a lone region gets its badge in its middle rather than at a far tip.
    constexpr float enough = kDeepEnough * kDeepEnough;
    glm::vec2 best = own.front();
    float bestClearance = -1.0f, bestCentre = 0.0f;
    for (const glm::vec2& p : own) {
        // Squared distances are capped at 0.25, so points 0.7 and 2 units clear tie exactly and
        // the distance to the centre decides; one 0.3 units clear scores 0.09 and loses to both.
        // With no other paths every point ties.
        float clearance = enough;
        for (const glm::vec2& q : others) {
            const glm::vec2 d = p - q;
            clearance = std::min(clearance, d.x * d.x + d.y * d.y);
            if (clearance < bestClearance) break;  // cannot beat the best any more
        }
        const glm::vec2 c = p - centre;
        const float toCentre = c.x * c.x + c.y * c.y;
        if (clearance > bestClearance || (clearance == bestClearance && toCentre < bestCentre)) {
            bestClearance = clearance;
            bestCentre = toCentre;
            best = p;
        }
    }
    return best;
}

void PreviewSymbols::OnCreate() {
    QUARN::Message::Listen<GameMessage::EnterLevel>(*this, &PreviewSymbols::OnEnterLevel);
}

void PreviewSymbols::OnEnterLevel(const Quillory::Base::LevelData& level) {
    const engine::Transform* sheet = Manager::SceneManager::Instance().paperTrans.Get();
    if (sheet) Show(level, *sheet);
}

void PreviewSymbols::Show(const Quillory::Base::LevelData& level, const engine::Transform& sheet) {
    spots.clear();
    colors.clear();
    if (level.LevelPaths) {
        const auto& paths = *level.LevelPaths;
        for (std::size_t k = 0; k < paths.size(); ++k) {
            colors.push_back(paths[k].penColor);
            spots.push_back(DeepestPoint(paths, k, sheet));
        }
    }
    Refresh();
}

void PreviewSymbols::OnUpdate(float /*dt*/) {
    if (revision != Manager::ColorSymbolSwitch::Revision()) Refresh();
}

void PreviewSymbols::Refresh() {
    // Recorded before anything else, so one change of the switch gives one refresh even when there
    // is no picture or symbol set.
    revision = Manager::ColorSymbolSwitch::Revision();
    engine::RectTransform* area = picture.Get();
    const bool on = area && symbols && Manager::ColorSymbolSwitch::Enabled();
    // Off counts as zero wanted badges: none are created, and the second loop hides those that
    // exist.
    const std::size_t wanted = on ? spots.size() : 0;
    for (std::size_t k = badges.size(); k < wanted; ++k) {
        engine::GameObject& go =
            gameObject().scene().CreateObject("Symbol" + std::to_string(k), &area->transform());
        go.layer = area->gameObject().layer;
        go.AddComponent<engine::RectTransform>();
        auto& image = go.AddComponent<engine::Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        badges.emplace_back(&image);
    }
    for (std::size_t k = 0; k < badges.size(); ++k) {
        engine::Image* image = badges[k].Get();
        if (!image) continue;
        engine::TexturePtr symbol = k < wanted ? symbols->GetSymbol(colors[k]) : nullptr;
        image->gameObject().SetActive(symbol != nullptr);
        if (!symbol) continue;
        if (!image->sprite || image->sprite->texture != symbol) image->sprite = engine::Sprite::Whole(symbol);
        auto* rect = image->GetComponent<engine::RectTransform>();
        rect->sizeDelta = glm::vec2(badgeSize);
        // A spot's share of the 6-unit sheet becomes the same share of the picture: an x of 1.5 on
        // a picture 400 wide gives 100.
        rect->SetAnchoredPosition(spots[k] / kSheetUnits * area->sizeDelta);
    }
}

int PreviewSymbols::ShownCount() const {
    int shown = 0;
    for (const auto& badge : badges)
        if (badge && badge->gameObject().ActiveSelf()) ++shown;
    return shown;
}

void PreviewSymbols::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(picture);
    for (auto& badge : badges) v.Visit(badge);
}

}  // namespace Quillory::UI
