#include "ui/SettingPanel.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/UiTweens.h"
#include "framework/tools/SaveExtend.h"

namespace Quillory::UI {

void SettingPanel::Wake() {
    // Any stored value but 1 shows as off.
    vibrator = QUARN::Util::Tools::SaveExtend::Get<int>(vibratorName, 1) == 1;
    // A toggle that has no way to report its state starts as on.
    for (Toggle& t : toggles) t.on = t.isOn ? t.isOn() : true;

    // The open places are the authored ones; the images are those showing now (the markers included).
    slots.clear();
    slots.emplace_back().button = vibratorBtn;
    for (const Toggle& t : toggles) slots.emplace_back().button = t.button;
    for (Slot& slot : slots) {
        if (engine::Button* b = slot.button.Get()) {
            slot.tarPos = b->transform().LocalPosition();
            CollectImages(b->gameObject(), slot.images);
        }
    }
    // The markers are set only after the images were collected. CollectImages passes over inactive
    // objects, so a marker hidden earlier would be left out of the fades and would not fade with
    // its button.
    if (engine::Button* b = vibratorBtn.Get()) ActiveChild(*b, !vibrator);
    for (const Toggle& t : toggles)
        if (engine::Button* b = t.button.Get()) ActiveChild(*b, !t.on);
    // Comes after the places were read, since it moves the buttons to local zero.
    for (Slot& slot : slots) InitBtn(slot);

    const engine::Handle<SettingPanel> self(this);
    if (engine::Button* gear = settingBtn.Get())
        gear->onClick.AddListener([self] {
            if (!self) return;
            if (self->setting)
                self->Close();
            else
                self->Open();
        });
    if (engine::Button* b = vibratorBtn.Get()) {
        b->onClick.AddListener([self] {
            if (!self) return;
            // The marker means off, so its new visibility equals the old state: going from on to
            // off shows it.
            const bool old = self->vibrator;
            self->vibrator = !old;
            if (engine::Button* button = self->vibratorBtn.Get()) ActiveChild(*button, old);
        });
        // The haptics layer's own switch, which stores "VibratorEnable": marker, key and switch stay in step.
        b->onClick.AddListener([] { engine::Haptics::Get().ToggleVibration(); });
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // Captures the index and not a reference, because the vector's elements may move; the
        // bounds check covers a list that has become shorter.
        if (engine::Button* b = toggles[i].button.Get())
            b->onClick.AddListener([self, i] {
                if (!self || i >= self->toggles.size()) return;
                Toggle& t = self->toggles[i];
                const bool old = t.on;
                t.on = !old;
                if (engine::Button* button = t.button.Get()) ActiveChild(*button, old);
                if (t.toggle) t.toggle();
            });
    }
    // The id doubles as a guard, so a second Wake does not register the key again. The handler
    // returns true only when it has closed the panel.
    if (!backKeyId)
        backKeyId = engine::BackKey::Get().Add([self] {
            if (!self || !self->setting) return false;
            self->Close();
            return true;
        });
}

void SettingPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(settingBtn);
    v.Visit(vibratorBtn);
    for (Toggle& t : toggles) v.Visit(t.button);
}

// Returns the first toggle of that name, or null when there is none. The pointer holds only as
// long as the toggles vector is not changed.
const SettingPanel::Toggle* SettingPanel::FindToggle(const std::string& name) const {
    for (const Toggle& t : toggles)
        if (t.name == name) return &t;
    return nullptr;
}

void SettingPanel::ActiveChild(engine::Button& button, bool active) {
    // The marker is the button's first child; a button without one is an authoring fault, reported once.
    const auto& children = button.transform().Children();
    if (children.empty()) {
        engine::Context::Current().log.Error("SettingPanel: the button '" + button.gameObject().name +
                                             "' has no off-marker (no child)");
        return;
    }
    children.front()->gameObject().SetActive(active);
}

