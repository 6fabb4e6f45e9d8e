#pragma once
// The login window "Acesso": the employee names as users, the password, and the
// check `entra` that opens the main window for a user with granted permissions.
// Esc or closing the window ends the program.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class PictureButton;

class login : public QDialog {
    Q_OBJECT
public:
    login();

    // Checks the typed user and password; on success shows the main window and
    // unloads this one.
    void entra();

    QComboBox *A1;
    QLineEdit *A2;
    PictureButton *Image2, *Image5;
    QLabel *Soft, *Label4;

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadUsers();
    void leftField(QObject *field);
    bool m_checking = false;
};
