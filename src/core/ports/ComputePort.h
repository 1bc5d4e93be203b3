#pragma once
// What the core asks of the rating model: its tables at start-up and the Compute panel's state.
#include <QString>

namespace hn {

class ComputePort {
  public:
    virtual ~ComputePort() = default;
    // Loads the two tables; false, with `error` set, when they cannot be read.
    virtual bool InitiateComputeData(QString* error) = 0;
    // The Compute or Form panel is shown.
    virtual bool IsComputePresent() const = 0;
    // Shows or hides the Compute panel's spinner while the race card reloads.
    virtual void SetTissueLoading(bool shown) = 0;
};

} // namespace hn
