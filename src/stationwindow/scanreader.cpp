/*
 * Tells a scanner's keys from a person's by the time between them, as an event filter. Keys that
 * may belong to a code are taken from their receivers and kept in held, their text in typed. An
 * Enter that ends_a_scan() accepts drops them and emits scanned(); a late key, a key no code
 * contains or the timer makes hand_on() send them to their receivers instead.
 */
#include "scanreader.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
bool is_enter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Shift and the like: a scanner presses them for capitals, between the keys
bool is_modifier(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}
} // namespace

ScanReader::ScanReader(Rules rules, QObject *parent)
    : QObject(parent)
    , rules(std::move(rules))
{
    clock.start();
    late.setSingleShot(true);
    // Never shorter than twice the allowed gap: 20 ms gives 60, 50 ms gives 100. The member is
    // read, since the parameter of the same name has been moved from.
    late.setInterval(std::max(kHandOnMs, 2 * this->rules.longest_gap_ms));
    connect(&late, &QTimer::timeout, this, &ScanReader::hand_on);
}

ScanReader::~ScanReader() = default;

bool ScanReader::eventFilter(QObject *watched, QEvent *event)
{
    // The keys hand_on() sends pass through this filter again; without the flag they would be held
    // once more and never arrive.
    if (replaying || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    // a key reaches a window first, then its widget: taken at whichever is first
    if (!watched->isWidgetType() && !qobject_cast<QWindow *>(watched))
        return false;
    return take(watched, static_cast<QKeyEvent *>(event));
}

bool ScanReader::take(QObject *watched, QKeyEvent *key)
{
    const bool press = key->type() == QEvent::KeyPress;
    const bool text = !key->text().isEmpty() && key->text().at(0).isPrint();
    // The keys' own times decide here, even when the timer has not fired yet.
    if (!held.empty() && press && time_of(key) - last_key_ms > rules.longest_gap_ms)
        hand_on(); // a late key: what came before it was a person's
    if (held.empty() && !(press && text))
        return false; // nothing held, and no code begins with this
    // An arrow key, say, cannot be part of a code: the held keys go out first, then this one takes
    // its normal way, so the order stays.
    if (!text && !is_enter(key) && !is_modifier(key)) {
        hand_on();
        return false;
    }
    if (press && is_enter(key) && ends_a_scan(key)) {
        QString code = typed.mid(rules.prefix.size());
        code.chop(rules.suffix.size());
        held.clear();
        typed.clear();
        late.stop();
        Q_EMIT scanned(code);
        return true;
    }
    // A copy is held, because the event itself lasts only for its delivery.
    held.push_back({watched,
        std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
            key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
            key->isAutoRepeat(), ushort(key->count()))});
    if (press) {
        // This Enter is already in held, so hand_on() delivers it last; returning true then keeps
        // the original from arriving a second time.
        if (is_enter(key)) {
            // an Enter too soon after too little: a person's, with what came before it
            hand_on();
            return true;
        }
        // Only presses add text and restart the wait; releases are held just to keep their place.
        typed += key->text();
        last_key_ms = time_of(key);
        late.start();
    }
    return true;
}

bool ScanReader::ends_a_scan(const QKeyEvent *key) const
{
    if (!is_enter(key) || time_of(key) - last_key_ms > rules.longest_gap_ms)
        return false;
    // The shortest length counts the code alone: with 3 and a prefix of one character, typed needs
    // at least 4.
    return typed.size() >= rules.shortest_code + rules.prefix.size() + rules.suffix.size()
        && typed.startsWith(rules.prefix) && typed.endsWith(rules.suffix);
}

qint64 ScanReader::time_of(const QKeyEvent *key) const
{
    return key->timestamp() != 0 ? qint64(key->timestamp()) : clock.elapsed();
}

void ScanReader::hand_on()
{
    late.stop();
    std::vector<Held> keys;
    // Emptied before anything is sent, so that code run by a delivery finds no keys held.
    keys.swap(held);
    typed.clear();
    replaying = true;
    for (const Held &key : keys) {
        // Null once the receiver has been destroyed; its key is then dropped.
        if (key.receiver)
            QCoreApplication::sendEvent(key.receiver, key.event.get());
    }
    replaying = false;
}
