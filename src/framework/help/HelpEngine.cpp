// The help viewer: a window of the program with a text browser over the
// HTML help file, reused for every request, and the help mode of Shift+F1.
#include "framework/help/HelpEngine.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <unistd.h>

#include <cerrno>

#include "framework/qt/FwFrame.h"

namespace {

QString ReadHelp(LPCSTR pszHelpFile, bool* pTooLarge = nullptr);
QString WithAnchors(QString html);

// The page on using help, part of the program.
const QUrl kUsingPage(QStringLiteral("vostrel-help:using"));

// A text of the string table, or the fallback when the table lacks it.
QString Text(UINT nID, const char* fallback)
{
    const char* utf8 = AfxFindStringUtf8(nID);
    return QString::fromUtf8(utf8 && *utf8 ? utf8 : fallback);
}

// The browser reads the help file itself, so that its history (Back,
// Forward) holds the topics shown and the links followed.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    CString m_strFile;   // the help file shown, the file system's bytes

    QUrl FileUrl() const { return QUrl::fromLocalFile(FwPathToQString(m_strFile)); }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource) {
            if (name == kUsingPage)
                return Text(AFX_IDS_HELP_USING, "<h2>Using Help</h2>");
            if (name.isLocalFile() && name.adjusted(QUrl::RemoveFragment) == FileUrl()) {
                QString html = ReadHelp(m_strFile);
                return WithAnchors(html.isNull() ? QString() : html);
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
        auto* back = new QPushButton(Text(AFX_IDS_HELP_BACK, "&Back"), w);
        auto* forward = new QPushButton(Text(AFX_IDS_HELP_FORWARD, "&Forward"), w);
        auto* contents = new QPushButton(Text(AFX_IDS_HELP_CONTENTS, "&Contents"), w);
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
            if (!b->m_strFile.IsEmpty())
                FwHelpShowFile(b->m_strFile, 0);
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

QString Anchor(DWORD dwContext)
{
    return QStringLiteral("HID%1").arg(dwContext);
}

// The file's HTML, or a null string when it cannot be read (*pTooLarge set
// when it is larger than a help file may be). Only a regular file is read,
// without blocking, and at most AFX_MAX_TEXT_FILE bytes of it.
QString ReadHelp(LPCSTR pszHelpFile, bool* pTooLarge)
{
    if (pTooLarge)
        *pTooLarge = false;
    if (!pszHelpFile || !*pszHelpFile)
        return QString();
    int fd = AfxOpenDataFile(pszHelpFile, AFX_MAX_TEXT_FILE);
    if (fd < 0) {
        if (pTooLarge)
            *pTooLarge = errno == EFBIG;
        return QString();
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QString();
    }
    QByteArray bytes = f.read(AFX_MAX_TEXT_FILE + 1);
    if (bytes.size() > (qsizetype)AFX_MAX_TEXT_FILE) {
        if (pTooLarge)
            *pTooLarge = true;
        return QString();
    }
    QString html = QString::fromUtf8(bytes);
    if (html.isNull())
        html = QStringLiteral("");
    return html;
}

bool HasTopic(const QString& html, DWORD dwContext)
{
    QRegularExpression re(QStringLiteral("\\bid\\s*=\\s*[\"']%1[\"']").arg(Anchor(dwContext)));
    return html.contains(re);
}

// Every element with an id gets an anchor of that name in front of its
// content, so the browser can scroll to it.
QString WithAnchors(QString html)
{
    static const QRegularExpression re(QStringLiteral("(<[A-Za-z][^>]*\\bid\\s*=\\s*[\"'](HID\\d+)[\"'][^>]*>)"));
    html.replace(re, QStringLiteral("\\1<a name=\"\\2\"></a>"));
    return html;
}

// ---------------------------------------------------------------- help mode
DWORD WindowContext(QWidget* w)
{
    for (QWidget* a = w; a; a = a->parentWidget()) {
        CWndPeer* p = FwPeerOf(a);
        if (!p || !p->pWnd)
            continue;
        if (p->cls == FwClass::View || p->cls == FwClass::Dialog || p->cls == FwClass::Frame) {
            if (DWORD ctx = p->pWnd->GetHelpContext())
                return ctx;
        }
    }
    return 0;
}

DWORD ControlId(QWidget* w)
{
    for (QWidget* a = w; a; a = a->parentWidget()) {
        CWndPeer* p = FwPeerOf(a);
        if (!p)
            continue;
        if (p->cls == FwClass::View || p->cls == FwClass::Dialog || p->cls == FwClass::Frame)
            return 0;
        if (p->nID > 0)
            return (DWORD)p->nID;
    }
    return 0;
}

class HelpModeFilter : public QObject {
public:
    CString m_strFile;
    bool m_bEatRelease = false;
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
            CString file = m_strFile;
            DWORD ctx = 0;
            if (DWORD id = ControlId(hit); id && FwHelpHasTopic(file, HID_BASE_COMMAND + id))
                ctx = HID_BASE_COMMAND + id;
            else
                ctx = WindowContext(hit);
            m_bEatRelease = true;
            FwHelpLeaveMode();
            FwHelpShowFile(file, ctx);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (m_bEatRelease) {
                m_bEatRelease = false;
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                FwHelpLeaveMode();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

HelpModeFilter* g_pMode = nullptr;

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

}  // namespace

QWidget* FwHelpWindow() { return g_pHelpWindow; }

BOOL FwHelpHasTopic(LPCSTR pszHelpFile, DWORD dwContext)
{
    QString html = ReadHelp(pszHelpFile);
    return !html.isNull() && HasTopic(html, dwContext);
}

BOOL FwHelpShowFile(LPCSTR pszHelpFile, DWORD dwContext)
{
    bool bTooLarge = false;
    QString html = ReadHelp(pszHelpFile, &bTooLarge);
    if (html.isNull()) {
        AfxMessageBox(bTooLarge ? AFX_IDP_FILE_TOO_LARGE : AFX_IDP_FAILED_TO_LAUNCH_HELP);
        return FALSE;
    }
    HelpBrowser* b = Browser();
    const bool bSameFile = b->m_strFile == pszHelpFile;
    b->m_strFile = pszHelpFile;
    ShowWindow();
    QUrl url = b->FileUrl();
    // The file is read afresh each time it is asked for.
    if (bSameFile && b->source().adjusted(QUrl::RemoveFragment) == url)
        b->reload();
    if (dwContext && HasTopic(html, dwContext))
        url.setFragment(Anchor(dwContext));
    b->setSource(url);
    if (url.hasFragment()) {
        b->scrollToAnchor(url.fragment());
    } else {
        b->moveCursor(QTextCursor::Start);
        b->verticalScrollBar()->setValue(0);
    }
    return TRUE;
}

void FwHelpShowUsing()
{
    HelpBrowser* b = Browser();
    ShowWindow();
    b->setSource(kUsingPage);
}

void FwHelpClose()
{
    FwHelpLeaveMode();
    if (g_pHelpWindow) {
        g_pHelpWindow->close();
        g_pHelpWindow->deleteLater();
        g_pHelpWindow = nullptr;
        g_pBrowser = nullptr;
    }
}

void FwHelpEnterMode(LPCSTR pszHelpFile)
{
    if (!g_pMode) {
        g_pMode = new HelpModeFilter;
        qApp->installEventFilter(g_pMode);
        QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    }
    g_pMode->m_strFile = pszHelpFile;
}

BOOL FwHelpInMode() { return g_pMode != nullptr; }

void FwHelpLeaveMode()
{
    if (!g_pMode)
        return;
    bool bEat = g_pMode->m_bEatRelease;
    qApp->removeEventFilter(g_pMode);
    g_pMode->deleteLater();
    g_pMode = nullptr;
    QApplication::restoreOverrideCursor();
    if (bEat)
        qApp->installEventFilter(new ReleaseEater);
    if (CWnd* pMain = AfxGetMainWnd())
        if (pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            static_cast<CFrameWnd*>(pMain)->SetMessageText(AFX_IDS_IDLEMESSAGE);
}
