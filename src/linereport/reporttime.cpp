#include "reporttime.h"

#include <QDateTime>
#include <QTimeZone>

namespace report_time {
namespace {
    // no zone moves its clocks forward by more than this
    constexpr int kLongestSkipMinutes = 180;

    // Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
    qint64 days_from_civil(qint64 year, unsigned month, unsigned day)
    {
        // Years run from March here, so a leap day comes last: 1970-01-01 becomes day 306 (from 0)
        // of year 1969, day 135080 of era 4, and 4 * 146097 + 135080 - 719468 gives 0.
        year -= month <= 2;
        const qint64 era = (year >= 0 ? year : year - 399) / 400;
        const unsigned year_of_era = unsigned(year - era * 400);
        const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const unsigned day_of_era
            = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
        return era * 146097 + qint64(day_of_era) - 719468;
    }

    bool leap(int year)
    {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }

    int days_in(int year, int month)
    {
        constexpr int kDays[] {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && leap(year) ? 29 : kDays[month - 1];
    }

    bool digits(const char *text, int count, int *value)
    {
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            sum = sum * 10 + (text[i] - '0');
        }
        *value = sum;
        return true;
    }
} // namespace

bool parse_record_time(const QByteArray &text, qint64 *ms)
{
    // the one form the stations write, read without QDateTime: a million
    // records are read in a few seconds
    const char *p = text.constData();
    int year, month, day, hour, minute, second, milli = 0;
    if (text.size() < 20 || !digits(p, 4, &year) || p[4] != '-' || !digits(p + 5, 2, &month)
        || p[7] != '-' || !digits(p + 8, 2, &day) || p[10] != 'T' || !digits(p + 11, 2, &hour)
        || p[13] != ':' || !digits(p + 14, 2, &minute) || p[16] != ':'
        || !digits(p + 17, 2, &second))
        return false;
    int at = 19;
    if (p[at] == '.') {
        if (text.size() < 24 || !digits(p + 20, 3, &milli))
            return false;
        at = 23;
    }
    // a date of the calendar, as a station's clock writes one: never a
    // 31 February, a year 0 or a leap second
    if (at != text.size() - 1 || p[at] != 'Z' || year < 1 || month < 1 || month > 12 || day < 1
        || day > days_in(year, month) || hour > 23 || minute > 59 || second > 59)
        return false;
    *ms = ((days_from_civil(year, unsigned(month), unsigned(day)) * 24 + hour) * 60 + minute)
            * 60000LL
        + second * 1000LL + milli;
    return true;
}

bool parse_bound(const QString &text, qint64 *ms)
{
    QString normal = text.trimmed();
    normal.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime when;
    const QDate date = QDate::fromString(normal, Qt::ISODate);
    if (date.isValid() && !normal.contains(QLatin1Char('T'))) {
        when = date.startOfDay();
    } else {
        when = QDateTime::fromString(normal, Qt::ISODateWithMs);
        // a local time the clocks skipped (spring forward): the moment the
        // skip ended, the first minute the local clock shows after it
        const QDateTime read = QDateTime::fromString(normal + QLatin1Char('Z'), Qt::ISODateWithMs);
        for (int minute = 1; !when.isValid() && read.isValid() && minute <= kLongestSkipMinutes;
             ++minute) {
            const QDateTime later(read.date(), read.time().addSecs(60 * minute));
            if (later.isValid() && later.time() > read.time())
                when = QDateTime(later.date(), QTime(later.time().hour(), later.time().minute()));
        }
    }
    if (!when.isValid())
        return false;
    *ms = when.toMSecsSinceEpoch();
    return true;
}

QString minute_text(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
} // namespace report_time
