#include "stationwindow.h"

#include "pathnames.h"
#include "tilegrid.h"
#include "yieldchart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int kSideWidth = 380;
constexpr int kHeaderPixels = 20;
constexpr int kHeaderLines = 2;
constexpr int kBannerPixels = 22;
constexpr int kShownHashDigits = 12;
constexpr QSize kStartSize(1280, 800);
constexpr int kListPixels = 16; // the failure list, read from 2 m
constexpr int kLanguageItemPixels = 40;

constexpr const char *kStopColour = "background: #f0b400; color: black;";
constexpr const char *kSummaryColour = "background: #1e632b; color: white;";
constexpr const char *kLineColour = "background: #c78a00; color: black;";
constexpr const char *kNoticeColour = "background: #b3261e; color: white;";

QString banner_style(const char *colours)
{
    return QLatin1String(colours)
        + QStringLiteral(" padding: 6px; font-size: %1px; font-weight: bold;").arg(kBannerPixels);
}

// A count that never parts from its word, nor breaks inside it: between
// the characters of Chinese a line may break, after a hyphen too
QString bold_count(const QString &word, const QString &value, const QString &after = QString())
{
    const auto kept = [](const QString &text) {
        // the hyphen that does not break
        return text.toHtmlEscaped().replace(QLatin1Char('-'), QChar(0x2011));
    };
    return QStringLiteral("<nobr>%1&nbsp;<b>%2</b>%3</nobr>").arg(kept(word), value, kept(after));
}
// an image's file, without its folder
QString file_of(const QString &name)
{
    return pathnames::printable(name).section(QLatin1Char('/'), -1);
}
// the header's words, as its style sheet sets them
QFont header_font()
{
    QFont font;
    font.setPixelSize(kHeaderPixels);
    return font;
}
} // namespace

StationWindow::StationWindow(
    Station &station, const ImageFacts &image, const Language &language, QWidget *parent)
    : QMainWindow(parent)
    , image(image)
    , current(language)
    , station(station, board)
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->addWidget(build_header());
    banner = new QLabel(central);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet(banner_style(kStopColour));
    // the banner's room is kept while it is hidden: no tile moves for it
    QSizePolicy keeps_room = banner->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    banner->setSizePolicy(keeps_room);
    banner->hide();
    column->addWidget(banner);
    auto *row = new QHBoxLayout;
    grid = new TileGrid(board, central);
    row->addWidget(grid, 1);
    row->addWidget(build_side());
    column->addLayout(row, 1);
    setCentralWidget(central);
    // never larger than the screen: a 1366 x 768 one is common on the line
    const QScreen *where = screen();
    resize(where ? kStartSize.boundedTo(where->availableGeometry().size()) : kStartSize);

    auto *full_screen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(full_screen, &QShortcut::activated, this,
        [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });

    // the records are a station's proof: a lost one is said where it can be
    // to standard error, which the journal reads: in English
    connect(&this->station, &StationView::record_trouble, this,
        [this](const Phrase &line) { Q_EMIT said(line.english()); });
    connect(&this->station, &StationView::finished, this, &StationWindow::ended);
    connect(&this->station, &StationView::done, this, &StationWindow::station_done,
        Qt::QueuedConnection);
    connect(&board, &SlotBoard::counts_changed, this, [this] {
        counts_dirty = true;
        failures_dirty = true;
    });
    connect(&tick, &QTimer::timeout, this, &StationWindow::refresh);
    tick.start(kRefreshMs);
    retranslate();
}

StationWindow::~StationWindow() = default;

QWidget *StationWindow::build_header()
{
    auto *header = new QWidget(this);
    // room for its lines in any language: no tile moves when the words change
    QFont bold = header_font();
    bold.setBold(true); // a line of bold figures is a pixel or two taller
    header->setFixedHeight(kHeaderLines * QFontMetrics(bold).lineSpacing() + kHeaderLines);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    counts_label = new QLabel(header);
    counts_label->setObjectName(QStringLiteral("counts"));
    counts_label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(kHeaderPixels));
    // on a narrow screen the counts wrap between two counts, never in one
    counts_label->setWordWrap(true);
    counts_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    counts_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(counts_label, 1);
    return header;
}

