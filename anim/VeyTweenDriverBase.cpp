/*
 * Sets, clears and runs a driver's completion action; with none set, running it does nothing.
 */
#include "anim/VeyTweenDriverBase.h"

#include <utility>

VeyTweenDriverBase& VeyTweenDriverBase::OnComplete(CompleteAction completeAction) {
    _onComplete = std::move(completeAction);
    return *this;
}

VeyTweenDriverBase& VeyTweenDriverBase::ClearCompleteAction() {
    _onComplete.Reset();
    return *this;
}

void VeyTweenDriverBase::InvokeCompleteAction() {
    if (_onComplete) _onComplete();
}
