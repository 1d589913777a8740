/*
 * Runs the sheet of level cards from opening to choice. Wake hides the sheet and binds the
 * buttons; Open lays the cards if that is still to be done, repaints them and scrolls to the level
 * in play. No card stores its state: StateOf works it out from LevelManager both when Refresh
 * paints and when Choose takes a press, so the two follow one rule. A chosen card closes the sheet
 * and passes its level number to `playLevel`, unless that level is already on the desk.
 */
#include "ui/LevelMapPanel.h"

#include <string>
#include <utility>

#include "engine/ui/BackKey.h"
#include "play/BestStars.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "ui/DeskIdle.h"
#include "ui/UIManager.h"

namespace Quillory::UI {

void LevelMapPanel::Wake() {
    const engine::Handle<LevelMapPanel> self(this);
    if (openBtn)
        openBtn->onClick.AddListener([self] {
            if (self) self->Open();
        });
    if (closeBtn)
        closeBtn->onClick.AddListener([self] {
            if (!self) return;
            Manager::UIManager::Instance().Trigger();
            self->Close();
        });
    BindCards();
    // Returns true only when it closed the sheet; with the sheet down it returns false and does
    // nothing. Unlike the close button, this way out gives no tick.
    backKeyId = engine::BackKey::Get().Add([self] {
        if (!self || !self->IsOpen()) return false;
        self->Close();
        return true;
    });
    if (sheet) sheet->SetActive(false);
}

// Carries on from `boundCards`, so it can run in Wake and again after the cards are laid without
// giving a card two listeners. With no cards at Wake and 30 laid later, the second call binds 0 to
// 29. Cards must only be added at the end, and need their button by then: a card without one is
// counted as passed.
void LevelMapPanel::BindCards() {
    const engine::Handle<LevelMapPanel> self(this);
    for (; boundCards < cards.size(); ++boundCards)
        if (engine::Button* b = cards[boundCards].button.Get())
            b->onClick.AddListener([self, i = boundCards] {
                if (self) self->Choose(static_cast<int>(i));
            });
}

void LevelMapPanel::OnDestroy() {
    // The id stays 0 until Wake has registered the back key, so a panel destroyed before that
    // removes nothing.
    if (backKeyId) engine::BackKey::Get().Remove(backKeyId);
}

// With 30 cards and the player at level 5, cards 0 to 3 are Done, card 4 is Current and the rest
// are Locked. At level 32 the index is (32 - 1) % 30 = 1, so card 1 is Current and no card is
// Locked.
LevelMapPanel::CardState LevelMapPanel::StateOf(int index, int count) {
    const auto& levels = Manager::LevelManager::Instance();
    const int current = levels.CurrentLevel();
    if (count <= 0 || current < 1) return CardState::Locked;
    // Past the last entry the order wraps: every level has been reached.
    const int currentIndex = (current - 1) % count;
    const int playingIndex = levels.Level() >= 1 ? (levels.Level() - 1) % count : currentIndex;
    // Tested first, so the card being replayed shows as Playing rather than as Done.
    if (index == playingIndex && levels.Replaying()) return CardState::Playing;
    if (index == currentIndex) return CardState::Current;
    if (current <= count && index + 1 > current) return CardState::Locked;
    return CardState::Done;
}

void LevelMapPanel::Refresh() {
    const int count = static_cast<int>(cards.size());
    const std::vector<int> best = Manager::BestStars::Load(count);
    for (int i = 0; i < count; ++i) {
        Card& card = cards[static_cast<std::size_t>(i)];
        const CardState state = StateOf(i, count);
        const bool locked = state == CardState::Locked;
        if (engine::Image* face = card.face.Get())
            face->color = locked ? lockedFace : state == CardState::Done ? doneFace : currentFace;
        if (engine::Text* t = card.number.Get()) t->color.a = locked ? 0.45f : 1.0f;
        for (std::size_t s = 0; s < card.stars.size(); ++s)
            if (engine::Image* star = card.stars[s].Get()) {
                // Stars fill from the left: a best of 2 fills stars 0 and 1 and leaves star 2
                // empty.
                star->sprite = static_cast<int>(s) < best[static_cast<std::size_t>(i)] ? starFull : starEmpty;
                star->gameObject().SetActive(!locked);
            }
        if (engine::GameObject* lock = card.lock.Get()) lock->SetActive(locked);
        if (engine::GameObject* marker = card.marker.Get())
            marker->SetActive(state == CardState::Current || state == CardState::Playing);
        if (engine::Button* b = card.button.Get()) b->interactable = !locked;
    }
}

void LevelMapPanel::Open() {
    if (IsOpen() || !DeskIdle() || MenuSheetOpen()) return;
    Manager::UIManager::Instance().Trigger();
    if (layCards) {
        // The exchange empties `layCards` before the call runs, so the cards are laid once however
        // often the map opens. Their presses can be bound only after this.
        std::exchange(layCards, nullptr)(*this);
        BindCards();
    }
    if (sheet) sheet->SetActive(true);
    Refresh();
    // The level in play in view, its row in the middle of the map where the scroll allows.
    const int count = static_cast<int>(cards.size());
    const int current = Manager::LevelManager::Instance().Level();
    if (ScrollDrag* s = scroll.Get(); s && count > 0 && current >= 1 && columns > 0) {
        // The integer division gives the row: level 8 in 3 columns is 7 / 3 = 2, so the span
        // centred runs from 2 to 3 card steps.
        const float row = static_cast<float>(((current - 1) % count) / columns);
        s->Centre(row * cardStep, (row + 1) * cardStep);
    }
}

void LevelMapPanel::Close() {
    if (sheet) sheet->SetActive(false);
}

void LevelMapPanel::Choose(int index) {
    if (scroll && scroll->Dragged()) return;  // the end of a drag, not a tap on the card
    const int count = static_cast<int>(cards.size());
    const CardState state = StateOf(index, count);
    if (state == CardState::Locked) return;
    // The state was read above, before the sheet closes and before any level change can alter it.
    Close();
    const auto& levels = Manager::LevelManager::Instance();
    // The player's own level is played under its own number, whichever round of the order it is in.
    const int level = state == CardState::Current ? levels.CurrentLevel() : index + 1;
    // The tick is given here only when `playLevel` will not run, since that brings its own and the
    // player would feel two.
    if (state == CardState::Playing || level == levels.Level() || !playLevel) {
        Manager::UIManager::Instance().Trigger();  // already on the desk
        return;
    }
    playLevel(level);  // with its own tick
}

void LevelMapPanel::OnUpdate(float /*dt*/) {
    const bool idle = DeskIdle();
    const bool show = idle && !MenuSheetOpen();
    if (engine::Button* b = openBtn.Get())
        if (b->gameObject().ActiveSelf() != show) b->gameObject().SetActive(show);
    // An open menu sheet only hides the button; the map itself is closed when the desk stops being
    // idle.
    if (!idle && IsOpen()) Close();
}

void LevelMapPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(openBtn);
    v.Visit(sheet);
    v.Visit(closeBtn);
    v.Visit(scroll);
    for (Card& c : cards) {
        v.Visit(c.button);
        v.Visit(c.face);
        v.Visit(c.number);
        for (auto& s : c.stars) v.Visit(s);
        v.Visit(c.lock);
        v.Visit(c.marker);
    }
}

}  // namespace Quillory::UI