QWidget *StationWindow::build_side()
{
    auto *side = new QWidget(this);
    side->setFixedWidth(kSideWidth);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    // the language at the top of the panel: the header's width is the counts'
    language_label = new QLabel(side);
    languages = new QComboBox(side);
    languages->setObjectName(QStringLiteral("languages"));
    // large enough to hit with gloves: a list view takes the items' height
    languages->setView(new QListView(languages));
    languages->setFont(header_font());
    languages->setStyleSheet(
        QStringLiteral("QComboBox { min-height: %1px; padding: 0 12px; }"
                       "QComboBox QAbstractItemView::item { min-height: %1px; }")
            .arg(kLanguageItemPixels));
    // each language present, by the name it gives itself; wide enough for
    // the longest name without measuring each: measuring 中文 would load a
    // CJK font before the window is first drawn
    languages->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    int longest_name = 0;
    for (const QString &code : Language::codes()) {
        const std::optional<Language> present = Language::of_code(code);
        if (!present)
            continue;
        const QString name = present->name();
        languages->addItem(name, code);
        longest_name = qMax(longest_name, int(name.size()));
    }
    languages->setMinimumContentsLength(longest_name);
    languages->setCurrentIndex(languages->findData(current.code()));
    connect(languages, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (const std::optional<Language> chosen
            = Language::of_code(languages->itemData(index).toString())) {
            set_language(*chosen);
            Q_EMIT language_chosen(current);
        }
    });
    auto *language_row = new QHBoxLayout;
    language_row->addStretch(1);
    language_row->addWidget(language_label);
    language_row->addWidget(languages);
    column->addLayout(language_row);
    // the images written, a line each, as long as they need
    image_label = new QLabel(side);
    image_label->setObjectName(QStringLiteral("image"));
    image_label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(kListPixels));
    image_label->setWordWrap(true);
    column->addWidget(image_label);
    // who is at the station, once a scanner is taken
    operator_line = new QLabel(side);
    operator_line->setObjectName(QStringLiteral("operator"));
    operator_line->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: bold;").arg(kListPixels));
    operator_line->setWordWrap(true);
    operator_line->setTextFormat(Qt::PlainText); // a badge's code is no markup
    operator_line->hide();
    column->addWidget(operator_line);
    badge_entry = new QLineEdit(side);
    badge_entry->setObjectName(QStringLiteral("badge"));
    badge_entry->setStyleSheet(QStringLiteral("font-size: %1px;").arg(kListPixels));
    badge_entry->hide();
    connect(badge_entry, &QLineEdit::returnPressed, this, [this] {
        const QString typed = badge_entry->text().trimmed();
        badge_entry->clear();
        if (taker && !typed.isEmpty()) {
            station.set_operator(typed);
            show_operator();
        }
    });
    column->addWidget(badge_entry);
    // what the line's messages meet, until it is over: in the panel, where no tile moves for it
    notice = new QLabel(side);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setStyleSheet(QLatin1String(kNoticeColour)
        + QStringLiteral(" padding: 4px; font-size: %1px;").arg(kListPixels));
    notice->setWordWrap(true);
    notice->setTextFormat(Qt::PlainText); // a label scanned is no markup
    notice->hide();
    column->addWidget(notice);
    failures_title = new QLabel(side);
    failures_title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    failures = new QListWidget(side);
    failures->setObjectName(QStringLiteral("failures"));
    failures->setStyleSheet(QStringLiteral("font-size: %1px;").arg(kListPixels));
    failures->setWordWrap(true);
    failures->setAlternatingRowColors(true);
    failures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart = new YieldChart(side);
    column->addWidget(failures_title);
    column->addWidget(failures, 1);
    column->addWidget(chart);
    return side;
}

void StationWindow::set_language(const Language &language)
{
    if (language.code() == current.code())
        return;
    current = language;
    languages->setCurrentIndex(languages->findData(current.code()));
    retranslate();
}

