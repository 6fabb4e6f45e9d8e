#pragma once
// "Backup": copies the program folder into the day's backup folder.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class AUTO : public QDialog {
    Q_OBJECT
public:
    explicit AUTO(QWidget *parent = nullptr);

    QLineEdit *Text1;  // date of opening
    QLineEdit *Text2;  // time of opening
    QLabel *QTDE;      // files copied so far (keeps counting across backups)
    QLabel *Label4;    // the backup folder, after a backup
    QProgressBar *progress;  // the share of the database copied, while a backup runs
    QPushButton *Command1;
    QPushButton *Command2;

    void Command1_Click();
};
