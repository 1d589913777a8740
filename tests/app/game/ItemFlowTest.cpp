// The road after the drawing on the assembled desk: the bag, the carry onto the item, the paste, the tear
// and the way to the sell scene and back, frame by frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game/BagPanel.h"
#include "engine/tween/TweenRunner.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/game/GameFixture.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace {

// Owns a scenery switch as the play panel would.
struct Runner final : engine::ComponentOf<Runner> {};

using Quillory::Manager::SceneManager;
using Quillory::Mono::Item;
using Quillory::Mono::Paper;

// One tick is a sixtieth of a second; Step turns seconds into ticks with the same 60, so the two
// must change together.
constexpr float Frame = 1.0f / 60.0f;

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::length(a - b) < eps;
}
// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the turns, so 0.9999 allows about 1.6 degrees.
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// Drives the bag, the carry, the paste and the tear on a built game, and records the messages they
// send. Tests advance time through Step or single ticks, so every wait is a known number of
// frames.
class ItemFlow : public ::testing::Test, protected quillory_test::GameFixture {
protected:
    ItemFlow() {
        bag = &quillory::BuildPanelsWithBag(ctx, *game->canvas, *game->items, QUILLORY_SOURCE_DIR "/assets");
        using QUARN::Message::Listen;
        // The sheet's state is taken inside the message, because later frames of the same Step
        // could change it before a test looks. A current sheet must exist whenever this message is
        // sent.
        Listen<GameMessage::PasteUIBtn>(ctx, [this](bool) {
            pasteShown.push_back(elapsed);
            pasteState = SceneManager::Instance().CurPaper()->paperState;
        });
        // Counted rather than flagged, so a test can tell a message sent twice from one sent once.
        Listen<GameMessage::Auction>(ctx, [this] { ++auctions; });
        Listen<GameMessage::SellUIBtn>(ctx, [this] { ++sold; });
        Listen<GameMessage::EnterLevel>(ctx, [this](const Quillory::Base::LevelData&) { ++entered; });
    }

    SceneManager& Scene() const { return SceneManager::Instance(); }
    void Step(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a float product just under a
        // whole number does not lose one: 6.95 seconds gives 417 ticks. The clock advances after
        // the tick, so a message sent during a tick is stamped with that tick's starting time.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            ctx.Tick(Frame);
            elapsed += Frame;
        }
    }
    // Opens the bag and presses cell `k` as a player does; the carry starts on that frame.
    Item& Choose(std::size_t k) {
        quillory::OpenBag(*bag);
        // The name must be read before the press, which empties RandomItems.
        chosenTemplate = bag->RandomItems[k]->gameObject().name;
        bag->Grids[k]->onClick.Invoke();
        // Restarting the clock here makes the times in pasteShown count from the press.
        elapsed = 0;
        return *Scene().CurItem();
    }
    // Carried, pasted and torn off: the sheet stands on the item's paste point, film off.
    void TearOff() {
        // Each wait is slightly longer than the step it covers: 7.1 seconds for the seven-second
        // carry and 1.1 for the one-second move onto the paste point. Shorter waits would start
        // the next step from the wrong sheet state.
        Choose(0);
        Step(7.1f);
        Scene().PaperStayToPaste();
        Step(1.1f);
        // Tears by calling the sheet directly instead of holding a pointer. The limit of 600
        // ticks, ten seconds, ends the loop if the film never comes off. These ticks do not
        // advance elapsed.
        for (int i = 0; i < 600 && Scene().CurPaper()->paperState != PaperState::EndTearing; ++i) {
            Scene().CurPaper()->TearPaper();
            ctx.Tick(Frame);
        }
    }
    // Runs a scenery switch on a component of its own, as the play panel does, and reports per frame.
    struct Snapshot {
        bool drawActive, sellActive, callback, paper, item;
        int buyerResets, level, entered;
    };
    // Gives frames + 1 snapshots: index 0 is taken after the routine starts but before any tick,
    // and index n after n ticks. The callback writes to a local variable, so `frames` must be
    // large enough for it to run before this returns; the tests here use 3.
    std::vector<Snapshot> Transition(bool tosell, int frames) {
        engine::GameObject& runner = ctx.scene.CreateObject("runner");
        auto& owner = runner.AddComponent<Runner>();
        bool called = false;
        Scene().buyerReset = [this] { ++buyerResets; };
        std::vector<Snapshot> out;
        auto snap = [&] {
            out.push_back({game->drawScene->ActiveSelf(), game->sellScene->ActiveSelf(), called,
                           Scene().CurPaper() != nullptr, Scene().CurItem() != nullptr, buyerResets,
                           QUARN::Util::Tools::SaveExtend::Get<int>("Level", 1), entered});
        };
        // The routine runs up to its first wait as soon as it starts, which is why snapshot 0 can
        // already show scenery switched.
        owner.StartRoutine(Scene().SceneTransition(tosell, [&called] { called = true; }));
        snap();
        for (int i = 0; i < frames; ++i) {
            ctx.Tick(Frame);
            snap();
        }
        return out;
    }

    Quillory::UI::ChoosePanel* bag = nullptr;
    std::string chosenTemplate;
    std::vector<float> pasteShown;
    // Starts at a state other than the CanMoving the test expects, so a message that never came
    // cannot pass for a correct one.
    PaperState pasteState = PaperState::Drawing;
    float elapsed = 0;
    int auctions = 0, sold = 0, entered = 0, buyerResets = 0;
};

