#pragma once

#include "phrase.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the bench's slots are, in the order the operator sees them: a
// label and the place a box is plugged in, its USB path ("1-1.3") as
// tovaflash --list-ports shows it, or a port's path.
struct SlotPlace
{
    QString label; // "A1"; empty when the station learnt the place itself
    QString place;
};

namespace slotplan {

// --slots FILE: a slot a line, its label, white space and its place; '#'
// starts a comment. A line that begins with "--" is one of the bench's own
// settings, an option of tova-station and its value ("--labels require"),
// given in *settings as words. False, with the line at fault, when it cannot
// be used.
bool read(const QString &path, QList<SlotPlace> *places, Phrase *problem,
    QStringList *settings = nullptr);
// The options a bench plan may set.
const QStringList &setting_names();

// Without --slots: the places in the order they first had a box, kept from
// one start to the next in $XDG_STATE_HOME/tova-station/slots.
QString remembered_path();
// A file of what the station keeps from one start to the next, by name.
QString state_file(const QString &name);
// Writes such a file whole, its folder made first; false when it cannot be.
bool replace_state_file(const QString &path, const QByteArray &bytes);
QList<SlotPlace> remembered(const QString &path = remembered_path());
// False when the file could not be written; the places are still used.
bool remember(const QList<SlotPlace> &places, const QString &path = remembered_path());

} // namespace slotplan
