#include "languageoption.h"

#include "language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(options)
};
} // namespace

QCommandLineOption language_option(const QString &description)
{
    return QCommandLineOption(QStringLiteral("language"), description, QStringLiteral("CODE"));
}

QString language_problem(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    if (!parser.isSet(option))
        return QString();
    const QString code = parser.value(option);
    if (Language::of_code(code))
        return QString();
    //: %1: the code given, %2: the codes present ("en, es, vi, zh")
    return Say::tr("--language '%1': give one of %2")
        .arg(code, Language::codes().join(QStringLiteral(", ")));
}
