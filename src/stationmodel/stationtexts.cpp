#include "stationtexts.h"

namespace station_text {

Language for_locale(const QString &locale_name)
{
    return locale_name.startsWith(QLatin1String("zh")) ? Chinese : English;
}

} // namespace station_text
