#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// The settings menu: the gear opens and closes it; inside, the vibration button, whose first child is the
// off-marker, and any further switches (sound, ...). Opening slides each button out from its parent's
// origin to its authored place and fades it in, in 0.2 s; closing does the reverse and then hides it. A
// press anywhere but on the menu's own buttons closes an open menu; Esc (the back key) too.
class SettingPanel final : public engine::ComponentOf<SettingPanel, UIPanel> {
public:
    static constexpr const char* vibratorName = "VibratorEnable";
    static constexpr float ShowSeconds = 0.2f;

    // A switch of the menu beside vibration, laid out like it: its first child is the off-marker. The panel
    // reads `isOn` when it wakes and calls `toggle` (the switch's own, which stores it) on each press.
    struct Toggle {
        std::string name;
        engine::Handle<engine::Button> button;
        std::function<bool()> isOn;
        std::function<void()> toggle;
        bool on = true;  // as the marker shows it
    };

    engine::Handle<engine::Button> settingBtn;   // authored
    engine::Handle<engine::Button> vibratorBtn;  // authored
    bool vibrator = true;                        // vibration on, as the marker shows it
    std::vector<Toggle> toggles;                 // authored, before the panel wakes

    // Reads the switches, puts the menu away closed and binds the buttons.
    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    [[nodiscard]] bool IsOpen() const { return setting; }
    // A switch of `toggles` by name, or null.
    [[nodiscard]] const Toggle* FindToggle(const std::string& name) const;

    static void ActiveChild(engine::Button& button, bool active);

protected:
    // Every frame: closes the open menu on a press outside it.
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    // One button of the menu as the menu moves it: where it opens to, what fades, and its running tweens.
    struct Slot {
        engine::Handle<engine::Button> button;
        glm::vec3 tarPos{0.0f};
        std::vector<engine::Handle<engine::Image>> images;
        engine::tween::TweenHandle move;
        std::vector<engine::tween::TweenHandle> fades;
    };

    void InitBtn(Slot& slot);
    void ShowBtn(Slot& slot);
    void HideBtn(Slot& slot);
    void Open();
    void Close();
    static void CollectImages(engine::GameObject& object, std::vector<engine::Handle<engine::Image>>& out);
    static void StopMotion(Slot& slot);

    bool setting = false;
    std::vector<Slot> slots;  // the vibration button first, then the toggles in order
    int backKeyId = 0;
};

}  // namespace Quillory::UI
