/*
 * Shows a frameless start-up window that closes itself: the constructor builds and centres it,
 * showing it starts a one-second timer, and the first tick closes it, so an event loop must be
 * running.
 */
#include "workbench/splash_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "workbench/window_placement.h"

TForm20::TForm20(const QString &logoPath)
{
    setObjectName("Form20");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    resize(420, 134);
    setStyleSheet("background: white;");

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 185, 65);
    const QPixmap logo(logoPath);
    // A missing or unreadable picture leaves the label empty; a 400 x 400 logo is fitted into 185
    // x 65 as 65 x 65.
    if (!logo.isNull())
        Image1->setPixmap(logo.scaled(185, 65, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    Label1 = new QLabel("Velantor 3 is starting ...", this);
    Label1->setObjectName("Label1");
    QFont font("Arial", 14);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setGeometry(195, 20, 220, 26);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(10, 72, 400, 16);
    Label2 = new QLabel("Lade ...", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(10, 96, 200, 20);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Centred at the full height of 134; the later shrink to 66 keeps the top edge.
    CentreOnScreen(this);
}

void TForm20::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm20::FormShow()
{
    // Only the logo and the starting label stay visible.
    resize(width(), 66);
    Timer1->start();
}

void TForm20::Timer1Timer()
{
    // A QTimer repeats until it is stopped.
    Timer1->stop();
    close();
}
