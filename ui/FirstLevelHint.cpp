#include "ui/FirstLevelHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/LightManager.h"
#include "play/Pen.h"
#include "play/drag/PenDragger.h"

namespace Quillory::UI {
namespace {

using QUARN::Util::Tools::SaveExtend;

constexpr float Appear = 0.35f, Press = 0.6f, Arrive = 1.9f, Release = 2.2f, Gone = 2.6f;
constexpr float PressedScale = 0.88f;

float Ramp(float t, float from, float to) {
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}
float Smooth(float x) {
    return x * x * (3 - 2 * x);
}

}  // namespace

FirstLevelHint::Pose FirstLevelHint::PoseAt(float t) {
    Pose p;
    if (t < Appear) {  // fades in over the pen, settling from a little larger
        p.alpha = Ramp(t, 0, Appear);
        p.scale = 1.15f - 0.15f * p.alpha;
    } else if (t < Press) {  // presses the pen
        p.alpha = 1;
        p.scale = 1 - (1 - PressedScale) * Ramp(t, Appear, Press);
        p.ring = Ramp(t, Appear, Press);
    } else if (t < Arrive) {  // carries it to the path
        p.alpha = 1;
        p.scale = PressedScale;
        p.along = Smooth(Ramp(t, Press, Arrive));
        p.ring = 1 - Ramp(t, Press, Press + 0.2f);
    } else if (t < Release) {  // lets go there
        p.alpha = 1;
        p.along = 1;
        p.scale = PressedScale + (1 - PressedScale) * Ramp(t, Arrive, Release);
        p.ring = Ramp(t, Arrive, Release);
        p.ringAtPath = true;
    } else if (t < Gone) {  // and fades
        p.along = 1;
        p.alpha = 1 - Ramp(t, Release, Gone);
        p.ring = p.alpha;
        p.ringAtPath = true;
    }
    return p;
}

void FirstLevelHint::OnCreate() {
    QUARN::Message::Listen<GameMessage::EnterLevel>(*this, &FirstLevelHint::OnEnterLevel);
    QUARN::Message::Listen<GameMessage::FinishDraw>(*this, &FirstLevelHint::OnFinishDraw);
}

void FirstLevelHint::OnEnterLevel(const Base::LevelData&) {
    armed = Manager::LevelManager::Instance().Level() == 1 && !SaveExtend::Exist(SeenKey);
    dismissed = false;
    sinceStart = idle = loop = 0;
    lastStates.clear();
    Hide();
}

void FirstLevelHint::OnFinishDraw(float) {
    if (!armed) return;
    // The player has drawn the first level: the lesson is learnt.
    SaveExtend::Save<int>(1, SeenKey);
    armed = false;
    Hide();
}

bool FirstLevelHint::Showing() const {
    return hand && hand->gameObject().ActiveSelf();
}

void FirstLevelHint::Light(int path) {
    auto& lights = Manager::LightManager::Instance();
    if (path >= 0) {
        lights.SetLightPath(path);
        lit = true;
    } else if (lit) {
        // Only its own light: a carried pen lights paths of its own.
        if (lights.PathIndex() >= 0) lights.RemoveLightPath();
        lit = false;
    }
}

void FirstLevelHint::Hide() {
    Light(-1);
    loop = 0;
    engine::Context::Current().time.pictureRate = 0;
    if (hand) hand->gameObject().SetActive(false);
    if (tap) tap->gameObject().SetActive(false);
}

void FirstLevelHint::OnUpdate(float dt) {
    if (!armed) return;
    const auto& pens = Manager::GameManager::Instance().CurPens();
    lastStates.resize(pens.size(), PenState::Perpare);
    bool held = false;
    int waiting = -1;
    for (std::size_t k = 0; k < pens.size(); ++k) {
        const Mono::Pen* pen = pens[k].Get();
        if (!pen) continue;
        const PenState state = pen->penState;
        held = held || state == PenState::Moving;
        // A lift that ends anywhere but in the rack has put the pen on a path.
        if (lastStates[k] == PenState::Moving && state != PenState::Moving && state != PenState::Perpare)
            idle = 0;
        if (waiting < 0 && state == PenState::Perpare) waiting = static_cast<int>(k);
        lastStates[k] = state;
    }
    if (held) {
        dismissed = true;
        idle = 0;
        Hide();
        return;
    }
    sinceStart += dt;
    idle += dt;
    if (sinceStart < firstDelay || (dismissed && idle < returnAfter) || waiting < 0) {
        Hide();
        return;
    }
    dismissed = false;
    // Nothing else moves while the desk waits for the player: the loop need not be shown every frame.
    engine::Context::Current().time.pictureRate = pictureRate;
    ShowDrag(waiting);
    loop = std::fmod(loop + dt, loopSeconds);
}

void FirstLevelHint::ShowDrag(int k) {
    const auto& game = Manager::GameManager::Instance();
    const Mono::Pen* pen = game.CurPens()[static_cast<std::size_t>(k)].Get();
    const auto& paths = game.CurLevelData().LevelPaths;
    const engine::Camera* camera = engine::Camera::Main();
    auto* area = GetComponent<engine::RectTransform>();
    if (!pen || !paths || static_cast<std::size_t>(k) >= paths->size() || !camera || !area || !hand) return;
    const auto& strokes = (*paths)[static_cast<std::size_t>(k)].pathPositions;
    if (strokes.empty() || strokes.front().empty()) return;
    const engine::Screen& screen = engine::Context::Current().screen;
    const glm::vec2 size = area->Size();
    const auto toCanvas = [&](const glm::vec3& screenPoint) {
        return QUARN::Util::Tools::Extend::ScreenToAnchorPos(screenPoint, size);
    };
    // The press lands on the pen; the release where the finger must be for the carried pen, which rides a
    // tenth of the screen above the finger on its drag plane, to stand over the path's start.
    const auto* box = pen->GetComponent<engine::BoxCollider>();
    const glm::vec3 grip = box ? pen->transform().TransformPoint(box->center) : pen->transform().Position();
    const glm::vec2 from = toCanvas(camera->WorldToScreenPoint(grip, screen));
    const glm::vec3 start = strokes.front().front();
    const auto* dragger = pen->GetComponent<Mono::PenDragger>();
    const float plane = dragger ? dragger->height : start.y;
    glm::vec3 release = camera->WorldToScreenPoint({start.x, plane, start.z}, screen);
    release.y -= static_cast<float>(screen.height / 10);
    const glm::vec2 to = toCanvas(release);

    const Pose pose = PoseAt(loop);
    // The path lights up as the hand brings the pen over it, as it does under a carried pen.
    Light(pose.alpha > 0 && pose.along >= 0.5f ? k : -1);
    hand->gameObject().SetActive(pose.alpha > 0);
    hand->SetAnchoredPosition(from + (to - from) * pose.along);
    hand->transform().SetLocalScale(glm::vec3(pose.scale, pose.scale, 1));
    if (auto* image = hand->GetComponent<engine::Image>()) image->color.a = pose.alpha;
    if (!tap) return;
    tap->gameObject().SetActive(pose.ring > 0);
    tap->SetAnchoredPosition(pose.ringAtPath ? to : from);
    tap->transform().SetLocalScale(glm::vec3(0.6f + 0.4f * pose.ring, 0.6f + 0.4f * pose.ring, 1));
    if (auto* image = tap->GetComponent<engine::Image>()) image->color.a = pose.ring;
}

void FirstLevelHint::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(hand);
    v.Visit(tap);
}

}  // namespace Quillory::UI