TEST_F(ItemFlow, TheChosenItemDropsInAtScaleSixAndTheSheetSettlesOnItSevenSecondsLater) {
    Item& item = Choose(2);
    const engine::Transform& put = *Scene().itemPutTrans;
    EXPECT_EQ(item.gameObject().name, chosenTemplate);
    EXPECT_EQ(item.transform().Parent(), &put);
    EXPECT_EQ(item.transform().LocalScale(), glm::vec3(6.0f));
    // Checked before any tick, so this is the starting point of the drop, 20 units above the put
    // point's position. After the carry the item rests at a local height of 2.
    EXPECT_TRUE(Near(item.transform().LocalPosition(), put.Position() + glm::vec3(0, 20, 0)));
    EXPECT_TRUE(SameTurn(item.transform().Rotation(), item.showRotation));
    EXPECT_EQ(item.PasteItem()->layer, 0);

    // 417 ticks, just short of seven seconds. The six ticks of the next Step bring the total to
    // 423, or 7.05 seconds, so the button has to appear within that narrow window.
    Step(6.95f);
    EXPECT_TRUE(pasteShown.empty()) << "the paste button came early";
    EXPECT_NE(Scene().CurPaper()->paperState, PaperState::CanMoving);
    Step(0.1f);
    ASSERT_EQ(pasteShown.size(), 1u);
    EXPECT_NEAR(pasteShown[0], 7.0f, 2 * Frame);
    EXPECT_EQ(pasteState, PaperState::CanMoving);

    Paper& paper = *Scene().CurPaper();
    // The sheet now hangs from the item, so whatever moves the item carries the sheet along. It
    // waits at paperStay; the paste later takes it on to paperPaste.
    EXPECT_EQ(paper.transform().Parent(), &item.transform());
    EXPECT_TRUE(Near(item.transform().LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(SameTurn(item.transform().Rotation(), engine::EulerToQuat(item.rotation)));
    EXPECT_TRUE(Near(paper.transform().Position(), item.paperStay->Position()));
    EXPECT_TRUE(Near(paper.transform().LocalScale(), item.paperStay->LocalScale()));
}

TEST_F(ItemFlow, ThePressEmptiesTheBagIntoThePoolAndTheDeskItemIsASeparateInstance) {
    quillory::OpenBag(*bag);
    ASSERT_EQ(bag->RandomItems.size(), bag->Grids.size());
    // Copied before the press because the press empties the list. The handles then show that the
    // old instances still exist, switched off and queued in the pool under their names.
    std::vector<engine::Handle<Item>> shown(bag->RandomItems.begin(), bag->RandomItems.end());
    const std::string name = shown[1]->gameObject().name;
    bag->Grids[1]->onClick.Invoke();
    Item* desk = Scene().CurItem();
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(bag->RandomItems.empty());
    EXPECT_FALSE(bag->gameObject().ActiveSelf());
    for (const auto& h : shown) {
        ASSERT_TRUE(h);
        // Even the instance in the pressed cell goes back to the pool: the item on the desk shares
        // its name but is another object.
        EXPECT_NE(h.Get(), desk);
        EXPECT_FALSE(h->gameObject().ActiveSelf()) << h->gameObject().name << " left standing";
        EXPECT_GE(QUARN::Manager::ObjectPool::Instance().QueueLength(h->gameObject().name), 1u);
    }
    EXPECT_EQ(desk->gameObject().name, name);
    EXPECT_TRUE(desk->gameObject().ActiveSelf());

    // The next bag takes those instances again rather than making new ones.
    Step(8);
    Scene().ClearScene();
    quillory::OpenBag(*bag);
    int reused = 0;
    // Compares every new item with every old one. One match is enough, since the new bag may draw
    // other templates than the first.
    for (const auto& h : bag->RandomItems)
        for (const auto& old : shown) reused += h.Get() == old.Get();
    EXPECT_GE(reused, 1);
}

TEST_F(ItemFlow, BagItemsStandInTheirCellsOnTheUiLayerAndEveryTemplateShowsOnceWhenTheyMatchTheCells) {
    // A catalogue with exactly as many templates as cells.
    BagItemFactory exact;
    for (std::size_t i = 0; i < bag->Grids.size(); ++i) exact.Items.push_back(game->items->factory.Items[i]);
    bag->bagItemFactory = &exact;
    // Collects the distinct orders seen. Only two different ones are required from six rounds,
    // because a shuffle may repeat itself.
    std::set<std::vector<std::string>> orders;
    for (int round = 0; round < 6; ++round) {
        quillory::OpenBag(*bag);
        std::vector<std::string> names;
        for (std::size_t k = 0; k < bag->Grids.size(); ++k) {
            Item& item = *bag->RandomItems[k];
            names.push_back(item.gameObject().name);
            EXPECT_EQ(item.transform().Parent(), &bag->Grids[k]->transform());
            EXPECT_TRUE(Near(item.transform().LocalPosition(), {0, 0, -40}));
            EXPECT_EQ(item.transform().LocalScale(), glm::vec3(80.0f));
            EXPECT_EQ(item.PasteItem()->layer, BagItemFactory::UILayer);
            EXPECT_TRUE(SameTurn(item.transform().Rotation(), item.showRotation));
        }
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), bag->Grids.size());
        orders.insert(names);
        // The press gives the bag's items back and moves a copy to the desk, where its layer must
        // be 0 instead of the UI layer. Clearing the scene afterwards leaves the desk empty for
        // the next round.
        bag->Grids[0]->onClick.Invoke();
        EXPECT_EQ(Scene().CurItem()->PasteItem()->layer, 0);
        Scene().ClearScene();
    }
    EXPECT_GT(orders.size(), 1u) << "the bag shows its items in one fixed order";
}

