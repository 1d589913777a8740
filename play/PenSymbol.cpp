/*
 * Shows a symbol for the pen's colour on a badge that faces the main camera. Each update compares
 * the switch's revision and the pen's colour with the last seen values, and swaps the picture only
 * when one differs. While a picture is shown, the badge is turned and placed anew every update,
 * since both pen and camera may move.
 */
#include "play/PenSymbol.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "play/ColorSymbolSwitch.h"
#include "play/Pen.h"

namespace Quillory::Mono {
namespace {
int MainTexId() {
    static const int id = engine::PropertyToID("_MainTex");
    return id;
}
}  // namespace

void PenSymbol::OnUpdate(float /*dt*/) {
    const Pen* pen = GetComponent<Pen>();
    engine::MeshRenderer* renderer = badge.Get();
    if (!pen || !renderer) return;
    if (revision != Manager::ColorSymbolSwitch::Revision() || color != pen->data.penColor) {
        revision = Manager::ColorSymbolSwitch::Revision();
        color = pen->data.penColor;
        // A switched-off symbol is requested as Transparent, which hides the badge.
        Refresh(Manager::ColorSymbolSwitch::Enabled() ? color : PenColor::Transparent);
    }
    if (shown == PenColor::Transparent) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The square faces its local +Y: turned a quarter about X, that is the camera's backward direction.
    const glm::quat facing = camera->transform().Rotation();
    engine::Transform& t = renderer->transform();
    // The quarter turn applies first, taking local +Y to -Z, and the camera's rotation then
    // carries that into the world; swapping the factors would turn about world X instead.
    t.SetRotation(facing * glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    t.SetPosition(transform().TransformPoint(anchor) - camera->transform().Forward() * lift);
}

// Expects a live badge, which OnUpdate has checked. A colour without a picture also ends as
// Transparent, so OnUpdate then skips the placement.
void PenSymbol::Refresh(PenColor wanted) {
    engine::MeshRenderer* renderer = badge.Get();
    engine::TexturePtr picture =
        symbols && wanted != PenColor::Transparent ? symbols->GetSymbol(wanted) : nullptr;
    shown = picture ? wanted : PenColor::Transparent;
    if (picture) renderer->OwnMaterial().SetTexture(MainTexId(), picture);
    renderer->gameObject().SetActive(picture != nullptr);
}

PenSymbol& AddPenSymbol(Pen& pen, ColorSymbolCollection& symbols, float size) {
    engine::GameObject& root = pen.gameObject();
    engine::GameObject& badge = root.scene().CreateObject("Symbol", &root.transform());
    badge.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Plane(size, size);
    auto& renderer = badge.AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("PenSymbol", engine::ShaderKind::UnlitTransparent);
    renderer.SetSharedMaterial(material);
    badge.SetActive(false);
    auto& symbol = root.AddComponent<PenSymbol>();
    symbol.symbols = &symbols;
    symbol.badge = &renderer;
    return symbol;
}

}  // namespace Quillory::Mono
