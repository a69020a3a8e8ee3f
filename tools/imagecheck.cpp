// Fails the build when the release image could never upgrade a box, or when
// the catalogue's title names another version than the project's.
//
//   imagecheck IMAGE [VERSION]     (VERSION: the project's, by default)

#include "ModLanguage.h"
#include "firmwareimage.h"
#include "helpoption.h"
#include "version.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {
// "  Kalvo Tova V1.7" -> "1.7"
QString title_version(const QString &title)
{
    // The version has to end the title, apart from trailing spaces: "V1.7 beta" gives an empty
    // string, not "1.7". The dot must be followed by digits, so "V1." gives none either.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("V(\\d+(?:\\.\\d+)*)\\s*$")).match(title);
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

int main(int argc, char **argv)
{
    const int handled = help_or_version(argc, argv, "imagecheck IMAGE VERSION",
        "Fails when IMAGE could never upgrade a box, or the catalogue's title names another "
        "version than the image's VERSION.");
    if (handled >= 0)
        return handled;
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: imagecheck IMAGE VERSION\n";
        return 2;
    }
    const QString version = QString::fromLocal8Bit(argv[2]);
    // Both languages are checked, because each has its own title text and one could be changed
    // without the other. A title without a version is reported with empty quotes.
    for (int language = 0; language < 2; ++language) {
        const QString found = title_version(infoTitle.text(language));
        if (found != version) {
            err << "src/updatewindow/ModLanguage.h: the title entry infoTitle says version '"
                << found << "' but the image's version is " << version
                << " (TOVA_IMAGE_VERSION in CMakeLists.txt): change the title in both "
                   "languages\n";
            return 1;
        }
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QByteArray raw;
    Phrase problem;
    // load_image() does the judging and fills in the reason, which is printed in English. The
    // title was compared first, so an image is looked at only when the versions agree.
    if (!firmware::load_image(path, &raw, &problem)) {
        err << "this image can never upgrade a box: " << problem.english() << "\n";
        return 1;
    }
    QTextStream(stdout) << path << ": " << raw.size() << " bytes, usable, version " << version
                        << "\n";
    return 0;
}