void StationWindow::retranslate()
{
    using namespace station_text;
    setWindowTitle(kTitle.in(current));
    show_operator();
    if (scan_notice)
        put_notice(scan_words(*scan_notice));
    language_label->setText(kLanguage.in(current));
    failures_title->setText(kFailures.in(current));
    const QList<ImageFacts> catalogue = station.catalogue_images();
    if (catalogue.isEmpty()) {
        image_label->setText(
            QStringLiteral("%1: <b>%2</b>  %3  sha256&nbsp;%4")
                .arg(kImage.in(current), file_of(image.name).toHtmlEscaped(),
                    image.identity.toHtmlEscaped(), image.sha256.left(kShownHashDigits)));
    } else {
        // each image by its file and its model; the hashes in the tooltip
        QStringList shown;
        QStringList whole;
        for (const ImageFacts &facts : catalogue) {
            shown << QStringLiteral("<b>%1</b>&nbsp;%2")
                         .arg(file_of(facts.name).toHtmlEscaped(), facts.identity.toHtmlEscaped());
            whole << QStringLiteral("%1  %2  sha256 %3")
                         .arg(pathnames::printable(facts.name), facts.identity, facts.sha256);
        }
        image_label->setText(QStringLiteral("%1:<br>%2")
                                 .arg(kImages.in(current, int(catalogue.size())),
                                     shown.join(QStringLiteral("<br>"))));
        image_label->setToolTip(whole.join(QLatin1Char('\n')));
    }
    grid->set_language(current);
    chart->set_language(current);
    counts_dirty = true;
    failures_dirty = true;
    refresh();
}

void StationWindow::ended(const Result &result)
{
    board.finished(result);
    if (result.failure.fault == Fault::StationDied)
        Q_EMIT said(QStringLiteral("%1: %2%3")
                        .arg(pathnames::printable(result.device), reason_of(result),
                            result.failure.without_firmware
                                ? QStringLiteral("; the box is left without working firmware")
                                : QString()));
}

void StationWindow::set_plan(const QList<SlotPlace> &places, bool from_file)
{
    board.set_plan(places, from_file);
    refresh();
}

void StationWindow::recall(const QList<shiftlog::PastEnd> &ends)
{
    board.recall(ends);
    refresh();
}

void StationWindow::refresh()
{
    grid->refresh();
    if (counts_dirty)
        show_counts();
    if (failures_dirty)
        show_failures();
    chart->show_figures(board.shift().per_ten_minutes(QDateTime::currentDateTime()));
    show_banner();
}

void StationWindow::show_counts()
{
    using namespace station_text;
    counts_dirty = false;
    const ShiftTally &shift = board.shift();
    const BoxCount::Figures &boxes = shift.boxes();
    const int yield = shift.first_pass_yield_percent();
    const auto number = [](int n) { return QString::number(n); };
    QStringList counts {bold_count(kBoxes.in(current), number(boxes.boxes)),
        bold_count(kUpgraded.in(current), number(boxes.upgraded()),
            QStringLiteral(" (%1)").arg(kUpgradedSplit.in(current).arg(
                number(boxes.upgraded_first_time), number(boxes.upgraded_after_repair)))),
        bold_count(kFailed.in(current), number(boxes.failed)),
        bold_count(kNoAnswerCount.in(current), number(boxes.no_answer))};
    if (boxes.stopped > 0)
        counts << bold_count(kStopped.in(current), number(boxes.stopped));
    counts << bold_count(kFirstPassYield.in(current),
        yield < 0 ? QStringLiteral("–") : QStringLiteral("%1&nbsp;%").arg(yield))
           << bold_count(kAttempts.in(current), number(boxes.attempts))
           << bold_count(
                  kLastHour.in(current), number(shift.last_hour(QDateTime::currentDateTime())));
    counts_label->setText(counts.join(QStringLiteral(" &nbsp; ")));
}

void StationWindow::show_failures()
{
    failures_dirty = false;
    failures->clear();
    using namespace station_text;
    // time, port and the cause in a few words on the first line, what became
    // of the box too; the step and the whole reason below
    for (const ShiftTally::Failed &failure : board.shift().failures()) {
        QString cause = fault_text::headline(failure.failure, current);
        if (failure.failure.without_firmware)
            cause += QStringLiteral(" · ") + kNoFirmware.in(current);
        auto *item = new QListWidgetItem(
            QStringLiteral("%1   %2   %3\n%4")
                .arg(failure.time.toString(QStringLiteral("HH:mm:ss")),
                    pathnames::printable(failure.device).section(QLatin1Char('/'), -1), cause,
                    kFailedIn.in(current).arg(
                        step(failure.failure.step, current), reason_words(failure))),
            failures);
        item->setToolTip(pathnames::printable(failure.device));
    }
}

