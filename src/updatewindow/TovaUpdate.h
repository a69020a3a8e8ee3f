#pragma once

#include "boxcmd.h"
#include "ui_uiMainWindow.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class LoginWindow;
class RoundProgress;

// The one main window: the instructions, the upgrade button, the gauge while
// a worker writes the box, and the result dialog at the end.
class MainWindow : public QMainWindow, public Ui_MainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Hand every new worker these devices to search instead of the system's
    // serial ports. For tests and the demo; the program never calls it.
    void set_worker_ports(const QStringList &devices);

    bool st = true;
    QString filename;
    std::unique_ptr<MySerial> serial_thread;
    RoundProgress *myProgressBar = nullptr;
    std::unique_ptr<::LoginWindow> LoginWindow;

Q_SIGNALS:
    void percent_signal(int value);

public Q_SLOTS:
    void on_pushButton_start_clicked();
    void state_changed();
    void msg_display(const QString &tag, int value);
    void language_changed(int language);
    // A stop signal: closes like the exit button, and closes a result on
    // show, since nothing runs then.
    void close_by_signal();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void add_shadow(QWidget *target);
    void release_worker();

    std::optional<QStringList> worker_ports;
    bool close_after_upgrade = false;
};
