/*
 * Hands out bag items from the shared object pool and takes them back, answering a bad index with
 * a log entry and null.
 */
#include "scene/BagItemFactory.h"

#include <string>

#include "framework/manager/ObjectPool.h"
#include "framework/tools/Extend.h"

Quillory::Mono::Item* BagItemFactory::GetItem(int index) const {
    if (index < 0 || index >= ItemCount()) {
        QUARN::Util::Tools::Extend::Error("item at " + std::to_string(index) +
                                          " not found: Replace return default(null)");
        return nullptr;
    }
    Quillory::Mono::Item* item = QUARN::Manager::ObjectPool::Instance().Instantiate<Quillory::Mono::Item>(
        Items[static_cast<std::size_t>(index)].Get(), glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    // Set on each hand-out, because a reused instance may still have the layer it was given on the
    // desk.
    if (item) item->SetLayer(UILayer);
    return item;
}

void BagItemFactory::Recycle(Quillory::Mono::Item* item) const {
    QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Item>(item);
}