void StationWindow::set_banner_colours(const char *colours)
{
    // a style set anew polishes the label anew: only when it changes
    const QString style = banner_style(colours);
    if (banner->styleSheet() != style)
        banner->setStyleSheet(style);
}

QString StationWindow::reason_words(const ShiftTally::Failed &failure) const
{
    using namespace station_text;
    if (failure.recorded_reason.isEmpty())
        return reason(failure.failure, current);
    // read back from the log: the record's own words are English, with all
    // their facts; in another language the code's words, where the code is known
    if (current.code() != Language::english().code() && failure.failure.fault != Fault::Unknown)
        return fault_text::headline(failure.failure, current);
    return failure.recorded_reason;
}

QString StationWindow::summary_words(const SlotBoard::Summary &summary) const
{
    using namespace station_text;
    QString words = kSummary.in(current, summary.ended).arg(summary.upgraded);
    const std::pair<int, const CountEntry *> groups[]
        = {{summary.repair, &kSummaryRepair}, {summary.plug_in_again, &kSummaryPlugIn},
            {summary.set_aside, &kSummarySetAside}, {summary.technician, &kSummaryTechnician}};
    for (const auto &[count, entry] : groups) {
        if (count > 0)
            words += kSummaryAnd.in(current) + entry->in(current, count);
    }
    return words;
}

void StationWindow::show_banner()
{
    using namespace station_text;
    if (closable) {
        banner->hide();
        return;
    }
    if (station.taking_new_boxes()) {
        // every slot of the bench has ended: the lot can go
        // the line's silence first: no box goes on while it lasts
        const int waiting = station.waiting_for_line();
        if (waiting > 0) {
            set_banner_colours(kLineColour);
            banner->setText(kLineSilent.in(current, waiting));
            banner->show();
            return;
        }
        const std::optional<SlotBoard::Summary> summary = board.all_ended();
        if (summary) {
            set_banner_colours(kSummaryColour);
            banner->setText(summary_words(*summary));
        }
        banner->setVisible(summary.has_value());
        return;
    }
    set_banner_colours(kStopColour);
    const int running = station.running();
    QString text = kFinishing.in(current, running);
    if (station.stop_requests() == 1)
        text += QStringLiteral(" — ") + kCloseAgain.in(current);
    banner->setText(text);
    banner->show();
}

void StationWindow::closeEvent(QCloseEvent *event)
{
    if (closable) {
        event->accept();
        return;
    }
    event->ignore();
    station.request_stop();
    refresh();
}

void StationWindow::show_notice(const QString &line)
{
    scan_notice.reset();
    put_notice(line);
}

void StationWindow::put_notice(const QString &line)
{
    notice->setText(line);
    notice->setVisible(!line.isEmpty());
}

void StationWindow::close_by_signal()
{
    by_signal = true;
    close();
}

void StationWindow::station_done()
{
    closable = true;
    tick.stop();
    refresh();
    // a box by the bench's name for its slot too, where the plan gives one
    const auto named = [this](const QString &device) {
        const QString label = board.label_of(device);
        const QString port = pathnames::printable(device);
        return label.isEmpty() ? port : QStringLiteral("%1 (%2)").arg(label, port);
    };
    for (const QString &device : station.abandoned())
        Q_EMIT said(QStringLiteral("%1: abandoned; the box is left without working firmware. "
                                   "Upgrade it again to repair it.")
                        .arg(named(device)));
    if (!station.abandoned().isEmpty() && !by_signal) {
        using namespace station_text;
        QStringList names;
        for (const QString &device : station.abandoned())
            names << named(device);
        QMessageBox box(QMessageBox::Warning, kAbandonedTitle.in(current),
            kAbandoned.in(current) + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')),
            QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("abandoned"));
        box.exec();
    }
    close();
}
