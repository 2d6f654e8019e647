// Framework internals of the document/view side: the widgets behind frames,
// views and forms, the frame's menu and accelerators, the status bar, the
// file prompts and the application's help mode. Never included by the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "framework/qt/FwDlg.h"   // the file prompts
#include "framework/qt/FwPeer.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QStatusBar;

// The top-level window of a CFrameWnd: menu bar, the view as central
// widget, the status bar at the bottom.
class FwFrameWidget : public QMainWindow {
public:
    explicit FwFrameWidget(CFrameWnd* pFrame);
    CFrameWnd* Frame() const;
    // Builds menu nID (popups, items, separators) into the menu bar.
    void BuildMenu(UINT nID);
    // Runs the update handlers of one popup's items (view, frame, application).
    void UpdateMenu(QMenu* menu);
    // The accelerator table of the frame.
    std::vector<AccelTemplate> m_accels;
    // The message pane of the status bar, once there is one.
    QPointer<QLabel> m_pMessagePane;
    QString m_strIdle;   // what the pane shows when nothing is highlighted
protected:
    void closeEvent(QCloseEvent* e) override;
};

// Sets the message pane text of a frame widget (nothing when it has none).
void FwSetFrameMessage(FwFrameWidget* frame, const QString& text);

// The idle text of the message pane (string 57345).
QString FwIdleText();

// The command id a key press stands for in a frame's accelerator table;
// 0 when the key is not in the table.
UINT FwAcceleratorCommand(const std::vector<AccelTemplate>& table, int qtKey, Qt::KeyboardModifiers mods);
// The key of a key press as the accelerators see it: a letter key of a
// layout without Latin letters counts as the Latin letter at its place.
int FwAcceleratorKey(const QKeyEvent* e);

// Ends the application's message loop when it runs (the main window is gone).
void FwEndMainLoop();

// The widget behind a view: a plain child of the frame, or a form with the
// controls of a dialog template and its dialog keys.
class FwViewWidget : public QWidget {
public:
    FwViewWidget(QWidget* parent, bool bForm);
    bool m_bForm;
    QSize m_formSize;   // forms: the template's size in pixels
protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Gives a new view widget its peer and object and places it in the frame:
// the view as the frame's central widget, WM_CREATE to the view, the view
// added to the context's document. FALSE (widget destroyed) on failure.
BOOL FwCreateViewWindow(CView* pView, FwViewWidget* w, CWnd* pParentWnd, UINT nID, CCreateContext* pContext);
