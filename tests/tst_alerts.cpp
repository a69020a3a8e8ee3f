// The example alert rules and the PromQL of the line's guide, tried by
// `promtool test rules` on what a station really writes: a tovaflash
// station upgrades and fails virtual boxes, each state of its --metrics
// file is taken as it stands, and the states are played to Prometheus one
// after the other, as a scrape every minute would have seen them.

#include "broker.h"
#include "childprocess.h"
#include "hub.h"
#include "testimage.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
constexpr int kRunMs = 60000;
constexpr char kInstance[] = R"(instance="st1",job="tova-stations")";

// One state of the file, and when it was taken.
struct Snapshot
{
    qint64 taken_s = 0;
    QMap<QString, double> samples; // by series, as written
};

Snapshot snapshot_of(const QByteArray &text)
{
    Snapshot snapshot;
    snapshot.taken_s = QDateTime::currentSecsSinceEpoch();
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int space = line.lastIndexOf(' ');
        snapshot.samples.insert(
            QString::fromUtf8(line.left(space)), line.mid(space + 1).toDouble());
    }
    return snapshot;
}

// A series as the scrape of station st1 labels it.
QString scraped(const QString &series)
{
    const int brace = series.indexOf('{');
    if (brace < 0)
        return series + '{' + kInstance + '}';
    return series.left(series.size() - 1) + ',' + kInstance + '}';
}

// The states, each held for its minutes, played from minute `from`.
struct Timeline
{
    struct Span
    {
        int from_min;
        int minutes;
        Snapshot state;
    };
    QList<Span> spans;
    int end_min = 0;

    void hold(const Snapshot &state, int minutes)
    {
        spans.append({end_min, minutes, state});
        end_min += minutes;
    }
    void start_at(int minute) { end_min = minute; }

    // promtool's input series: a value a minute from 0, `_` where the file
    // did not hold the series. A time in seconds since the epoch keeps its
    // distance from when its state was taken, which is its span's start.
    QString input_series() const
    {
        QMap<QString, QStringList> values;
        for (const Span &span : spans)
            for (auto it = span.state.samples.cbegin(); it != span.state.samples.cend(); ++it)
                values[scraped(it.key())];
        for (auto &list : values)
            for (int minute = 0; minute < end_min; ++minute)
                list << QStringLiteral("_");
        for (const Span &span : spans)
            for (auto it = span.state.samples.cbegin(); it != span.state.samples.cend(); ++it) {
                const bool time = it.key().endsWith(QLatin1String("_seconds"));
                for (int minute = span.from_min; minute < span.from_min + span.minutes; ++minute) {
                    double value = it.value();
                    if (time && value > 0)
                        value = span.from_min * 60.0 - double(span.state.taken_s - qint64(value));
                    values[scraped(it.key())][minute] = QString::number(value, 'g', 17);
                }
            }
        QString out;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out += QStringLiteral("      - series: '%1'\n        values: '%2'\n")
                       .arg(it.key(), it.value().join(' '));
        return out;
    }
};

// The scrape's own series: the exporter answers from minute `from` on.
QString exporter_up(int from_min, int end_min)
{
    QStringList values;
    for (int minute = 0; minute < end_min; ++minute)
        values << (minute < from_min ? QStringLiteral("_") : QStringLiteral("1"));
    return QStringLiteral("      - series: 'up{%1}'\n        values: '%2'\n")
        .arg(QLatin1String(kInstance), values.join(' '));
}
} // namespace

class TestAlerts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void the_rules_on_a_stations_own_counts();
    void the_broker_alert_on_a_stations_own_figures();

private:
    // Waits until the file holds every line given, and takes it.
    bool take(Snapshot *snapshot, const QStringList &lines);
    bool start_station(const QStringList &more = QStringList());
    // promtool's test of the rules on these input series, with these checks
    void run_promtool(const QString &series, const QString &checks);
    bool stop_station();

    SmallImageFile small;
    QTemporaryDir dir;
    QString metrics;
    QString line_down; // while it exists, the line's MES cannot be asked
    std::unique_ptr<Hub> hub;
    ChildProcess station;
    QByteArray last_text;
};

void TestAlerts::initTestCase()
{
    QVERIFY(small.dir.isValid() && dir.isValid());
    metrics = dir.filePath(QStringLiteral("tova.prom"));
    line_down = dir.filePath(QStringLiteral("line-down"));
    hub = std::make_unique<Hub>(small.bytes);
}

