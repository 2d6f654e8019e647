// Framework internals of the document/view side: the frame's widget (menu
// bar, accelerators, message pane), which the frame, its view and its status
// bar in qt/ share, and the file prompts. Never included by the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "framework/qt/FwPeer.h"

class QLabel;
class QMenu;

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

