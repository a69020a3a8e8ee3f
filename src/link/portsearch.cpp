// The search step: each port in turn, probed until one answers like a box.

#include "boxcmd.h"

#include "serialline.h"

#include <QSerialPortInfo>

#include <utility>

namespace {
// the order to stay in the loader, sent to the port that answered
constexpr char kBootArgument = 0x11;
} // namespace

QStringList MySerial::system_ports()
{
    QStringList devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    return devices;
}

QStringList MySerial::ports_to_search() const
{
    return explicit_ports ? *explicit_ports : system_ports();
}

bool MySerial::box_found()
{
    disp_msg_value(tag_of(Step::Search), stage_value(Step::Search));
    const QStringList devices = ports_to_search();
    for (const QString &device : devices) {
        if (stopping())
            return false;
        // a port that cannot be opened or fails its probe is passed over
        SerialLine line;
        line.look_for_holders(look_for_holders);
        line.keep_times(keeping_line_times ? &line_time_record : nullptr);
        QByteArray answer;
        const auto pass_over = [&](Failure why, bool opened) {
            why.device = device;
            why.step = Step::Search;
            outcome.passed_over.append({std::move(why), opened});
        };
        if (!line.open(device)) {
            pass_over(line.failure(), false);
            continue;
        }
        if (!this->probe(line, &answer)) {
            pass_over(line.failure(), true);
            continue;
        }
        if (answer.size() == kProbeReplySize && quint8(answer[0]) == framecodec::FStart
            && quint8(answer[1]) == framecodec::addr_pc) {
            // the box takes this as the order to stay in its loader; it does not answer
            line.write_all(framecodec::build_frame(Command::Boot, QByteArray(1, kBootArgument)));
            com = device;
            std::lock_guard<std::mutex> lock(found_mutex);
            outcome.device = device;
            return true;
        }
        Failure unlike = failure_of(answer.isEmpty() ? Fault::NoProbeAnswer : Fault::NotABox);
        unlike.reply = answer;
        pass_over(unlike, true);
    }
    if (devices.isEmpty())
        return fail(Fault::NoPorts);
    Failure none = failure_of(Fault::NoBoxAnswered);
    for (const PassedOver &port : qAsConst(outcome.passed_over))
        none.ports.push_back(port.failure);
    return fail(none);
}

bool MySerial::probe(SerialLine &line, QByteArray *answer)
{
    const QByteArray frame = framecodec::build_frame(Command::Test);
    int attempt = 0;
    for (; attempt < probe_attempts && answer->isEmpty() && !stopping(); ++attempt) {
        if (!line.write_all(frame) || !line.read_window(kProbeReplySize, kReadWindowMs, answer))
            return false;
    }
    if (attempt > 1 && !answer->isEmpty()) {
        // the replies to the probes before are on their way: let them pass
        QByteArray late;
        for (int read = 0; read < probe_attempts; ++read) {
            if (!line.read_window(kDefaultReadSize, kReadWindowMs, &late))
                return false;
            if (late.isEmpty())
                break;
        }
    }
    outcome.retries += qMax(attempt - 1, 0);
    return true;
}