bool TestAlerts::take(Snapshot *snapshot, const QStringList &lines)
{
    const bool all_there = QTest::qWaitFor(
        [&] {
            QFile file(metrics);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            last_text = file.readAll();
            for (const QString &line : lines)
                if (!last_text.contains('\n' + line.toUtf8() + '\n'))
                    return false;
            return true;
        },
        kRunMs);
    *snapshot = snapshot_of(last_text);
    if (!all_there)
        qWarning("waited for %s in:\n%s", qPrintable(lines.join(", ")), last_text.constData());
    return all_there;
}

bool TestAlerts::start_station(const QStringList &more)
{
    station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // the line's MES answers, but for while the test has it down
    const QString client = write_script(dir, QStringLiteral("mes-client"),
        "cat > /dev/null\n[ -e '" + line_down.toUtf8()
            + "' ] && { echo 'mes unreachable'; exit 75; }\nexit 0\n");
    if (client.isEmpty())
        return false;
    station.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {"--watch", "--fast", "--restart-settle", "0", "--ports-glob", hub->glob(),
            "--image", small.path, "--metrics", metrics, "--station", "line-a-1", "--check-in",
            client}
            + more);
    return station.waitForStarted(kRunMs);
}

bool TestAlerts::stop_station()
{
    ::kill(pid_t(station.processId()), SIGTERM);
    return station.waitForFinished(kRunMs) && station.exitCode() == 0;
}

