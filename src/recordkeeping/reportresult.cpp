#include "reportresult.h"

namespace {
Result passed_over_port(const MySerial::PassedOver &port)
{
    Result result;
    result.device = port.failure.device;
    // a port that could not be opened is a fault to mend, not an empty slot
    result.outcome = port.opened ? Outcome::NoBox : Outcome::Failed;
    result.failure = port.failure;
    result.usb = usb_slot_of(result.device);
    return result;
}
} // namespace

Result result_of_report(const MySerial::Report &report, const RunFacts &facts)
{
    Result result;
    result.device = facts.device;
    result.start = facts.start;
    result.seconds = facts.seconds;
    result.retries = report.retries;
    result.usb = !facts.given.isEmpty() ? facts.given_usb
        : result.device.isEmpty()       ? UsbSlot()
                                        : usb_slot_of(result.device);
    result.box_answered_info = report.box_answered_info;
    result.box_identity = report.box_identity;
    result.erase_note = facts.erase_note;
    result.transaction = facts.transaction;
    if (facts.image)
        result.image = *facts.image;
    if (facts.no_thread) {
        result.failure.fault = Fault::NoThread;
        result.failure.device = result.device;
        return result;
    }
    for (const MySerial::PassedOver &port : report.passed_over) {
        result.passed_over.push_back(passed_over_port(port));
        result.passed_over.back().start = result.start;
        result.passed_over.back().seconds = result.seconds;
    }
    if (report.upgraded) {
        result.outcome = Outcome::Upgraded;
        return result;
    }
    // a hang-up while writing ends in the check step, but happened in the
    // write: the fault keeps its own step
    result.failure = report.failure;
    // a box that left while the line did not answer was never touched
    if (report.stopped || result.failure.fault == Fault::CheckInUnanswered) {
        result.outcome = Outcome::Stopped;
        return result;
    }
    if (report.step == Step::Search && report.device.isEmpty()) {
        // no box on the one port given: that port's own cause
        if (report.passed_over.size() == 1 && !facts.given.isEmpty()) {
            Result port = result.passed_over.front();
            port.usb = facts.given_usb;
            return port;
        }
        result.outcome = Outcome::NoBox;
        return result;
    }
    result.outcome = Outcome::Failed;
    return result;
}
