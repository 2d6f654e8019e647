// The widgets behind the standard controls and dialogs.
#pragma once

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "framework/qt/FwPeer.h"

// Push button, default push button and owner-drawn button.
class FwButton : public QPushButton {
public:
    FwButton(QWidget* parent, bool bOwnerDraw);
    bool IsOwnerDraw() const { return m_bOwnerDraw; }
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    bool m_bOwnerDraw;
};

// Edit control: characters go to the attached object as WM_CHAR first.
class FwEdit : public QLineEdit {
public:
    explicit FwEdit(QWidget* parent);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Sets the text; EN_CHANGE goes to the parent every time.
    void SetTextNotify(const QString& s);
    void SetBorder(bool bBorder);
    QRect m_rcShown;   // geometry while hidden (shown 0 x 0)
    // A read-only edit, or one whose window object takes its characters,
    // holds only what the program sets and the keyboard types: no
    // clipboard, no drop, no context menu.
    bool KeysOnly() const;
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool event(QEvent* e) override;
private:
    void DefaultChar(UINT nChar);
    QKeyEvent* m_pKey = nullptr;
    bool m_bDefaultRan = false;
    bool m_bSetting = false;
    bool m_bBorder = false;
};

// Group box: the template's rectangle as an etched frame, the title on its
// top line; nothing drawn where the controls inside it lie.
class FwGroupBox : public QGroupBox {
public:
    FwGroupBox(const QString& title, QWidget* parent);
protected:
    void paintEvent(QPaintEvent* e) override;
};

// Static text, frame, rectangle or icon.
class FwStatic : public QLabel {
public:
    FwStatic(QWidget* parent, DWORD dwStyle);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam);
    HICON m_hIcon = nullptr;
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    DWORD m_dwStyle;
};

// List box with sorting in code-page order, searches and tab stops.
class FwListBox : public QListWidget {
public:
    FwListBox(QWidget* parent, DWORD dwStyle);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam);
    QByteArray Bytes(int i) const;
    std::vector<int> m_tabStops;   // pixels; one value repeats
    int NextTabStop(int x) const;
private:
    int Add(LPCSTR psz);
    int Find(int nStart, LPCSTR psz, bool bExact) const;
    void SetSel(int i);
    DWORD m_dwStyle;
    bool m_bProgrammatic = false;
};

// Drop-down list.
class FwComboBox : public QComboBox {
public:
    FwComboBox(QWidget* parent, DWORD dwStyle);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam);
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
private:
    bool m_bProgrammatic = false;
};

// A child's geometry in its parent (a hidden edit: where it would show).
QRect FwChildGeometry(CWndPeer* p);
void FwSetChildGeometry(CWndPeer* p, const QRect& r);
