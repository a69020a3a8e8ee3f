// Writes docs/troubleshooting.md from the fault table itself: every fault
// code, what it means and what to do, in both languages, with an example of
// its facts. --check FILE says whether FILE is that page, for the test that
// keeps it current.

#include "checkin.h"
#include "faulttext.h"
#include "firmwareimage.h"
#include "helpoption.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// The facts that the examples share. Pass true for without_firmware only where the erase has
// begun, since the hint and the advice about the box are worded from the whole failure.
Failure at(Fault fault, Step step, bool without_firmware = false)
{
    Failure failure;
    failure.fault = fault;
    failure.step = step;
    failure.device = QStringLiteral("/dev/ttyACM0");
    failure.without_firmware = without_firmware;
    return failure;
}

// What the image check says of a 10 KiB image whose info pointer is past its end
Phrase info_block_outside()
{
    // The bytes of the pointer replace as many bytes of the image, so its length stays 10240.
    QByteArray raw(10240, '\0');
    QByteArray pointer;
    firmware::append_u32(pointer, 0x0801fff0);
    raw.replace(firmware::kInfoPointerOffset, pointer.size(), pointer);
    firmware::PreparedImage prepared;
    Phrase problem;
    // Only the words are wanted, so the result is not looked at. Taking them from the real check
    // means that the page changes when the check's wording does.
    firmware::prepare(raw, firmware::kAppAddress, &prepared, &problem);
    return problem;
}

Failure while_writing(Fault fault)
{
    Failure failure = at(fault, Step::Write, true);
    failure.block = 3;
    failure.blocks = 368;
    failure.address = 0x08004180;
    return failure;
}

