#pragma once
// The chart a plan or an elevation is drawn on, as the model sees it. The window layer gives the real one;
// the model only holds it, never owns it.

namespace plat {

class IChart {
public:
    virtual ~IChart() = default;
};

}   // namespace plat