// Slot a fails three boxes in a row, each with another fault, while
// seventeen boxes are upgraded in slots of their own: a yield of 17/20.
// The station stops, and starts again with no box for half an hour.
void TestAlerts::the_rules_on_a_stations_own_counts()
{
    const QString a = QStringLiteral("slot=\"%1\"").arg(hub->link("a"));
    const auto in_a_row = [&a](int failures) {
        return QStringLiteral("tova_slot_failures_in_a_row{%1} %2").arg(a).arg(failures);
    };
    const auto upgraded = [](int boxes) {
        return QStringLiteral("tova_results_total{result=\"ok\"} %1").arg(boxes);
    };
    const QList<BoxFaults> failing = [] {
        BoxFaults refused;
        refused.write_status_block = 2;
        BoxFaults erase_refused;
        erase_refused.erase_status = 0x02;
        BoxFaults silent_at_restart;
        silent_at_restart.no_restart_reply = true;
        return QList<BoxFaults> {refused, erase_refused, silent_at_restart};
    }();

    QVERIFY(start_station());
    Timeline timeline;
    timeline.start_at(6 * 60); // 06:00, when the shift begins
    const int station_from = timeline.end_min;
    Snapshot state;
    // born: every count at 0 before the first box
    QVERIFY2(take(&state, {"tova_up 1", upgraded(0), "tova_results_total{result=\"failed\"} 0"}),
        last_text.constData());
    timeline.hold(state, 10);
    int ok = 0;
    const QString failed_in_a
        = QStringLiteral("tova_slot_attempts_total{%1,result=\"failed\"} %2").arg(a);
    for (int failure = 1; failure <= 3; ++failure) {
        // the box takes longer than a scrape: slot a is seen at 0 first
        BoxFaults slow = failing.at(failure - 1);
        slow.erase_delay_ms = 3000;
        QVERIFY(hub->plug("a", slow));
        QVERIFY2(take(&state, {failed_in_a.arg(failure - 1)}), last_text.constData());
        timeline.hold(state, 1);
        const int upgrades = failure < 3 ? 1 : 15;
        for (int i = 0; i < upgrades; ++i)
            QVERIFY(hub->plug(QStringLiteral("b%1").arg(ok + i)));
        ok += upgrades;
        QVERIFY2(take(&state, {in_a_row(failure), upgraded(ok), "tova_upgrades_running 0"}),
            last_text.constData());
        timeline.hold(state, failure < 3 ? 10 : 15);
        hub->unplug("a");
    }
    QVERIFY(last_text.contains("tova_info{station=\"line-a-1\",program=\"tovaflash\""));
    const int third_failure_min = timeline.end_min - 15;

    // a stop leaves nothing that counts
    QVERIFY(stop_station());
    QVERIFY(take(&state, {"tova_up 0"}));
    QVERIFY2(!last_text.contains("tova_results_total"), last_text.constData());
    const int stopped_min = timeline.end_min;
    timeline.hold(state, 8);
    for (int i = 0; i < ok; ++i)
        hub->unplug(QStringLiteral("b%1").arg(i));
    QVERIFY(start_station());
    QVERIFY(take(&state, {"tova_up 1", upgraded(0), "tova_last_result_timestamp_seconds 0"}));
    const int restart_min = timeline.end_min;
    timeline.hold(state, 50);
    // the MES goes down with a box in its slot, for four minutes
    write_file(dir, QStringLiteral("line-down"), "");
    QVERIFY(hub->plug("w"));
    QVERIFY2(take(&state, {"tova_boxes_waiting_for_line 1"}), last_text.constData());
    const int line_down_min = timeline.end_min;
    timeline.hold(state, 4);
    QVERIFY(QFile::remove(line_down));
    QVERIFY2(take(&state, {"tova_boxes_waiting_for_line 0", upgraded(1)}), last_text.constData());
    timeline.hold(state, 4);
    QVERIFY(stop_station());

    QString rules;
    const auto expect = [&rules](const QString &alert, int minute, const QString &alerts) {
        rules += QStringLiteral("      - eval_time: %1m\n        alertname: %2\n")
                     .arg(minute)
                     .arg(alert);
        if (!alerts.isEmpty())
            rules += QStringLiteral("        exp_alerts:\n") + alerts;
    };
    const QString instance = QStringLiteral("instance: st1, job: tova-stations");
    const QString down = QStringLiteral(
        "          - exp_labels: {severity: critical, %1}\n"
        "            exp_annotations: {summary: \"st1: the station is not running\"}\n")
                             .arg(instance);
    // the exporter answers 10 minutes before the station runs
    expect("TovaStationDown", station_from - 1, down);
    expect("TovaStationDown", station_from + 5, QString());
    expect("TovaStationDown", stopped_min + 3, QString()); // for 5 minutes first
    expect("TovaStationDown", stopped_min + 6, down);
    expect("TovaStationDown", restart_min + 1, QString());
    // the third failure in a row, not the second
    expect("TovaSlotFailing", third_failure_min - 1, QString());
    expect("TovaSlotFailing", third_failure_min,
        QStringLiteral("          - exp_labels: {severity: warning, %1, %2}\n"
                       "            exp_annotations: {summary: \"st1 slot %3: 3 boxes failed in a "
                       "row\"}\n")
            .arg(instance, QString(a).replace('=', ": "), hub->link("a")));
    // 17 of 20, for 10 minutes
    expect("TovaYieldLow", third_failure_min + 9, QString());
    expect("TovaYieldLow", third_failure_min + 11,
        QStringLiteral("          - exp_labels: {severity: warning, instance: st1}\n"
                       "            exp_annotations: {summary: \"st1: yield 85% in the last "
                       "hour\"}\n"));
    // silent half an hour after its restart, not at once
    expect("TovaStationSilent", restart_min + 25, QString());
    expect("TovaStationSilent", restart_min + 40,
        QStringLiteral("          - exp_labels: {severity: warning, %1}\n"
                       "            exp_annotations: {summary: \"st1: no box has ended for 30 "
                       "minutes\"}\n")
            .arg(instance));

    // boxes waiting for the line two minutes on, and no more once it answers
    expect("TovaLineNotAnswering", line_down_min + 1, QString());
    expect("TovaLineNotAnswering", line_down_min + 3,
        QStringLiteral("          - exp_labels: {severity: critical, %1}\n"
                       "            exp_annotations: {summary: \"st1: 1 boxes wait for the line's "
                       "MES, which does not answer\"}\n")
            .arg(instance));
    expect("TovaLineNotAnswering", line_down_min + 5, QString());

    // the guide's yield per station, and the slots that fail most
    const QString queries = QStringLiteral(
        "    promql_exp_test:\n"
        "      - expr: >\n"
        "          sum by (instance) (increase(tova_results_total{result=\"ok\"}[1h]))\n"
        "          / sum by (instance) (increase(tova_results_total{result=~\"ok|failed\"}[1h]))\n"
        "        eval_time: %1m\n"
        "        exp_samples:\n"
        "          - labels: '{instance=\"st1\"}'\n"
        "            value: 0.85\n"
        "      - expr: topk(1, sum by (instance, slot) "
        "(increase(tova_slot_attempts_total{result=\"failed\"}[1h])))\n"
        "        eval_time: %1m\n"
        "        exp_samples:\n"
        "          - labels: '{instance=\"st1\",%2}'\n"
        "            value: 3\n")
                                .arg(third_failure_min + 14)
                                .arg(a);

    run_promtool(timeline.input_series() + exporter_up(station_from - 10, timeline.end_min),
        QStringLiteral("    alert_rule_test:\n") + rules
            + QString(queries).replace(
                QLatin1String("promql_exp_test"), QLatin1String("promql_expr_test")));
}

