// Renders the main window and the result dialogs, in both languages, into
// PNG files for the README. No upgrade runs: the views are set up directly.
//
//   QT_QPA_PLATFORM=offscreen screenshots OUTDIR

#include "ModProgress.h"
#include "TovaUpdate.h"
#include "helpoption.h"
#include "page_login.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QTextStream>

namespace {
const QColor kDesktop(236, 239, 241);
constexpr int kGaugeShown = 50;

// a frameless, translucent window as it looks on a plain desktop
bool save(QWidget &window, const QDir &out, const QString &name)
{
    window.show();
    QTest::qWait(50);
    const QPixmap shot = window.grab();
    QImage image(shot.size(), QImage::Format_RGB32);
    image.fill(kDesktop);
    QPainter(&image).drawPixmap(0, 0, shot);
    window.hide();
    return image.save(out.filePath(name + QStringLiteral(".png")));
}
} // namespace

int main(int argc, char *argv[])
{
    const int handled = help_or_version(argc, argv, "screenshots OUTDIR",
        "Renders the main window and the result dialogs into PNG files in OUTDIR.");
    if (handled >= 0)
        return handled;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    if (argc != 2) {
        QTextStream(stderr) << "usage: screenshots OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    const char *languages[] = {"zh", "en"};
    for (int language = 0; language < 2; ++language) {
        const QString suffix = QLatin1String("-") + QLatin1String(languages[language]);
        MainWindow window;
        window.comboBox->setCurrentIndex(language);
        ok = save(window, out, QStringLiteral("main-ready") + suffix) && ok;

        window.st = false;
        window.state_changed();
        window.myProgressBar->parameterUpdate(kGaugeShown);
        ok = save(window, out, QStringLiteral("main-upgrading") + suffix) && ok;

        LoginWindow success(100);
        ok = save(success, out, QStringLiteral("dialog-success") + suffix) && ok;
        LoginWindow failure(0);
        ok = save(failure, out, QStringLiteral("dialog-failure") + suffix) && ok;
    }
    return ok ? 0 : 1;
}
