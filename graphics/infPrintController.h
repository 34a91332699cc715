#pragma once
// The print engine's controller of a running job, as a draw pass carries
// it. The print engine implements it; drawing code only copies it along.
#include <memory>

class infPrintController {
public:
    virtual ~infPrintController() = default;
    virtual void assignObject(const infPrintController& source) = 0;
    virtual std::shared_ptr<infPrintController> clone() const = 0;
};
