// The station window and its barcode scanner: who is at the station, and
// each unit's label to the box it is for.

#include "stationwindow.h"

#include "tilegrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

// Meant to be called once: a second call would connect the tile and port signals again, and each
// touch would be handled twice. reader and taker are made first because the connections below use
// them, and show_operator() does nothing until taker exists.
void StationWindow::take_scans(const ScanReader::Rules &scanner, const ScanTaker::Rules &rules)
{
    reader = std::make_unique<ScanReader>(scanner);
    taker = std::make_unique<ScanTaker>(station, board, rules);
    // Installed on the application, the reader sees key events before the widget they are meant
    // for, wherever the focus is.
    qApp->installEventFilter(reader.get());
    connect(reader.get(), &ScanReader::scanned, this, &StationWindow::scanned);
    // a label waiting for a choice goes to the tile touched
    connect(grid, &TileGrid::touched, this, [this](const QString &device) {
        if (!taker->held_label().isEmpty())
            show_taken(taker->give_held_to(device));
    });
    // a label scanned before its box goes to the next box plugged in
    connect(&station, &StationView::port_seen, this, [this](const QString &device) {
        // No value means that this box changes nothing for the scans, and a notice on show stays.
        if (const std::optional<ScanTaker::Taken> taken = taker->box_seen(device))
            show_taken(*taken);
    });
    operator_line->show();
    badge_entry->show();
    show_operator();
}

void StationWindow::scanned(const QString &code)
{
    show_taken(taker->take(code));
}

void StationWindow::show_taken(const ScanTaker::Taken &taken)
{
    using What = ScanTaker::Taken::What;
    switch (taken.what) {
    case What::Operator:
        show_operator();
        show_notice(QString());
        return;
    case What::Labelled:
        board.labelled(taken.device, taken.code);
        show_notice(QString());
        return;
    case What::Held:
    case What::ChooseTile:
    case What::Refused:
        // The result is kept, not just its words, so that retranslate() can word it again in a new
        // language. put_notice() is used because show_notice() would reset scan_notice.
        scan_notice = taken;
        put_notice(scan_words(taken));
        return;
    }
}

QString StationWindow::scan_words(const ScanTaker::Taken &taken) const
{
    using namespace station_text;
    using What = ScanTaker::Taken::What;
    using Why = UnitLabels::Refusal::Why;
    if (taken.what == What::Held)
        return kLabelForNextBox.in(current).arg(taken.code);
    if (taken.what == What::ChooseTile)
        return kChooseTile.in(current, taken.boxes).arg(taken.code);
    // The refusal is read only once Held and ChooseTile are ruled out. Why::None falls through to
    // an empty text, for which put_notice() hides the label.
    switch (taken.refusal.why) {
    case Why::Pattern:
        return kLabelNotOfLine.in(current).arg(taken.code);
    case Why::UpgradedBefore:
        // One arg() call fills all the places in a single pass, so a scanned code that contains
        // "%2" is not itself filled in.
        return kLabelUpgradedBefore.in(current).arg(taken.code, taken.refusal.slot,
            taken.refusal.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    case Why::OnAnotherBox:
        return kLabelOnAnotherBox.in(current).arg(taken.code, taken.refusal.slot);
    case Why::None:
        break;
    }
    return QString();
}

void StationWindow::show_operator()
{
    using namespace station_text;
    // retranslate() calls this from the constructor too, before scans are taken; the operator's
    // line is left as it is then.
    if (!taker)
        return;
    const QString who = station.operator_name();
    operator_line->setText(who.isEmpty() ? kScanBadge.in(current) : kOperator.in(current).arg(who));
    badge_entry->setPlaceholderText(kTypeBadge.in(current));
}
