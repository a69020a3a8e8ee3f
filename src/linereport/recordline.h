#pragma once

// A line of a station's log or of `journalctl -o json`, read field by field
// as the stations write them: each field's state (absent, text, a value no
// station writes), and a fast reader of the flat JSON objects the stations
// write, with QJsonDocument for any other line. For boxrecord.cpp alone.

#include "pathnames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>

#include <cmath>

namespace record_line {

// Records of a later major version may mean other things by their fields.
inline int major_of(const QString &version, bool *ok)
{
    return version.section(QLatin1Char('.'), 0, 0).toInt(ok);
}

// What a field of a line holds: nothing, text, or a value no station writes.
enum class FieldState { Absent, Text, Wrong };

inline FieldState flag_word(QStringView word, bool *flag)
{
    if (word != QLatin1String("true") && word != QLatin1String("false"))
        return FieldState::Wrong;
    *flag = word == QLatin1String("true");
    return FieldState::Text;
}

inline FieldState number_word(const QString &word, double *number)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return FieldState::Wrong;
    *number = value;
    return FieldState::Text;
}

// A text field: a string, or null for none. A NUL inside would let two
// values read alike, so it is no text either.
inline FieldState text_field(const QJsonValue &value, QString *text)
{
    if (value.isUndefined())
        return FieldState::Absent;
    if (value.isNull())
        return FieldState::Text;
    if (!value.isString())
        return FieldState::Wrong;
    *text = value.toString();
    return text->contains(QChar(0)) ? FieldState::Wrong : FieldState::Text;
}

// A journal field: a string, the bytes of one that is no UTF-8 (an array of
// numbers), or a field given more than once (an array of those), whose
// values must then agree.
inline FieldState journal_field(const QJsonValue &value, QString *text, bool nested = false)
{
    if (!value.isArray())
        return text_field(value, text);
    const QJsonArray array = value.toArray();
    if (array.isEmpty())
        return FieldState::Wrong;
    if (array.first().isDouble()) {
        QByteArray bytes;
        for (const QJsonValue &byte : array) {
            const double number = byte.toDouble(-1);
            if (!byte.isDouble() || number < 1 || number > 255 || number != int(number))
                return FieldState::Wrong; // a NUL, or no byte at all
            bytes += char(int(number));
        }
        *text = pathnames::from_bytes(bytes);
        return FieldState::Text;
    }
    if (nested)
        return FieldState::Wrong;
    for (int i = 0; i < array.size(); ++i) {
        QString each;
        if (journal_field(array.at(i), &each, true) != FieldState::Text || (i > 0 && each != *text))
            return FieldState::Wrong;
        *text = each;
    }
    return FieldState::Text;
}

inline bool torn(const QByteArray &line, const QJsonParseError &error)
{
    // a record cut short by a crash or a full disk, or the tail of one
    const bool opens = line.startsWith('{');
    const bool closes = line.endsWith('}');
    return (opens && !closes) || (!opens && closes) || (opens && error.offset >= line.size() - 1);
}

struct Fields
{
    QString host, station, time, device, slot, usb_serial, result, fault, reason, image, sha256,
        identity, box_identity, step, version, slot_label, label, operator_name;
    bool has_version = false;
    bool same_box = false;
    double seconds = 0;
    QString wrong; // the first field whose value no station writes
};

// A line the stations write: one JSON object of one level, its keys and
// strings plain ASCII without escapes, its other values numbers, true,
// false or null. Read here in a fraction of what QJsonDocument takes; any
// other line goes to QJsonDocument, which has the last word.
class FlatObject
{
public:
    bool scan(const QByteArray &line)
    {
        pairs.clear();
        text = line.constData();
        end = text + line.size();
        at = text;
        skip_space();
        if (!take('{'))
            return false;
        skip_space();
        if (take('}'))
            return rest_is_space();
        for (;;) {
            Pair pair;
            if (!string(&pair.key))
                return false;
            skip_space();
            if (!take(':'))
                return false;
            skip_space();
            pair.is_string = at < end && *at == '"';
            if (!(pair.is_string ? string(&pair.value) : plain_value(&pair.value)))
                return false;
            pairs.append(pair);
            skip_space();
            if (take('}'))
                return rest_is_space();
            if (!take(','))
                return false;
            skip_space();
        }
    }

