#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

// Splash window: shown before the other windows are created, closed by the first tick of its timer.
class TForm20 : public QWidget
{
public:
    explicit TForm20(const QString &logoPath);

    void Timer1Timer();

    QTimer *Timer1;
    QLabel *Image1;
    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QLabel *Label2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
