#pragma once
// The keys of the standard commands as the platform binds them. Some platforms bind none to a command that
// users expect a key for ("save as" on the generic and offscreen platforms): the usual one stands in.
#include <QKeySequence>
#include <QList>

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key);
