// Helpers of the framework core tests: a resource table of the tests' own
// and a host window for template controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "support/CodePage.h"

// Types text into w key by key, as a keyboard with that layout would
// (QTest::keyClicks covers Latin-1 only).
inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

// The tests' resources: templates, strings and pictures. Installed by the
// fixture and the program's table put back afterwards.
const ResourceTable* CoreTestResources();

enum : UINT {
    kDlgGoals = 9100,      // edits 200 and 104, OK, Cancel
    kDlgControls = 9101,   // the control zoo: edits, list, owner-draw button, combo
    kDlgGroup = 9102,      // a titled group box with headings and fields inside
    kBmpRle4 = 9200,
    kBmpPlain4 = 9201,
    kIdsFormat = 9300,     // "%1 and %2"
};
enum : int {
    kIdcAccuracy = 200, kIdcSpeed = 104,
    kIdcTyping = 120, kIdcHidden = 114, kIdcPlain = 121, kIdcList = 107, kIdcDraw = 106, kIdcCombo = 122,
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pSaved = AfxGetResourceTable();
        AfxSetResourceTable(CoreTestResources());
    }
    void TearDown() override
    {
        AfxTestSetModalObserver(nullptr);
        AfxTestSetBeepHook(nullptr);
        AfxSetResourceTable(m_pSaved);
    }
    const ResourceTable* m_pSaved = nullptr;
};

// A shown top-level window holding the controls of template kDlgControls,
// its window object being pOwner.
class ControlHost {
public:
    explicit ControlHost(CWnd* pOwner)
        : m_widget(new QWidget)
    {
        CWndPeer* p = FwCreatePeer(m_widget.data(), FwClass::Window);
        FwAttach(pOwner, p);
        FwBuildControls(AfxFindDialogTemplate(kDlgControls), m_widget.data());
        m_widget->resize(600, 400);
        m_widget->show();
        QApplication::setActiveWindow(m_widget.data());
        (void)QTest::qWaitForWindowExposed(m_widget.data());
    }
    ~ControlHost() { delete m_widget.data(); }
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;
    QWidget* widget() const { return m_widget.data(); }
    QWidget* control(int nID) const
    {
        for (QWidget* c : m_widget->findChildren<QWidget*>())
            if (CWndPeer* p = FwPeerOf(c); p && p->nID == nID)
                return c;
        return nullptr;
    }

private:
    QPointer<QWidget> m_widget;   // DestroyWindow may take it first
};
