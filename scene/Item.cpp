/*
 * Finds an item's body, its first child, and routes layer changes to it, and starts the turn the
 * item makes for the sheet.
 */
#include "scene/Item.h"

#include "engine/tween/TransformTweens.h"

namespace Quillory::Mono {

void Item::OnCreate() {
    showRotation = transform().Rotation();
}

void Item::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(paperPaste);
    v.Visit(paperStay);
    v.Visit(pasteItem);
}

engine::GameObject* Item::PasteItem() {
    // Without a child the result is null and the search is repeated on the next call.
    if (!pasteItem) {
        if (engine::Transform* body = transform().GetChild(0)) pasteItem = &body->gameObject();
    }
    return pasteItem.Get();
}

void Item::SetLayer(int layer) {
    if (engine::GameObject* body = PasteItem()) body->layer = layer;
}

void Item::RotatePaste(float waitTime) {
    engine::tween::RotateTo(transform(), rotation, waitTime);
}

}  // namespace Quillory::Mono
