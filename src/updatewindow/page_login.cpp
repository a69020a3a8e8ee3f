/*
 * Fills in the result dialog once, in its constructor, from the final value and the language
 * current at that moment, so another result needs a new dialog.
 */
#include "page_login.h"

#include "ModLanguage.h"
#include "cardchrome.h"

#include <QIcon>
#include <QPixmap>

namespace {
constexpr int kSuccess = 100;
} // namespace

LoginWindow::LoginWindow(int st, QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    pushButton_exit->setIcon(QIcon(QStringLiteral(":/bg/exit.png")));
    const bool success = st == kSuccess;
    label_picture->setPixmap(
        QPixmap(success ? QStringLiteral(":/bg/ok.png") : QStringLiteral(":/bg/err.png")));
    label_state->setText(success ? infoCompleted.text() : infoFailed.text());
    pushButton_ok->setText(success ? infoOk.text() : infoRetry.text());
    add_shadow(label_background);
    add_shadow(pushButton_ok);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(pushButton_exit, &QPushButton::clicked, this, &QDialog::close);
}

// setupUi connects this slot by its name, so renaming it would leave the button without effect.
void LoginWindow::on_pushButton_ok_clicked()
{
    accept();
}

bool LoginWindow::event(QEvent *event)
{
    // This comes before QDialog handles the request, so that the wider region joins the same
    // paint.
    if (event->type() == QEvent::UpdateRequest)
        repaint_card_whole(this);
    return QDialog::event(event);
}

void LoginWindow::add_shadow(QWidget *target)
{
    install_card_shadow(target, this);
}