// A station that speaks CFX loses its broker for a quarter of an hour.
void TestAlerts::the_broker_alert_on_a_stations_own_figures()
{
    // a bench of its own: nothing the test before left is upgraded here
    hub = std::make_unique<Hub>(small.bytes);
    Broker broker(dir.filePath(QStringLiteral("broker")));
    QString problem;
    QVERIFY2(broker.start(&problem), qPrintable(problem));
    QVERIFY(
        start_station({"--cfx", broker.url(QStringLiteral("/queue/alerts")), "--cfx-password-file",
            broker.password_file(), "--cfx-outbox", dir.filePath(QStringLiteral("outbox"))}));
    Timeline timeline;
    Snapshot state;
    QVERIFY2(
        take(&state, {"tova_up 1", "tova_cfx_broker_connected 1", "tova_cfx_outbox_messages 0"}),
        last_text.constData());
    timeline.hold(state, 5);
    QVERIFY2(broker.stop_app(&problem), qPrintable(problem));
    QVERIFY(hub->plug("x"));
    // the box goes on; its messages wait
    QVERIFY2(take(&state, {"tova_cfx_broker_connected 0", "tova_results_total{result=\"ok\"} 1"}),
        last_text.constData());
    QVERIFY2(!last_text.contains("\ntova_cfx_outbox_messages 0\n"),
        last_text.mid(last_text.indexOf("# HELP tova_cfx")).constData());
    const int lost_min = timeline.end_min;
    timeline.hold(state, 15);
    QVERIFY2(broker.start_app(&problem), qPrintable(problem));
    QVERIFY2(take(&state, {"tova_cfx_broker_connected 1", "tova_cfx_outbox_messages 0"}),
        last_text.constData());
    const int back_min = timeline.end_min;
    timeline.hold(state, 5);
    QVERIFY(stop_station());
    hub->unplug("x");

    const QString alert = QStringLiteral(
        "          - exp_labels: {severity: warning, instance: st1, job: tova-stations}\n"
        "            exp_annotations: {summary: \"st1: its CFX broker has not been reached for "
        "10 minutes\"}\n");
    QString rules;
    for (const auto &[minute, firing] :
        {std::pair {lost_min + 9, false}, {lost_min + 11, true}, {back_min + 1, false}}) {
        rules += QStringLiteral("      - eval_time: %1m\n        alertname: "
                                "TovaStationBrokerUnreachable\n")
                     .arg(minute);
        if (firing)
            rules += QStringLiteral("        exp_alerts:\n") + alert;
    }
    run_promtool(timeline.input_series() + exporter_up(0, timeline.end_min),
        QStringLiteral("    alert_rule_test:\n") + rules);
}

void TestAlerts::run_promtool(const QString &series, const QString &checks)
{
    QString test = QStringLiteral("rule_files:\n  - %1\nevaluation_interval: 1m\ntests:\n"
                                  "  - interval: 1m\n    input_series:\n")
                       .arg(QStringLiteral(ALERT_RULES_PATH));
    test += series + checks;
    const QString path = dir.filePath(QStringLiteral("alerts_test.yml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(test.toUtf8());
    file.close();
    ChildProcess promtool;
    promtool.setProcessChannelMode(QProcess::MergedChannels);
    promtool.start(QStringLiteral("promtool"), {"test", "rules", path});
    QVERIFY2(promtool.waitForFinished(kRunMs), "promtool (scripts/deps.sh installs it)");
    QVERIFY2(promtool.exitCode() == 0,
        qPrintable(QString::fromUtf8(promtool.readAll()) + "\n--- " + path));
}

QTEST_GUILESS_MAIN(TestAlerts)
#include "tst_alerts.moc"
