#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

// --language CODE, for each program that speaks to a person. Language::
// of_arguments() has read it before the options are parsed; here it is
// checked, a code not present refused. Its help is what (the program's
// sentence), then the codes present, each with its name, a site's own
// among them, then without (what the program speaks without it).
QCommandLineOption language_option(const QString &what, const QString &without);
// Empty when the code given is present, or none was given; else why not.
QString language_problem(const QCommandLineParser &parser, const QCommandLineOption &option);