void SettingPanel::OnUpdate(float) {
    const engine::Context& context = engine::Context::Current();
    // One pointer: the mouse and the first finger arrive as the same press.
    if (!context.input.pointerPressed || !setting) return;
    // Selected is what this press met. The menu's own buttons act themselves (the gear closes it); any
    // other press closes it, on the user interface or on the desk, for a finger as for the mouse.
    const engine::Object* met = engine::EventSystem::Get().Selected();
    if (met && met == settingBtn.Get()) return;
    for (const Slot& slot : slots)
        if (met && met == slot.button.Get()) return;
    Close();
}

void SettingPanel::OnDestroy() {
    // At shutdown the context may be gone already, and then there is no removal. The id is cleared
    // either way, so a later Wake can register anew.
    if (backKeyId && engine::Context::HasCurrent()) engine::BackKey::Get().Remove(backKeyId);
    backKeyId = 0;
}

void SettingPanel::Open() {
    // Flips at the start of the motion and not at its end, so a press on the gear halfway through
    // turns the buttons round.
    setting = true;
    for (Slot& slot : slots) ShowBtn(slot);
}

void SettingPanel::Close() {
    setting = false;
    for (Slot& slot : slots) HideBtn(slot);
}

void SettingPanel::CollectImages(engine::GameObject& object,
                                 std::vector<engine::Handle<engine::Image>>& out) {
    // An inactive object ends the search for its whole branch, so children under it are not
    // collected even if they are active themselves.
    if (!object.ActiveSelf()) return;
    if (auto* image = object.GetComponent<engine::Image>()) out.emplace_back(image);
    for (engine::Transform* child : object.transform().Children()) CollectImages(child->gameObject(), out);
}

void SettingPanel::StopMotion(Slot& slot) {
    // A close still running would otherwise hide the button at the end of its 0.2 s, after a re-open.
    slot.move.Kill();
    for (auto& fade : slot.fades) fade.Kill();
    // Without this the list would gain a handle per image at each opening and closing.
    slot.fades.clear();
}

// Sets at once the state that HideBtn reaches by tween: inactive, at local zero and transparent.
void SettingPanel::InitBtn(Slot& slot) {
    engine::Button* b = slot.button.Get();
    if (!b) return;
    StopMotion(slot);
    b->gameObject().SetActive(false);
    b->transform().SetLocalPosition(glm::vec3(0.0f));
    for (auto& handle : slot.images)
        if (engine::Image* image = handle.Get()) image->color.a = 0.0f;
}

void SettingPanel::ShowBtn(Slot& slot) {
    engine::Button* b = slot.button.Get();
    if (!b) return;
    StopMotion(slot);
    b->gameObject().SetActive(true);
    // Starts from wherever the button is now, so reopening during a close carries on from there
    // without a jump. It takes the full ShowSeconds however short the way is.
    slot.move = engine::tween::LocalMoveTo(b->transform(), slot.tarPos, ShowSeconds);
    // The images end fully opaque, whatever alpha they were authored with.
    for (auto& handle : slot.images)
        if (engine::Image* image = handle.Get())
            slot.fades.push_back(engine::tween::FadeTo(*image, 1.0f, ShowSeconds));
}

void SettingPanel::HideBtn(Slot& slot) {
    engine::Button* b = slot.button.Get();
    if (!b) return;
    StopMotion(slot);
    for (auto& handle : slot.images)
        if (engine::Image* image = handle.Get())
            slot.fades.push_back(engine::tween::FadeTo(*image, 0.0f, ShowSeconds));
    const engine::Handle<engine::Button> button(b);
    // The button is switched off only when the move ends. The fades last equally long, so it does
    // not vanish while still visible.
    slot.move = engine::tween::LocalMoveTo(b->transform(), glm::vec3(0.0f), ShowSeconds).OnComplete([button] {
        if (engine::Button* done = button.Get()) done->gameObject().SetActive(false);
    });
}

}  // namespace Quillory::UI
