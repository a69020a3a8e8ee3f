/*
 * Helpers for window tests: one spins the event loop until the window's worker is gone, the other
 * compares grabbed screen pixels with a fresh render.
 */
#include "windowchecks.h"

#include "TovaUpdate.h"

#include <QImage>
#include <QScreen>
#include <QTest>

bool wait_until_ready(MainWindow &window, int timeout_ms)
{
    return QTest::qWaitFor([&] { return window.st && !window.serial_thread; }, timeout_ms);
}

int pixels_unlike_full_render(QWidget &window, const QRect &area)
{
    const QImage screen = window.screen()
                              ->grabWindow(window.winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    // QRect's bottom() and right() are inclusive, hence <=; an empty area gives 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += screen.pixel(x, y) != whole.pixel(x, y);
    return count;
}
