/*
 * Declares a dialog with a combo box, a plain-text editor and five buttons reachable as public
 * pointers. The steps that act on them stay private, and eventFilter is overridden to see events
 * of watched objects.
 */
#pragma once
// "Cadastro de Assuntos": e-mail subjects, each with a text of its own.

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class cademail final : public QDialog {
    Q_OBJECT
public:
    explicit cademail(QWidget *parent = nullptr);

    QComboBox *A1;
    QPlainTextEdit *A2;
    QPushButton *SSCommand1;
    QPushButton *SSCommand2;
    QPushButton *SSCommand4;
    QPushButton *SSCommand5;
    QPushButton *SSCommand8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void showText();
    void clearBoxes();
    void saveClicked();
    void newClicked();
    void changeClicked();
    void deleteClicked();
};
