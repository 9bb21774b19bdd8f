/*
 * Declares TXJdxLabel, the custom label under another name, adding nothing.
 */
#pragma once
#include "XJ.EE.Ctrl.dxCustomLabels.h"

class TXJdxLabel : public TXJdxCustomLabel {
    Q_OBJECT
public:
    using TXJdxCustomLabel::TXJdxCustomLabel;
};
