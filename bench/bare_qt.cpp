// The yardsticks for the benchmarks in a real X server: plain Qt programs
// doing what the tutor does at its simplest.
//
//   bare_qt line     a window with one line edit; Escape prints its text
//                    on standard output and quits
//   bare_qt window   an empty window
//   bare_qt dialog   a dialog with a list, an edit and two buttons (the
//                    shape of the tutor's first window)
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class LineWindow : public QWidget {
public:
    LineWindow()
    {
        setWindowTitle(QStringLiteral("bare-line"));
        auto* layout = new QVBoxLayout(this);
        m_edit = new QLineEdit(this);
        m_edit->setMinimumWidth(600);
        layout->addWidget(m_edit);
        m_edit->installEventFilter(this);
        m_edit->setFocus();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            std::fputs(m_edit->text().toUtf8().constData(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            QApplication::quit();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    QLineEdit* m_edit;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "line";
    if (std::strcmp(mode, "window") == 0) {
        QWidget w;
        w.setWindowTitle(QStringLiteral("bare-window"));
        w.resize(400, 300);
        w.show();
        return app.exec();
    }
    if (std::strcmp(mode, "dialog") == 0) {
        QDialog d;
        d.setWindowTitle(QStringLiteral("bare-dialog"));
        auto* layout = new QVBoxLayout(&d);
        auto* list = new QListWidget(&d);
        for (int i = 0; i < 5; i++)
            list->addItem(QStringLiteral("Player %1").arg(i + 1));
        layout->addWidget(list);
        layout->addWidget(new QLineEdit(&d));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QPushButton(QStringLiteral("OK"), &d));
        buttons->addWidget(new QPushButton(QStringLiteral("Exit"), &d));
        layout->addLayout(buttons);
        d.show();
        return app.exec();
    }
    LineWindow w;
    w.show();
    return app.exec();
}