    bool has(QLatin1String key) const { return find(key) != nullptr; }
    // a string's text, or null for none; a number or true is no text
    FieldState text_of(QLatin1String key, QString *text) const
    {
        const Pair *pair = find(key);
        if (!pair)
            return FieldState::Absent;
        if (pair->is_string)
            *text = QString(pair->value);
        else if (pair->value != QLatin1String("null"))
            return FieldState::Wrong;
        return FieldState::Text;
    }

    // a number, or in a journal entry a number as text
    FieldState number_of(QLatin1String key, double *number) const
    {
        const Pair *pair = find(key);
        if (!pair)
            return FieldState::Absent;
        return number_word(QString(pair->value), number);
    }

    // true, false, or none; in a journal entry the word as text
    FieldState flag_of(QLatin1String key, bool *flag) const
    {
        const Pair *pair = find(key);
        if (!pair)
            return FieldState::Absent;
        return flag_word(QString(pair->value), flag);
    }

private:
    struct Pair
    {
        QLatin1String key;
        QLatin1String value;
        bool is_string = false;
    };

    const Pair *find(QLatin1String key) const
    {
        // the last of a key given twice, as QJsonObject keeps it
        for (int i = pairs.size() - 1; i >= 0; --i)
            if (pairs.at(i).key == key)
                return &pairs.at(i);
        return nullptr;
    }
    void skip_space()
    {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }
    bool take(char c)
    {
        if (at < end && *at == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool rest_is_space()
    {
        skip_space();
        return at == end;
    }
    bool string(QLatin1String *out)
    {
        if (!take('"'))
            return false;
        const char *begin = at;
        while (at < end && *at != '"') {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte == '\\' || byte < 0x20 || byte >= 0x80)
                return false;
            ++at;
        }
        if (at == end)
            return false;
        *out = QLatin1String(begin, int(at - begin));
        ++at;
        return true;
    }
    bool digits()
    {
        const char *begin = at;
        while (at < end && *at >= '0' && *at <= '9')
            ++at;
        return at > begin;
    }
    bool plain_value(QLatin1String *out)
    {
        const char *begin = at;
        for (const char *word : {"true", "false", "null"}) {
            const int length = int(qstrlen(word));
            if (end - at >= length && qstrncmp(at, word, uint(length)) == 0) {
                at += length;
                *out = QLatin1String(begin, length);
                return true;
            }
        }
        // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
        take('-');
        if (take('0')) {
        } else if (at < end && *at >= '1' && *at <= '9') {
            digits();
        } else {
            return false;
        }
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        *out = QLatin1String(begin, int(at - begin));
        return true;
    }

    QVarLengthArray<Pair, 48> pairs;
    const char *text = nullptr;
    const char *end = nullptr;
    const char *at = nullptr;
};

// The same questions of a QJsonObject.
struct JsonSource
{
    const QJsonObject &object;
    bool journal_entry = false;
    bool has(QLatin1String key) const { return object.contains(key); }
    FieldState text_of(QLatin1String key, QString *text) const
    {
        return journal_entry ? journal_field(object.value(key), text)
                             : text_field(object.value(key), text);
    }
    FieldState number_of(QLatin1String key, double *number) const
    {
        return typed_of(key, number, &QJsonValue::isDouble, number_word);
    }
    FieldState flag_of(QLatin1String key, bool *flag) const
    {
        return typed_of(key, flag, &QJsonValue::isBool, flag_word);
    }

private:
    // a value of its JSON type; in a journal entry, where every field is
    // text, its word
    template<typename T, typename Word>
    FieldState typed_of(
        QLatin1String key, T *out, bool (QJsonValue::*is_type)() const, Word from_word) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return FieldState::Absent;
        if ((value.*is_type)()) {
            *out = value.toVariant().value<T>();
            return FieldState::Text;
        }
        QString word;
        if (!journal_entry || journal_field(value, &word) != FieldState::Text)
            return FieldState::Wrong;
        return from_word(word, out);
    }
};

} // namespace record_line