// A failure of each code, with the facts it usually comes with.
Failure example(Fault fault)
{
    // The starting point for every code. A case adds to it, or replaces it with a failure whose
    // box has lost its firmware; a code without a case, such as NoSuchDevice, is shown with just
    // these facts.
    Failure failure = at(fault, Step::Boot);
    switch (fault) {
    case Fault::Busy:
        failure.detail = Phrase::as_is(QStringLiteral("minicom, pid 4242"));
        break;
    case Fault::CannotOpen:
        failure.detail = Phrase::as_is(QStringLiteral("Input/output error"));
        break;
    case Fault::CannotLock:
        failure.detail = Phrase::as_is(QStringLiteral("No locks available"));
        break;
    case Fault::LockFileNotWritable:
    case Fault::LockFileNotMade:
        failure.detail = Phrase::as_is(QStringLiteral("/var/lock/LCK..ttyACM0"));
        break;
    case Fault::LineClosed:
    case Fault::PortStoppedSending:
        return while_writing(fault);
    case Fault::NoPorts:
    case Fault::NoProbeAnswer:
        failure.step = Step::Search;
        break;
    case Fault::NotABox:
        failure.step = Step::Search;
        failure.reply = QByteArrayLiteral("OK\r\n");
        break;
    case Fault::NoBoxAnswered:
        failure.step = Step::Search;
        // One silent port and one that answered with something else, so that the page shows how a
        // failure made of several is worded. at() names the same device for both, hence the names
        // set below.
        failure.ports = {at(Fault::NoProbeAnswer, Step::Search), at(Fault::NotABox, Step::Search)};
        failure.ports[0].device = QStringLiteral("/dev/ttyUSB0");
        failure.ports[1].device = QStringLiteral("/dev/ttyACM1");
        failure.ports[1].reply = QByteArrayLiteral("OK\r\n");
        break;
    case Fault::NoReply:
        failure.step = Step::Info;
        break;
    case Fault::BadReply:
        failure.step = Step::Info;
        failure.reply = QByteArray::fromHex("a52103b10000");
        break;
    case Fault::WrongIdentity:
        failure.step = Step::Info;
        // The two identities differ only in their last character, as they would for a box one
        // version behind.
        failure.box_identity = QByteArrayLiteral("KalvoTovaV1.6");
        failure.image_identity = QByteArrayLiteral("KalvoTovaV1.7");
        break;
    case Fault::EraseRefused:
        // Built anew instead of changing the step alone, because the box has no firmware from here
        // on.
        failure = at(fault, Step::Erase, true);
        failure.status = 2;
        break;
    case Fault::BlockRefused:
        failure = while_writing(fault);
        failure.status = 2;
        break;
    case Fault::ChecksumMismatch:
        failure = at(fault, Step::Check, true);
        // Two blocks of 368 that do not match.
        failure.count = 2;
        failure.blocks = 368;
        break;
    case Fault::NoRestartReply:
        failure.step = Step::Restart;
        break;
    case Fault::ImageUnreadable:
        failure.step = Step::Info;
        failure.detail = Phrase::as_is(QStringLiteral("Permission denied"));
        break;
    case Fault::ImageUnusable:
        failure.step = Step::Info;
        failure.detail = info_block_outside();
        break;
    case Fault::Stopped:
        failure.step = Step::Info;
        break;
    case Fault::Abandoned:
        return while_writing(fault);
    case Fault::NoThread:
    case Fault::TooFewFiles:
        failure.step = Step::Search;
        failure.count = 20;
        break;
    case Fault::StationDied:
        failure = at(fault, Step::Erase, true);
        break;
    case Fault::NoteUnwritten:
        // The step is Erase but without_firmware stays false: the upgrade stopped before anything
        // was erased, so the box still has its firmware. The check-in cases and FirmwareNotStarted
        // below set only the step in the same way, unlike StationDied above.
        failure.step = Step::Erase;
        failure.detail = Phrase::as_is(QStringLiteral("No space left on device"));
        break;
    case Fault::CheckInRefused:
        failure.step = Step::Erase;
        failure.detail = Phrase::as_is(QStringLiteral("unit on hold: NCR-1187"));
        break;
    case Fault::FirmwareNotStarted:
        failure.step = Step::Erase;
        break;
    case Fault::CheckInUnanswered:
        failure.step = Step::Erase;
        // Worded by CheckIn itself, so that the page shows the sentence the programs make and not
        // a copy of it.
        failure.detail = CheckIn::why_unasked(
            CheckIn::kCannotAskStatus, QStringLiteral("mes.line3 unreachable"));
        break;
    default:
        break;
    }
    return failure;
}

// A section of the page: the codes from first to last, both included, in the order of the enum.
struct Group
{
    Fault first;
    Fault last;
    const char *title;
};

// The ranges rest on the order of the Fault enum. A code added inside a range appears on the page
// by itself; one outside all of them is left out without a word, so a new code at the end needs
// the last range extended.
const Group kGroups[] = {
    {Fault::NoSuchDevice, Fault::LockFileNotMade, "Opening the port"},
    {Fault::LineClosed, Fault::PortStoppedSending, "The line, once open"},
    {Fault::NoPorts, Fault::NoBoxAnswered, "The search"},
    {Fault::NoReply, Fault::NoRestartReply, "The box's answers"},
    {Fault::ImageUnreadable, Fault::ImageUnusable, "The image"},
    {Fault::Stopped, Fault::Unknown, "The station"},
};

