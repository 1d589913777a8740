#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/ScrollDrag.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// The level map: a button on the desk opens a scrolling sheet of cards, one per entry of the level order,
// each with its number and its best stars. The player's own level is marked; levels not reached yet are
// greyed and locked; any other card plays that level again (its sale pays as usual, its stars may rise),
// after which the game goes back to the player's own level. The button shows only while the desk is idle.
class LevelMapPanel final : public engine::ComponentOf<LevelMapPanel, UIPanel> {
public:
    struct Card {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> face;
        engine::Handle<engine::Text> number;
        std::vector<engine::Handle<engine::Image>> stars;  // three
        engine::Handle<engine::GameObject> lock;
        engine::Handle<engine::GameObject> marker;  // "YOU ARE HERE"
    };
    enum class CardState { Done, Current, Playing, Locked };

    engine::Handle<engine::Button> openBtn;    // authored, on the desk
    engine::Handle<engine::GameObject> sheet;  // authored: the map itself, shown while open
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<ScrollDrag> scroll;
    std::vector<Card> cards;  // entry k of the order is card k
    // Lays the cards, once, when the map first opens: start-up does not wait for a sheet it may never
    // show. Set by the assembly.
    std::function<void(LevelMapPanel&)> layCards;
    float cardStep = 0;  // authored: the distance between rows of cards
    int columns = 3;     // authored
    // Faces of the cards by state, and the star sprites, authored.
    engine::Color doneFace, currentFace, lockedFace;
    engine::SpritePtr starFull, starEmpty;
    // Plays the level number given behind the cover; set by the assembly.
    std::function<void(int)> playLevel;

    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    [[nodiscard]] bool IsOpen() const { return sheet && sheet->ActiveSelf(); }
    void Open();
    void Close();
    // The card of order entry `index` as the map shows it now.
    [[nodiscard]] static CardState StateOf(int index, int count);

protected:
    // Every frame: the open button shows only while the desk is idle.
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Refresh();
    void Choose(int index);
    void BindCards();

    std::size_t boundCards = 0;  // cards whose presses are bound
    int backKeyId = 0;
};

}  // namespace Quillory::UI
