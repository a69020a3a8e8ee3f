#pragma once

#include <QRect>

class MainWindow;
class QWidget;

// Runs the event loop until the window has handled the final message and
// let its worker go. False when that takes longer than timeout_ms.
bool wait_until_ready(MainWindow &window, int timeout_ms);

// How many pixels inside `area` differ between what reached the screen and
// what the window paints when asked for all of it.
int pixels_unlike_full_render(QWidget &window, const QRect &area);