TEST_F(ItemFlow, GetItemOutsideTheCatalogueLogsAndGivesNone) {
    const int count = game->items->factory.ItemCount();
    // One index just past the end and one below zero, so both bounds are tested. The log is
    // cleared each time so that the first message cannot satisfy the second check.
    for (const int index : {count, -1}) {
        logs.Clear();
        EXPECT_EQ(game->items->factory.GetItem(index), nullptr);
        EXPECT_TRUE(
            logs.Contains("item at " + std::to_string(index) + " not found: Replace return default(null)"));
    }
}

TEST_F(ItemFlow, PasteMovesTheSheetForOneSecondDuringWhichAHeldPressTearsNothing) {
    Item& item = Choose(0);
    Step(7.1f);
    Paper& paper = *Scene().CurPaper();
    engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 paste = item.paperPaste->Position();
    Scene().PaperStayToPaste();
    // The camera faces the paste point as soon as the move begins, before any tick: a cosine above
    // 0.9999 means within about 0.8 degrees.
    EXPECT_GT(glm::dot(camera.transform().Forward(), glm::normalize(paste - camera.transform().Position())),
              0.9999f);

    // The press comes before the move is over and stays down. The film's edges are compared
    // exactly below, because a single tearing step during the move would shift them.
    ctx.input.PointerDown({100, 100});
    const float top = paper.transparentPaper->deform->Top(),
                bottom = paper.transparentPaper->deform->Bottom();
    // 57 ticks, so the one-second move is still under way; the six ticks that follow take it to
    // 1.05 seconds.
    Step(0.95f);
    EXPECT_EQ(paper.paperState, PaperState::CanMoving);
    EXPECT_EQ(paper.transparentPaper->deform->Top(), top);
    EXPECT_EQ(paper.transparentPaper->deform->Bottom(), bottom);
    Step(0.1f);
    EXPECT_EQ(paper.paperState, PaperState::EndMoving);
    EXPECT_TRUE(Near(paper.transform().Position(), paste));
    EXPECT_NEAR(camera.fieldOfView, 30.0f, 1e-3f);

    // Letting go pauses the tear; holding again carries on until the film is off.
    Step(0.5f);
    ctx.input.PointerUp({100, 100});
    // Read with no tick since the release, so it is exactly where the tear stopped. It lies below
    // the starting value because the held press had half a second to tear after the move ended.
    const float paused = paper.transparentPaper->deform->Bottom();
    EXPECT_LT(paused, bottom);
    Step(0.5f);
    EXPECT_EQ(paper.transparentPaper->deform->Bottom(), paused);
    ctx.input.PointerDown({100, 100});
    for (int i = 0; i < 600 && paper.paperState != PaperState::EndTearing; ++i) ctx.Tick(Frame);
    EXPECT_EQ(paper.paperState, PaperState::EndTearing);
    EXPECT_EQ(sold, 1);
    EXPECT_TRUE(Scene().itemFX->IsPlaying());
    // Once the film is off the camera returns within this time: the field of view widens from 30
    // back to 60 and the view tilts to its 60-degree pitch.
    Step(1.1f);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
    EXPECT_TRUE(SameTurn(camera.transform().Rotation(), engine::EulerToQuat({60, 0, 0})));
}

