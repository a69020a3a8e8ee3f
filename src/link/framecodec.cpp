#include "framecodec.h"

namespace framecodec {
namespace {
    quint8 sum_of(const QByteArray &bytes, int first, int last)
    {
        quint8 sum = 0;
        for (int i = first; i <= last; ++i)
            sum += quint8(bytes[i]);
        return sum;
    }
} // namespace

QByteArray &adhead(QByteArray &frame)
{
    for (int i = frame.size() - 1; i >= 1; --i) {
        if (quint8(frame[i]) == FStart)
            frame.insert(i + 1, char(FStart));
    }
    return frame;
}

QByteArray &dehead(QByteArray &data, bool *ok)
{
    *ok = true;
    for (int i = 0; i < data.size(); ++i) {
        if (quint8(data[i]) != FStart)
            continue;
        if (i == data.size() - 1) {
            // a lone start byte cannot end a read
            *ok = false;
            break;
        }
        if (quint8(data[i + 1]) == FStart)
            data.remove(i + 1, 1);
    }
    return data;
}

QByteArray build_frame(Command cmd, const QByteArray &payload)
{
    Q_ASSERT(!payload.isEmpty() && payload.size() < 255);
    QByteArray frame;
    frame.reserve(2 * (payload.size() + 5));
    frame.append(char(FStart));
    frame.append(char(addr_box));
    frame.append(char(payload.size() + 1));
    frame.append(char(quint8(cmd)));
    frame.append(payload);
    frame.append(char(sum_of(frame, 1, frame.size() - 1)));
    return adhead(frame);
}

bool holds_one_reply(const QByteArray &raw)
{
    if (raw.size() < 2 || quint8(raw[0]) != FStart || quint8(raw[1]) != addr_pc)
        return false;
    QByteArray frame = raw;
    bool ok = false;
    dehead(frame, &ok); // a lone A5 at the end: its pair is still on the way
    return ok && frame.size() >= 3 && frame.size() == quint8(frame[2]) + 4;
}

Exchange reply_tests(const QByteArray &reply, Command cmd)
{
    const int size = reply.size();
    if (size == 0)
        return Exchange::Error;
    if (sum_of(reply, 1, size - 2) != quint8(reply[size - 1]))
        return Exchange::Mismatch;
    if (size < 2)
        return Exchange::Error;
    if (quint8(reply[1]) != addr_pc)
        return Exchange::Mismatch;
    if (size < 4)
        return Exchange::Error;
    if (quint8(reply[3]) != quint8(cmd))
        return Exchange::Mismatch;
    return Exchange::Accepted;
}

Exchange reply_bytes(const QByteArray &reply, int first, const QByteArray &expected)
{
    if (first + expected.size() > reply.size())
        return Exchange::Error;
    return reply.mid(first, expected.size()) == expected ? Exchange::Accepted : Exchange::Mismatch;
}

} // namespace framecodec
