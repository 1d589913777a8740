/*
 * Walks through the script's steps, writing pointer and key events into Input. Feed calls Play on
 * the step at next, and Play either finishes it or leaves its progress in started, left and clock
 * for the following call. Targets are resolved anew on each frame, so a moving pen or a button
 * still appearing is seen where it stands now. A failed step stays current and stops all further
 * play.
 */
#include "app/harness/InputScriptPlayer.h"

#include <algorithm>
#include <utility>

#include "app/harness/PlayTargets.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "play/GameManager.h"
#include "play/Pen.h"

namespace quillory {

namespace {

// A glide's or a wait's end is reached within this much of game time (frame steps do not add up exactly).
constexpr float TimeSlack = 1e-4f;

}  // namespace

void PressChord(engine::Input& input, const KeyChord& chord) {
    input.KeyDown(chord.key, chord.ctrl, chord.alt);
    input.KeyUp(false, false);
}

InputScriptPlayer::InputScriptPlayer(engine::Context& context, InputScript script_)
    : ctx(context), script(std::move(script_)) {}

int InputScriptPlayer::Line() const {
    if (script.steps.empty()) return 0;
    return script.steps[std::min(next, script.steps.size() - 1)].line;
}

std::optional<glm::vec2> InputScriptPlayer::Resolve(const ScriptPoint& point) const {
    const glm::vec2 screen(static_cast<float>(ctx.screen.width), static_cast<float>(ctx.screen.height));
    if (point.kind == ScriptPoint::Kind::Canvas) {
        const glm::vec2 f = point.canvas / ScriptPoint::Reference;
        // The script counts y from the top and the view from the bottom. On a 720 x 1280 screen,
        // canvas point (540, 480) becomes the fractions (0.5, 0.25), then (360, 960) in view
        // pixels.
        return glm::vec2(f.x, 1.0f - f.y) * screen;
    }
    if (point.kind == ScriptPoint::Kind::Button) {
        // A button shows once it takes presses: one still growing in, or turned off, is waited for.
        for (engine::GameObject* go : ctx.scene.Objects())
            if (const auto* button = go->GetComponent<engine::Button>();
                button && go->name == point.name && button->IsActiveAndEnabled() && !button->interactable)
                return std::nullopt;
        return UiCentre(ctx, point.name);
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    if (point.kind == ScriptPoint::Kind::Pen) {
        const Quillory::Mono::Pen* pen = PenAt(point.index);
        if (!pen || !pen->gameObject().ActiveInHierarchy()) return std::nullopt;
        return glm::vec2(camera->WorldToScreenPoint(GripOf(*pen), ctx.screen));
    }
    const auto& paths = Quillory::Manager::GameManager::Instance().CurLevelData().LevelPaths;
    // A path past the end of the list counts as not showing yet. This check also has to come
    // before AimPointOf, which indexes the list without one.
    if (!paths || point.index >= static_cast<int>(paths->size())) return std::nullopt;
    const glm::vec3 aim = AimPointOf(point.index);
    // A carried pen flies a little above the finger: hold it where the pen heads over the path.
    const engine::GameObject* pressed = engine::PointerEvents::Get().PressedObject();
    if (const auto* pen = pressed ? pressed->GetComponent<Quillory::Mono::Pen>() : nullptr)
        return FingerFor(ctx, pen, aim);
    return glm::vec2(camera->WorldToScreenPoint(aim, ctx.screen));
}

void InputScriptPlayer::Feed(engine::Input& input, float seconds) {
    if (!error.empty()) return;
    // The release takes a frame of its own, so the game sees the pointer down for one frame first;
    // the next step starts on the call after.
    if (tapUp) {
        input.PointerUp(*tapUp);
        tapUp.reset();
        return;
    }
    // The elapsed time goes to the first step played in this call and later ones get 0, so no
    // stretch of time is counted twice.
    while (next < script.steps.size())
        if (!Play(input, script.steps[next], std::exchange(seconds, 0.0f))) return;
}

void InputScriptPlayer::Finish() {
    ++next;
    started = false;
    clock = 0;
}

// Leaves next where it is, so Line still names the failed step and Done stays false; a caller has
// to look at Error as well.
void InputScriptPlayer::Fail(const ScriptStep& step, const std::string& why) {
    error = script.file + ":" + std::to_string(step.line) + ": " + why;
    ctx.log.Error("input script " + error);
}

bool InputScriptPlayer::Play(engine::Input& input, const ScriptStep& step, float seconds) {
    using Op = ScriptStep::Op;
    if (step.op == Op::Wait) {
        // The first call starts the wait without taking time off. With frames of 0.1 s, a wait of
        // 0.5 ends on the sixth call.
        if (!started) {
            started = true;
            left = step.seconds;
        } else {
            left -= seconds;
        }
        if (left > TimeSlack) return false;
        Finish();
        // A finished wait leaves the frame free, so the step after it plays in the same call.
        return true;
    }
    if (step.op == Op::Key) {
        PressChord(input, step.key);
        Finish();
        return false;
    }
    // Stands in for an "up" written without a point.
    std::optional<glm::vec2> at = input.pointerPosition;
    if (step.at) {
        at = Resolve(*step.at);
        if (!at) {
            // Not there yet (a button growing in, a pen still coming): look again next frame.
            clock += seconds;
            if (clock > TargetPatience)
                Fail(step,
                     "its target did not show in " + std::to_string(static_cast<int>(TargetPatience)) + " s");
            return false;
        }
    }
    switch (step.op) {
        case Op::Down:
            input.PointerDown(*at);
            break;
        case Op::Tap:
            input.PointerDown(*at);
            tapUp = *at;
            break;
        case Op::Up:
            input.PointerUp(*at);
            break;
        case Op::Move:
            if (step.seconds > 0) {
                if (!started) {
                    started = true;
                    // The same clock timed the search for the target, so that time is cleared
                    // before the glide counts.
                    clock = 0;
                    glideFrom = input.pointerPosition;
                } else {
                    clock += seconds;
                }
                const float t = std::min(1.0f, clock / step.seconds);
                // The start is fixed but the end is this frame's position of the target, so a
                // glide follows a target that moves. For 0.5 s in frames of 0.1 s, t goes 0, 0.2,
                // 0.4 and so on up to 1.
                input.PointerMove(glm::mix(glideFrom, *at, t));
                if (clock + TimeSlack < step.seconds) return false;
            } else {
                input.PointerMove(*at);
            }
            break;
        default:
            break;
    }
    Finish();
    return false;
}

}  // namespace quillory
