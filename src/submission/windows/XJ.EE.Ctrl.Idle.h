#pragma once
// Idle processing: a handler run each time the thread's event loop is about to wait for events, that is once
// the pending events are all handled. A run never starts inside another (a handler that processes events
// does not re-enter), and an exception raised by the handler goes to the control exception handler instead
// of crossing the event loop.
#include <functional>

#include <QObject>

class TXJProjectKindRules;

class TXJIdleHook : public QObject {
    Q_OBJECT
public:
    TXJIdleHook(std::function<void()> Handler, QObject* Parent = nullptr);
    ~TXJIdleHook() override;

    // The rules component evaluated at idle moments: only when something asked for an evaluation, or at every
    // idle moment (the window's own state changes without telling anybody).
    static TXJIdleHook* ForRules(TXJProjectKindRules& Rules, bool EveryIdle, QObject* Parent = nullptr);

    bool Running() const { return FRunning; }
    // Runs the handler as an idle moment would (tests, and callers that must settle the rules at once).
    void RunNow();

private:
    std::function<void()> FHandler;
    bool FRunning = false;
};