// A table cell: one line, no column break.
QString cell(QString text)
{
    // The text is a copy, so the caller's words are untouched. "a|b" becomes "a\|b", which
    // Markdown shows as a bar within the cell, and a line break, which would end the row, becomes
    // a space.
    return text.replace(QLatin1Char('|'), QLatin1String("\\|"))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A row of the table: what, then its words in each language.
template<typename Words>
QString row(const QString &what, const std::vector<Language> &languages, Words words)
{
    // The words come from a callable that is asked once for each language, in the order of the
    // heading. With two languages a row has three cells: "| tile | ... | ... |".
    QString line = QStringLiteral("| ") + what + QStringLiteral(" |");
    for (const Language &language : languages)
        line += QLatin1Char(' ') + cell(words(language)) + QStringLiteral(" |");
    return line + QLatin1Char('\n');
}

QString page()
{
    using namespace fault_text;
    std::vector<Language> languages;
    QString heading = QStringLiteral("| |");
    QString rule = QStringLiteral("|---|");
    // Heading and rule grow together by one column for each language, so a new language widens
    // every table without a change here. of_code() has to know each code that codes() lists, since
    // its result is used untested.
    for (const QString &code : Language::codes()) {
        languages.push_back(*Language::of_code(code));
        heading += QLatin1Char(' ') + languages.back().name() + QStringLiteral(" |");
        rule += QStringLiteral("---|");
    }
    QString out;
    QTextStream text(&out);
    text << "# Troubleshooting\n\n"
            "Every failure has one code: the `fault` field of a record, `TOVA_FAULT` in the\n"
            "journal, the `fault` label of the metrics. `tovaflash`'s failure line, the tiles and\n"
            "the failure list of `tova-station` and `tova-report` put it in words made from the\n"
            "code and its facts, in the language of the line. Below, each code with an\n"
            "example of its facts: the tile's words, the step, the reason, what to do, and what\n"
            "to do with the box, in each language the programs have.\n\n"
            "A box whose erase had begun and that did not end upgraded is left without working\n"
            "firmware; whatever the code, upgrading it again with the right image repairs it.\n\n"
            "This page is made from the programs' own tables by\n"
            "`build/fault_guide docs/troubleshooting.md`; a test fails when it is out of date.\n";
    for (const Group &group : kGroups) {
        text << "\n## " << group.title << "\n";
        // Counts through the enum by value, so the values within a group must have no gaps: a
        // number without a name would get a section too.
        for (int value = int(group.first); value <= int(group.last); ++value) {
            const Failure failure = example(Fault(value));
            text << "\n### `" << code(failure.fault) << "`\n\n"
                 << heading << QLatin1Char('\n') << rule << QLatin1Char('\n')
                 << row(QStringLiteral("tile"), languages,
                        [&](const Language &l) { return headline(failure, l); })
                 << row(QStringLiteral("in step"), languages,
                        [&](const Language &l) { return step(failure.step, l); })
                 << row(QStringLiteral("reason"), languages,
                        [&](const Language &l) { return reason(failure, l); })
                 << row(QStringLiteral("what to do"), languages,
                        [&](const Language &l) { return hint(failure, l); })
                 << row(QStringLiteral("the box"), languages,
                        [&](const Language &l) { return action_words(action(failure), l); });
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Recognised before help_or_version(), which takes any argument that begins with '-' for an
    // unknown option and would refuse --check. A lone --check without FILE does go there and ends
    // with status 2.
    const bool check = argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--check");
    if (!check) {
        const int handled = help_or_version(argc, argv, "fault_guide [--check] FILE",
            "Writes the troubleshooting page from the fault table; with --check, says whether "
            "FILE is that page.");
        if (handled >= 0)
            return handled;
    }
    if (argc != (check ? 3 : 2)) {
        std::fprintf(stderr, "usage: fault_guide [--check] FILE\n");
        return 2;
    }
    // FILE is the last argument in both forms. The page is made before the file is opened, so
    // nothing is truncated until there is something to write.
    QFile file(QString::fromLocal8Bit(argv[argc - 1]));
    const QByteArray made = page().toUtf8();
    if (check) {
        // Compared byte by byte, so a changed line ending counts as a difference. A file that
        // cannot be opened gets the same message and status 1.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != made) {
            std::fprintf(stderr,
                "%s is not the page the fault table makes: run build/fault_guide %s\n", argv[2],
                argv[2]);
            return 1;
        }
        return 0;
    }
    // write() may only fill a buffer, and a full disk can first show at flush(), so success is
    // reported only after both.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(made) != made.size()
        || !file.flush()) {
        std::fprintf(stderr, "%s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
