#pragma once
// "Envio de foto": uploads one photo file to the site's photo folder over FTP.
// The stored FTP password is used without ever being shown: the password box
// stays empty unless the user types another one. The transfer-type options, the
// passive check box and the buttons "Baixar", "Renomear", "Deletar", "Info",
// "Terminar" and "Sobre" are built with their actions but kept hidden.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cFTPSession;

class envio : public QDialog {
    Q_OBJECT
public:
    explicit envio(QWidget *parent = nullptr);
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QPushButton *Command8;
    QLabel *sstt, *Label10;
    // Kept hidden.
    QRadioButton *Option1[2];  // "Arquivo Binário" (selected), "Arquivo Texto"
    QCheckBox *Check1;         // "FTP Passivo"
    QPushButton *Command1, *Command3, *Command4, *Command7, *Command5, *Command6;
    // The FTP port (21; tests point it at their server).
    int port = 21;

    void Command8_Click();
    void Option01_Click();  // the site's photo page
    void Option02_Click();  // upload
    void Command1_Click();  // "Baixar"
    void Command3_Click();  // "Renomear"
    void Command4_Click();  // "Deletar"
    void Command7_Click();  // "Info"
    void Command6_Click();  // "Sobre"
    // Writes the boxes to the per-user settings (the password sealed).
    void saveBoxes();
    // Fills the photo file name of the server and local boxes.
    void setPhoto(const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState(bool connected);
    // One FTP action: a session set from the boxes, opened, `action`, released
    // (which closes the connection). "Info" shows the state before opening.
    void withSession(const std::function<void(cFTPSession &)> &action, bool stateBeforeOpening = false);
    QString m_storedPassword;
};
