// Writes a PNG of the main window, also without a display (QT_QPA_PLATFORM=offscreen):
//   window-screenshot OUT.png [TAB-CAPTION[>SUB-TAB-CAPTION]]
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "workbench/main_window.h"
#include "workbench/windows.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [TAB-CAPTION[>SUB-TAB-CAPTION]]\n", argv[0]);
        return 2;
    }
    CreateWindows();
    Form1->show();
    if (argc > 2) {
        // Each caption chooses a tab of the tab control on the page the previous one showed.
        QTabWidget *tabs = Form1->TabControl1;
        for (const QString &caption : QString::fromLocal8Bit(argv[2]).split(u'>')) {
            if (!tabs)
                break;
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->tabText(i) == caption)
                    tabs->setCurrentIndex(i);
            }
            tabs = tabs->currentWidget()->findChild<QTabWidget *>();
        }
    }
    QApplication::processEvents();
    const bool saved = Form1->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    DestroyWindows();
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
