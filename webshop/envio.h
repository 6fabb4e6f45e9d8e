#pragma once
// "Envio de foto": uploads one photo file to the site's photo folder over FTP.
// The stored FTP password is used without ever being shown: the password box
// stays empty unless the user types another one.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class envio : public QDialog {
    Q_OBJECT
public:
    explicit envio(QWidget *parent = nullptr);
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QPushButton *Command8;
    QLabel *sstt, *Label10;
    // The FTP port (21; tests point it at their server).
    int port = 21;

    void Command8_Click();
    void Option01_Click();  // the site's photo page
    void Option02_Click();  // upload
    // Writes the boxes to the per-user settings (the password sealed).
    void saveBoxes();
    // Fills the photo file name of the server and local boxes.
    void setPhoto(const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showState(bool connected);
    QString m_storedPassword;
};
