/*
 * Connects a handler to the aboutToBlock signal of the thread's dispatcher. ForRules wraps a rules
 * component's evaluation in such a hook.
 */
#include "XJ.EE.Ctrl.Idle.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include "XJ.EE.Ctrl.Looks.h"
#include "XJ.EE.Ctrl.Rules.h"

TXJIdleHook::TXJIdleHook(std::function<void()> Handler, QObject* Parent) : QObject(Parent), FHandler(std::move(Handler))
{
    // When the thread has no dispatcher, the hook stays inert and only RunNow runs the handler.
    if (auto* d = QAbstractEventDispatcher::instance(thread()))
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &TXJIdleHook::RunNow);
}

TXJIdleHook::~TXJIdleHook() = default;

TXJIdleHook* TXJIdleHook::ForRules(TXJProjectKindRules& Rules, bool EveryIdle, QObject* Parent)
{
    return new TXJIdleHook(
        [&Rules, EveryIdle] {
            if (EveryIdle)
                Rules.Evaluate(true);
            else
                Rules.EvaluateIfNeeded();
        },
        Parent);
}

void TXJIdleHook::RunNow()
{
    if (FRunning || !FHandler) return;
    FRunning = true;
    GuardControl([this] { FHandler(); });
    FRunning = false;
}
