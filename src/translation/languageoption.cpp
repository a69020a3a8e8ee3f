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

QCommandLineOption language_option(const QString &what, const QString &without)
{
    QStringList present;
    for (const QString &code : Language::codes())
        present << QStringLiteral("%1 (%2)").arg(code, Language::of_code(code)->name());
    //: %1: each language present, its code and its name as it calls itself:
    //: "en (English), es (Español), vi (Tiếng Việt), zh (简体中文)"
    const QString codes = Say::tr("CODE is one of %1.").arg(present.join(QStringLiteral(", ")));
    return QCommandLineOption(QStringLiteral("language"),
        QStringList {what, codes, without}.join(QLatin1Char(' ')), QStringLiteral("CODE"));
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
