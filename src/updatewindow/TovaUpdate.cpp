#include "TovaUpdate.h"

#include "ModLanguage.h"
#include "ModProgress.h"
#include "builtinimage.h"
#include "cardchrome.h"
#include "page_login.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {
// a whole upgrade takes at most about two minutes, even against a failing box
constexpr int kUpgradeEndMs = 300000;

// Read as the PNG it is: given only a file name, Qt loads every icon and
// image plugin to ask whether it reads the file, some 10 ms before the
// window can show.
QIcon exit_icon()
{
    QImageReader reader(QStringLiteral(":/bg/exit.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setupUi(this);
    st = true;
    filename = QLatin1String(kBuiltInImage);
    pushButton_exit->setIcon(exit_icon());

    myProgressBar = new RoundProgress;
    myProgressBar->setParent(widget);
    connect(this, &MainWindow::percent_signal, myProgressBar, &RoundProgress::parameterUpdate);

    state_changed();
    language_changed(0);
    add_shadow(label_background);
    add_shadow(pushButton_start);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(pushButton_exit, &QPushButton::clicked, this, &MainWindow::close);
    connect(pushButton_start, &QPushButton::clicked, this, &MainWindow::state_changed);
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &MainWindow::language_changed);
    pushButton_start->setFocus();
}

MainWindow::~MainWindow()
{
    // Never destroy a worker whose thread runs, and never cut an upgrade
    // short: a half-written box is worse than a late exit.
    if (serial_thread && !serial_thread->wait(kUpgradeEndMs)) {
        MySerial *worker = serial_thread.release();
        disconnect(worker, nullptr, this, nullptr);
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    }
}

void MainWindow::set_worker_ports(const QStringList &devices)
{
    worker_ports = devices;
}

void MainWindow::on_pushButton_start_clicked()
{
    st = false;
    serial_thread = std::make_unique<MySerial>(filename);
    if (worker_ports)
        serial_thread->set_ports(*worker_ports);
    connect(serial_thread.get(), &MySerial::state_signal, this, &MainWindow::msg_display);
    serial_thread->start();
}

void MainWindow::state_changed()
{
    pushButton_start->setVisible(st);
    label_note->setVisible(st);
    label_s1->setVisible(st);
    label_s2->setVisible(st);
    label_s3->setVisible(st);
    label_copyright->setVisible(st);
    line_1->setVisible(st);
    line_2->setVisible(st);
    label_notion->setVisible(!st);
    widget->setVisible(!st);
}

void MainWindow::msg_display(const QString &tag, int value)
{
    Q_EMIT percent_signal(value);
    if (tag != QLatin1String("ans"))
        return;
    st = true;
    state_changed();
    // shown also when a close was asked for meanwhile: the result must be seen
    LoginWindow = std::make_unique<::LoginWindow>(value);
    LoginWindow->exec();
    release_worker();
    pushButton_exit->setFocus();
    if (close_after_upgrade)
        close();
}

void MainWindow::language_changed(int language)
{
    LANGUAGE = language;
    pushButton_start->setText(infoUpgrade.text(language));
    label_title->setText(infoTitle.text(language));
    label_note->setText(infoNote.text(language));
    label_s1->setText(infoStep1.text(language));
    label_s2->setText(infoStep2.text(language));
    label_s3->setText(infoStep3.text(language));
    label_notion->setText(infoNotion.text(language));
    label_copyright->setText(infoCopyright.text(language));
}

void MainWindow::close_by_signal()
{
    if (LoginWindow && LoginWindow->isVisible()) {
        close_after_upgrade = true;
        LoginWindow->reject();
        return;
    }
    close();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest)
        repaint_card_whole(centralwidget);
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Esc, the exit button or the window system during an upgrade: the box
    // is being written, so the window stays until the worker has finished.
    if (!st) {
        close_after_upgrade = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::add_shadow(QWidget *target)
{
    install_card_shadow(target, this);
}

void MainWindow::release_worker()
{
    if (!serial_thread)
        return;
    if (serial_thread->isFinished()) {
        serial_thread.reset(); // closes the box's port
        return;
    }
    // its final message was its last act: it is gone once its thread has ended
    MySerial *worker = serial_thread.release();
    disconnect(worker, nullptr, this, nullptr);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
}
