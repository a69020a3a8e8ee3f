// The info step: what the box says it is, held to the image, or with a
// catalogue the image for it; and the info request alone, for --identify.

#include "boxcmd.h"

#include "firmwareimage.h"

#include <QFile>

namespace {
// where the identity starts in the info reply
constexpr int kIdentityFirstByte = 4;
} // namespace

bool MySerial::app_info()
{
    disp_msg_value(tag_of(Step::Info), stage_value(Step::Info));
    if (catalogue)
        return choose_image();
    if (!image_bytes) {
        QFile file(file_name);
        if (!file.open(QIODevice::ReadOnly))
            return fail(failure_of(Fault::ImageUnreadable, file.errorString()));
        image_bytes = file.readAll();
    }
    firmware::PreparedImage prepared;
    Phrase problem;
    if (!firmware::prepare(*image_bytes, app_address, &prepared, &problem))
        return fail(failure_of(Fault::ImageUnusable, problem));
    prog_data = prepared.data;
    identity = prepared.identity;
    outcome.image_identity = identity;

    if (!pause(info_pause_ms))
        return false;
    return info_outcome(
        attempts(Command::Info, framecodec::default_payload(), kIdentityFirstByte, identity));
}

bool MySerial::choose_image()
{
    if (!pause(info_pause_ms))
        return false;
    int chosen = -1;
    const auto test = [this, &chosen](const QByteArray &reply) {
        if (reply.size() < kIdentityFirstByte + firmware::kIdentitySize)
            return Exchange::Error;
        chosen = catalogue->index_of(reply.mid(kIdentityFirstByte, firmware::kIdentitySize));
        return chosen >= 0 ? Exchange::Accepted : Exchange::Mismatch;
    };
    const bool matched = attempts(Command::Info, framecodec::default_payload(), test);
    if (matched) {
        const firmware::PreparedImage &image = catalogue->images()[chosen].prepared;
        prog_data = image.data;
        identity = image.identity;
        outcome.image_identity = identity;
        outcome.image_index = chosen;
    }
    return info_outcome(matched);
}

bool MySerial::app_identify()
{
    disp_msg_value(tag_of(Step::Info), stage_value(Step::Info));
    if (!pause(info_pause_ms))
        return false;
    const bool said = attempts(
        Command::Info, framecodec::default_payload(), [](const QByteArray &reply) {
            return reply.size() < kIdentityFirstByte + firmware::kIdentitySize ? Exchange::Error
                                                                               : Exchange::Accepted;
        });
    if (said && catalogue)
        outcome.image_index
            = catalogue->index_of(last_reply.mid(kIdentityFirstByte, firmware::kIdentitySize));
    return info_outcome(said);
}

bool MySerial::info_outcome(bool matched)
{
    const bool answered = framecodec::reply_tests(last_reply, Command::Info) == Exchange::Accepted
        && last_reply.size() >= kIdentityFirstByte + firmware::kIdentitySize;
    if (answered) {
        outcome.box_answered_info = true;
        outcome.box_identity = last_reply.mid(kIdentityFirstByte, firmware::kIdentitySize);
        emit box_identified(outcome.box_identity, outcome.image_index);
    }
    if (matched)
        return true;
    if (last_exchange == Exchange::Mismatch && answered) {
        // with a catalogue no image is for it, and image_identity stays empty
        Failure wrong = failure_of(Fault::WrongIdentity);
        wrong.box_identity = outcome.box_identity;
        wrong.image_identity = identity;
        return fail(wrong);
    }
    return fail(last_exchange_problem());
}

void MySerial::set_catalogue(std::shared_ptr<const firmware::Catalogue> images)
{
    catalogue = std::move(images);
}
