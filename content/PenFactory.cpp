/*
 * Hands out pens from the object pool, coloured and sized at each hand-out, and takes them back.
 */
#include "content/PenFactory.h"

#include "framework/manager/ObjectPool.h"

using QUARN::Manager::ObjectPool;
using Pen = Quillory::Base::PenBase;

Pen* PenFactory::Get(PenColor penColor, float radius) {
    // Every colour comes from the same template, so every pen shares one pool.
    Pen* tpl = penCollection ? penCollection->GetPen(0) : nullptr;
    if (!tpl) return nullptr;
    Pen* pen = ObjectPool::Instance().Instantiate<Pen>(tpl, InitializePosition, glm::quat(0, 0, 0, 0));
    if (!pen) return nullptr;
    // Without a colour collection the pen still comes out, with the default ColorData: Transparent
    // and two all-zero colours.
    const Quillory::Base::ColorData data =
        colorCollection ? colorCollection->GetColorData(penColor) : Quillory::Base::ColorData{};
    pen->Initialize(data, radius);
    return pen;
}

void PenFactory::Recycle(Pen* pen) {
    if (pen) ObjectPool::Instance().Destory<Pen>(pen);
}
