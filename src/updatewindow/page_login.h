#pragma once

#include "ui_uiLogin.h"

#include <QDialog>

// The result dialog: a picture, one line of text and one button, for the
// final value of an upgrade (100 success, anything else failure).
class LoginWindow : public QDialog, public Ui_Login
{
    Q_OBJECT

public:
    explicit LoginWindow(int st, QWidget *parent = nullptr);

public Q_SLOTS:
    void on_pushButton_ok_clicked();

protected:
    bool event(QEvent *event) override;

private:
    void add_shadow(QWidget *target);
};
