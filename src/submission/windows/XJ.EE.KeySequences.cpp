/*
 * Returns the platform's bindings for a standard command, falling back to Ctrl+Shift+S for Save As
 * when the platform binds none.
 */
#include "XJ.EE.KeySequences.h"

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(Key);
    if (keys.isEmpty() && Key == QKeySequence::SaveAs) keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    return keys;
}
