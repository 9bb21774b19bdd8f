#pragma once
// The label of the main window's fields: the bound label under the name its forms use.
#include "XJ.EE.Ctrl.Labels.h"

class TXJdxCustomLabel : public TXJLabel {
    Q_OBJECT
public:
    using TXJLabel::TXJLabel;
};