TEST_F(ItemFlow, ToTheSellSceneTheCallbackRunsOnTheThirdFrameAndOneAuctionFollowsTheLanding) {
    TearOff();
    Item& item = *Scene().CurItem();
    // Index 0 shows both sceneries hidden, index 1 the sell scenery alone, and index 2 the
    // callback done. The buyer is not reset on the way there, only on the way back.
    const auto frames = Transition(true, 3);
    EXPECT_FALSE(frames[0].drawActive);
    EXPECT_FALSE(frames[0].sellActive);
    EXPECT_TRUE(frames[1].sellActive);
    EXPECT_FALSE(frames[1].callback);
    EXPECT_TRUE(frames[2].callback);
    EXPECT_EQ(frames[2].buyerResets, 0);
    EXPECT_EQ(item.transform().Parent(), Scene().desk.Get());
    EXPECT_EQ(item.transform().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(Scene().CurPaper()->transform().Parent(), &item.transform())
        << "the sheet travels with the item";
    // With the three ticks already run this makes 117, or 1.95 seconds, and no auction yet. Twelve
    // more reach 2.15 seconds, by which time the item has landed and sent one. The later three
    // seconds would expose a repeat.
    Step(1.9f);
    EXPECT_EQ(auctions, 0);
    Step(0.2f);
    EXPECT_EQ(auctions, 1);
    EXPECT_TRUE(Near(item.transform().LocalPosition(), glm::vec3(0.0f)));
    Step(3);
    EXPECT_EQ(auctions, 1);
}

TEST_F(ItemFlow, BackToTheDeskClearsThenCompletesTheLevelThenCallsBack) {
    TearOff();
    const int level = QUARN::Util::Tools::SaveExtend::Get<int>("Level", 1);
    const int enteredBefore = entered;
    // Kept only to compare addresses at the end; by then the sheet has been given back and laid
    // again.
    Paper* oldSheet = Scene().CurPaper();
    const auto frames = Transition(false, 3);
    EXPECT_TRUE(frames[0].drawActive);
    EXPECT_EQ(frames[0].buyerResets, 0);
    EXPECT_TRUE(frames[0].paper);
    // One frame on: buyer back, sheet and item given back.
    EXPECT_EQ(frames[1].buyerResets, 1);
    EXPECT_FALSE(frames[1].paper);
    EXPECT_FALSE(frames[1].item);
    // The old level number while the sheet is already gone proves that clearing comes before
    // completing. In the other order the clearing would take away the next level's new sheet.
    EXPECT_EQ(frames[1].level, level);
    // Two frames on: the level is complete and the next one has laid its sheet; the sell scenery is hidden.
    EXPECT_EQ(frames[2].level, level + 1);
    EXPECT_EQ(frames[2].entered, enteredBefore + 1);
    EXPECT_TRUE(frames[2].paper);
    EXPECT_FALSE(frames[2].item);
    EXPECT_FALSE(frames[2].sellActive);
    EXPECT_FALSE(frames[2].callback);
    EXPECT_TRUE(frames[3].callback);
    EXPECT_EQ(Scene().CurPaper()->paperState, PaperState::Drawing);
    EXPECT_EQ(Scene().CurPaper(), oldSheet) << "the pool lays the given-back sheet again";
    // The sheet took its scale from the item during the carry, so a reused one must have it
    // restored.
    EXPECT_EQ(Scene().CurPaper()->transform().LocalScale(), Paper::OriginScale());
}

TEST_F(ItemFlow, EveryItemSettlesWithTheSheetOnItsFaceUprightTowardTheCamera) {
    const engine::Camera& camera = *game->camera->GetComponent<engine::Camera>();
    // The cosine of 15 degrees, about 0.966: a larger dot product means the two directions are
    // less than 15 degrees apart.
    const float within = std::cos(glm::radians(15.0f));
    for (const auto& template_ : game->items->factory.Items) {
        SCOPED_TRACE(template_->gameObject().name);
        // Puts the template on the desk without the bag, whose random choice could miss some
        // items.
        Scene().UIItemToDefault(template_.Get());
        Step(7.1f);
        const Item& item = *Scene().CurItem();
        const Paper& paper = *Scene().CurPaper();
        const glm::vec3 face = item.paperPaste->Position();
        const glm::vec3 toCamera = glm::normalize(camera.transform().Position() - face);
        // The item's front (its -Z, where the sheet is printed) and the sheet's face both look at the camera.
        EXPECT_GT(glm::dot(item.transform().Rotation() * glm::vec3(0, 0, -1), toCamera), within);
        EXPECT_GT(glm::dot(paper.transform().Rotation() * glm::vec3(0, 1, 0), toCamera), within);
        // The picture's top is up on screen, and the face is in view.
        const glm::vec3 at = camera.WorldToScreenPoint(paper.transform().Position(), ctx.screen);
        const glm::vec3 top = camera.WorldToScreenPoint(
            paper.transform().Position() + paper.transform().Rotation() * glm::vec3(0, 0, 0.5f), ctx.screen);
        // The picture's top must lie above its centre by more than three times its sideways
        // offset, which keeps the tilt on screen under about 18 degrees.
        EXPECT_GT(top.y - at.y, 3 * std::abs(top.x - at.x));
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, static_cast<float>(ctx.screen.width));
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, static_cast<float>(ctx.screen.height));
        // Give both back and lay the next level's sheet for the next item.
        Scene().ClearScene();
        // Clearing first and completing second is the same order as the real way back; completing
        // lays the sheet that the next item's carry needs.
        Quillory::Manager::LevelManager::Instance().Complete();
        Step(0.1f);
    }
}

