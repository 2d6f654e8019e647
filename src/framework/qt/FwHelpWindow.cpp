// The help window: a window of the program with a text browser over the
// HTML help file, reused for every request, and the event filter of the
// help mode of Shift+F1.
#include "framework/qt/FwHelpWindow.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "framework/qt/FwPeer.h"

namespace {

// The page on using help, part of the program.
const QUrl kUsingPage(QStringLiteral("vostrel-help:using"));

// A text of the string table, or the fallback when the table lacks it.
// The browser reads the help file itself, so that its history (Back,
// Forward) holds the topics shown and the links followed.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    CString m_strFile;   // the help file shown, the file system's bytes
    FwHelpPageLoader m_pfnLoad = nullptr;
    BOOL (*m_pfnShow)(LPCSTR, DWORD) = nullptr;

    QUrl FileUrl() const { return QUrl::fromLocalFile(FwPathToQString(m_strFile)); }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource) {
            if (name == kUsingPage)
                return FwResourceText(AFX_IDS_HELP_USING, "<h2>Using Help</h2>");
            if (name.isLocalFile() && name.adjusted(QUrl::RemoveFragment) == FileUrl()) {
                std::string html;
                if (!m_pfnLoad(m_strFile, html))
                    return QString();
                return QString::fromUtf8(html.data(), (qsizetype)html.size());
            }
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// Esc closes the window, wherever the focus is in it.
class HelpWindow : public QWidget {
public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

QPointer<QWidget> g_pHelpWindow;
QPointer<HelpBrowser> g_pBrowser;

HelpBrowser* Browser()
{
    if (!g_pHelpWindow) {
        auto* w = new HelpWindow;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The program's own face, not the desktop's choice for text views.
        w->setFont(FwMakeFont("MS Sans Serif", 11));
        CWinApp* pApp = AfxGetApp();
        const CString app = pApp ? pApp->m_strAppName : CString();
        CString title;
        AfxFormatString1(title, AFX_IDS_HELP_TITLE, app);
        w->setWindowTitle(FwToQString(title.IsEmpty() ? app : title));
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(4, 4, 4, 4);
        auto* back = new QPushButton(FwResourceText(AFX_IDS_HELP_BACK, "&Back"), w);
        auto* forward = new QPushButton(FwResourceText(AFX_IDS_HELP_FORWARD, "&Forward"), w);
        auto* contents = new QPushButton(FwResourceText(AFX_IDS_HELP_CONTENTS, "&Contents"), w);
        for (QPushButton* button : {contents, back, forward}) {
            button->setAutoDefault(false);
            bar->addWidget(button);
        }
        bar->addStretch(1);
        layout->addLayout(bar);
        auto* b = new HelpBrowser(w);
        b->setAccessibleName(w->windowTitle());
        b->setOpenLinks(true);
        b->setOpenExternalLinks(false);
        b->document()->setDefaultFont(w->font());
        layout->addWidget(b);
        back->setEnabled(false);
        forward->setEnabled(false);
        QObject::connect(b, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        QObject::connect(b, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        QObject::connect(back, &QPushButton::clicked, b, &QTextBrowser::backward);
        QObject::connect(forward, &QPushButton::clicked, b, &QTextBrowser::forward);
        QObject::connect(contents, &QPushButton::clicked, b, [b]() {
            const CString file = b->m_strFile;
            if (!file.IsEmpty())
                b->m_pfnShow(file, 0);
        });
        w->resize(560, 480);
        g_pHelpWindow = w;
        g_pBrowser = b;
    }
    return g_pBrowser;
}

void ShowWindow()
{
    if (!g_pHelpWindow)
        return;
    // Asked for from a modal box, help comes up above it as a box of its
    // own (the box would otherwise block it); else it is an ordinary window.
    QWidget* modal = QApplication::activeModalWidget();
    Qt::WindowModality want = (modal && modal != g_pHelpWindow) ? Qt::ApplicationModal : Qt::NonModal;
    if (g_pHelpWindow->windowModality() != want) {
        g_pHelpWindow->hide();
        g_pHelpWindow->setWindowModality(want);
    }
    g_pHelpWindow->show();
    g_pHelpWindow->raise();
    g_pHelpWindow->activateWindow();
}

// ---------------------------------------------------------------- help mode
// The release of the click that chose the topic comes after the mode ended.
class ReleaseEater : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            qApp->removeEventFilter(this);
            deleteLater();
            return true;
        }
        return false;
    }
};

class HelpModeFilter : public QObject {
public:
    void (*m_pfnClick)(const std::vector<CWndPeer*>&) = nullptr;
    void (*m_pfnEsc)() = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w)
                return false;
            auto* me = static_cast<QMouseEvent*>(e);
            QWidget* hit = w;
            if (QWidget* child = w->childAt(me->position().toPoint()))
                hit = child;
            std::vector<CWndPeer*> peers;
            for (QWidget* a = hit; a; a = a->parentWidget())
                if (CWndPeer* p = FwPeerOf(a))
                    peers.push_back(p);
            qApp->installEventFilter(new ReleaseEater);
            m_pfnClick(peers);
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                m_pfnEsc();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

HelpModeFilter* g_pMode = nullptr;

}  // namespace

QWidget* FwHelpWindow() { return g_pHelpWindow; }

void FwHelpWindowShowFile(LPCSTR pszHelpFile, LPCSTR pszAnchor, FwHelpPageLoader pfnLoad,
                          BOOL (*pfnShow)(LPCSTR, DWORD))
{
    HelpBrowser* b = Browser();
    const bool bSameFile = b->m_strFile == pszHelpFile;
    b->m_strFile = pszHelpFile;
    b->m_pfnLoad = pfnLoad;
    b->m_pfnShow = pfnShow;
    ShowWindow();
    QUrl url = b->FileUrl();
    // The file is read afresh each time it is asked for.
    if (bSameFile && b->source().adjusted(QUrl::RemoveFragment) == url)
        b->reload();
    if (pszAnchor && *pszAnchor)
        url.setFragment(QString::fromLatin1(pszAnchor));
    b->setSource(url);
    if (url.hasFragment()) {
        b->scrollToAnchor(url.fragment());
    } else {
        b->moveCursor(QTextCursor::Start);
        b->verticalScrollBar()->setValue(0);
    }
}

void FwHelpWindowShowUsing()
{
    HelpBrowser* b = Browser();
    ShowWindow();
    b->setSource(kUsingPage);
}

void FwHelpWindowClose()
{
    if (g_pHelpWindow) {
        g_pHelpWindow->close();
        g_pHelpWindow->deleteLater();
        g_pHelpWindow = nullptr;
        g_pBrowser = nullptr;
    }
}

void FwHelpModeBegin(void (*pfnClick)(const std::vector<CWndPeer*>& peers), void (*pfnEsc)())
{
    if (!g_pMode) {
        g_pMode = new HelpModeFilter;
        qApp->installEventFilter(g_pMode);
        QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    }
    g_pMode->m_pfnClick = pfnClick;
    g_pMode->m_pfnEsc = pfnEsc;
}

BOOL FwHelpModeOn() { return g_pMode != nullptr; }

void FwHelpModeEnd()
{
    if (!g_pMode)
        return;
    qApp->removeEventFilter(g_pMode);
    g_pMode->deleteLater();
    g_pMode = nullptr;
    QApplication::restoreOverrideCursor();
}