TEST_F(ItemFlow, WhileThePressTearsARingFillsWithTheTearAndTheLiftedFilmShows) {
    Choose(0);
    Step(7.1f);
    Scene().PaperStayToPaste();
    Step(1.1f);
    Paper& paper = *Scene().CurPaper();
    ASSERT_EQ(paper.paperState, PaperState::EndMoving);
    const auto* play = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    ASSERT_NE(play->tearRing.Get(), nullptr);
    EXPECT_FALSE(play->tearRing->ActiveSelf()) << "no ring before the press";

    // Held: the ring shows and fills on every frame; let go: it hides and keeps what was torn.
    ctx.input.PointerDown({100, 100});
    float filled = 0;
    for (int i = 0; i < 60; ++i) {
        ctx.Tick(Frame);
        ASSERT_TRUE(play->tearRing->ActiveInHierarchy()) << "frame " << i;
        // The fill must grow strictly on each frame, so a tear that stalls for a single tick fails
        // and names the frame.
        EXPECT_GT(play->tearFill->fillAmount, filled) << "frame " << i;
        filled = play->tearFill->fillAmount;
    }
    // One second of tearing has to leave the ring clearly begun and clearly unfinished, so the
    // release below happens in mid-tear.
    EXPECT_GT(filled, 0.2f);
    EXPECT_LT(filled, 0.8f);
    ctx.input.PointerUp({100, 100});
    ctx.Tick(Frame);
    EXPECT_FALSE(play->tearRing->ActiveSelf());

    // The part already lifted is drawn far more opaque than the part still flat, whose faint look stays.
    const engine::Mesh& film = *paper.transparentPaper->deform->BentMesh();
    ASSERT_EQ(film.colors.size(), film.vertices.size());
    // The starting values lie outside the expected results, so the first vertex replaces both. The
    // w component goes past 1 here: 1 marks the flat film, and the lifted part exceeds 4.
    float most = 0, least = 10;
    for (const glm::vec4& c : film.colors) {
        most = std::max(most, c.w);
        least = std::min(least, c.w);
    }
    EXPECT_GT(most, 4.0f);
    EXPECT_FLOAT_EQ(least, 1.0f);

    // Held until the film is off: the ring reads full on the last frame, then goes.
    ctx.input.PointerDown({100, 100});
    for (int i = 0; i < 600 && paper.paperState != PaperState::EndTearing; ++i) ctx.Tick(Frame);
    // The loop stops on the very tick that ends the tear, so the full ring is checked on that
    // frame and its disappearance one tick later.
    EXPECT_FLOAT_EQ(play->tearFill->fillAmount, 1.0f);
    ctx.Tick(Frame);
    EXPECT_FALSE(play->tearRing->ActiveSelf());
    // A sheet used again starts with its film flat and faint.
    paper.ClearPaper();
    for (const glm::vec4& c : film.colors) EXPECT_FLOAT_EQ(c.w, 1.0f);
}

TEST_F(ItemFlow, EveryBagCellIsLabelledWithItsItemsName) {
    std::set<std::string> names;
    for (const auto& template_ : game->items->factory.Items) names.insert(template_->label);
    // The bag's contents change from one opening to the next, so several fills check that the
    // labels follow the new items instead of keeping old names.
    for (int fill = 0; fill < 3; ++fill) {
        quillory::OpenBag(*bag);
        const auto* labels = bag->GetComponent<quillory::BagCellLabels>();
        ASSERT_NE(labels, nullptr);
        ASSERT_EQ(labels->labels.size(), bag->Grids.size());
        for (std::size_t k = 0; k < bag->Grids.size(); ++k) {
            const engine::Text& label = *labels->labels[k];
            EXPECT_EQ(label.text, bag->RandomItems[k]->label);
            EXPECT_TRUE(names.count(label.text)) << label.text;
            // Inside its own cell, along the bottom; the cell itself holds nothing but its item.
            glm::vec2 cell[4], text[4];
            // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to
            // test that the label fits and that its centre lies in the lower half of the cell.
            bag->Grids[k]->GetComponent<engine::RectTransform>()->GetWorldCorners(cell);
            label.GetComponent<engine::RectTransform>()->GetWorldCorners(text);
            EXPECT_GE(text[0].x, cell[0].x);
            EXPECT_LE(text[2].x, cell[2].x);
            EXPECT_GE(text[0].y, cell[0].y);
            EXPECT_LT((text[0].y + text[2].y) * 0.5f, (cell[0].y + cell[2].y) * 0.5f);
            // The single child is the item, so the label must hang somewhere other than in the
            // cell it is drawn over.
            EXPECT_EQ(bag->Grids[k]->transform().Children().size(), 1u);
        }
        bag->Grids[0]->onClick.Invoke();
        Scene().ClearScene();
    }
}

}  // namespace
