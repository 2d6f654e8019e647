// The widgets behind the standard controls, and the controls of a template.
#include "framework/qt/FwWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/qt/FwGdi.h"

namespace {

// Keeps only characters that code page 1253 holds (typed or pasted).
class Cp1253Validator : public QValidator {
public:
    using QValidator::QValidator;
    // Characters outside the code page are dropped from the input in place, so a paste with one
    // foreign letter keeps the rest of its text. Both i and pos count UTF-16 units, which is why a
    // character above 0xFFFF counts as two. With "aжb" and the caret at 2, ж is dropped while i is
    // 1, so newPos falls to 1 and the caret stands between a and b.
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int newPos = pos;
        int i = 0;
        for (char32_t cp : input.toUcs4()) {
            BYTE b;
            int units = cp > 0xFFFF ? 2 : 1;
            if (cp < 0x80 || AfxUnicodeToCp1253(cp, &b))
                kept.append(QString::fromUcs4(&cp, 1));
            else if (i < pos)
                newPos -= units;
            i += units;
        }
        // Input and caret are written back only when something was dropped.
        if (kept != input) {
            input = kept;
            pos = std::clamp(newPos, 0, (int)kept.size());
        }
        // The text is already filtered here, so the edit is accepted as it now stands, the empty
        // text included.
        return Acceptable;
    }
};

// What a hidden edit tells assistive technology: invisible, though it
// keeps the focus for the keys.
class FwHiddenEditAccessible : public QAccessibleWidget {
public:
    explicit FwHiddenEditAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    // The base class knows nothing of a line edit's content, so the value is read from the widget.
    // The cast relies on FwAccessibleFactory, which makes this interface for an FwEdit and nothing
    // else.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QLineEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // A hidden edit is still a shown widget to Qt, only 0 x 0 in size, so the base state would not
    // report it as invisible.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = true;
        return s;
    }
};

// Returning null leaves the object to Qt's other factories, so an edit that shows gets the usual
// interface. Qt keeps the interface it was given: after bHidden changes, ForgetAccessible must run
// before this choice is made again.
QAccessibleInterface* FwAccessibleFactory(const QString&, QObject* o)
{
    if (auto* e = dynamic_cast<FwEdit*>(o)) {
        CWndPeer* p = FwPeerOf(e);
        if (p && p->bHidden)
            return new FwHiddenEditAccessible(e);
    }
    return nullptr;
}

// Paints list items with tabs expanded at the list's tab stops.
class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(FwListBox* list) : QStyledItemDelegate(list), m_pList(list) {}
    // Text without a tab takes the standard way. Otherwise the style paints the item with its text
    // emptied, which gives background and selection, and the parts between the tabs are then drawn
    // over it one by one.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QString text = index.data(Qt::DisplayRole).toString();
        if (!text.contains(QLatin1Char('\t'))) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        QWidget* w = m_pList;
        w->style()->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
        QFontMetrics fm(opt.font);
        // Tab positions count from this edge, two pixels inside the item, and not from the item
        // itself.
        QRect r = opt.rect.adjusted(2, 0, 0, 0);
        int x = 0;
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            // The first part starts at 0, and each tab moves on from the end of the part before
            // it. With one stop of 50 pixels and a first part 20 wide, the second part starts at
            // NextTabStop(20), which is 50.
            if (i > 0)
                x = m_pList->NextTabStop(x);
            p->drawText(QRect(r.left() + x, r.top(), r.width() - x, r.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            x += fm.horizontalAdvance(parts[i]);
        }
        p->restore();
    }

private:
    FwListBox* m_pList;
};

// Alt, Ctrl or Super held: the key is a command, never a character.
bool IsCommandKey(const QKeyEvent* e)
{
    // Shift and the keypad flag do not count, so a capital letter or a keypad digit is still a
    // character.
    return (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Keys that move the caret or the selection and leave the text as it is.
bool LeavesTextAlone(QKeyEvent* e)
{
    // The modifiers are not looked at for these keys, so Ctrl+Left and Shift+End count as well.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy);
    }
}

// Keys that bring in text from elsewhere or take it back.
bool BringsOrTakesText(QKeyEvent* e)
{
    // Typed characters come here with every key: the short way for them.
    const int key = e->key();
    // The keys named here must cover each one that the matches below can find without a command
    // modifier: Shift+Insert and Shift+Delete, and the function keys that Qt's X11 bindings use
    // for Undo, Paste and Cut. A key left out of this test would be taken for typing.
    if (!IsCommandKey(e) && key != Qt::Key_Insert && key != Qt::Key_Delete && (key < Qt::Key_F14 || key > Qt::Key_F20) &&
        key != Qt::Key_Paste && key != Qt::Key_Cut && key != Qt::Key_Undo && key != Qt::Key_Redo)
        return false;
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
           e->matches(QKeySequence::Redo) || e->key() == Qt::Key_Paste || e->key() == Qt::Key_Cut ||
           e->key() == Qt::Key_Undo || e->key() == Qt::Key_Redo;
}

// Gives the WM_CHAR code of a key, or false when the key has none and the line edit must handle it
// directly. Return, Escape and Backspace get their codes from the key, whatever text the event
// carries. Other keys give a byte of code page 1253: Greek capital alpha, U+0391, becomes 0xC1.
// DefaultChar calls this again for the same event and relies on getting the same answer.
bool KeyChar(QKeyEvent* e, UINT* pChar)
{
    if (IsCommandKey(e))
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: *pChar = 13; return true;
    case Qt::Key_Escape: *pChar = 27; return true;
    case Qt::Key_Backspace: *pChar = 8; return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return false;
    default: break;
    }
    // Only the first character of the key's text counts. Keys such as the arrows or a bare Shift
    // have no text and end here.
    const QList<uint> ucs = e->text().toUcs4();
    if (ucs.isEmpty() || ucs[0] == 0x7F)
        return false;
    char32_t cp = ucs[0];
    BYTE b;
    if (cp < 0x80)
        *pChar = cp;
    else if (AfxUnicodeToCp1253(cp, &b))
        *pChar = b;
    else
        *pChar = 0xFF;   // no character of code page 1253
    return true;
}

void ForgetAccessible(QWidget* w)
{
    // Deleting the kept interface makes Qt ask the factories again at the next query.
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// The choice follows the style bits in the peer, so the peer must exist first. A control without
// WS_TABSTOP can still be clicked into but is passed over by Tab. An owner-drawn button without it
// takes no focus at all, so a click on it leaves the focus in the field the user was in.
Qt::FocusPolicy PolicyFor(const CWndPeer* p)
{
    if (p->cls == FwClass::Static)
        return Qt::NoFocus;
    if (p->cls == FwClass::Button) {
        DWORD kind = p->dwStyle & 0xF;
        if (kind == BS_GROUPBOX)
            return Qt::NoFocus;
        if (kind == BS_OWNERDRAW && !(p->dwStyle & WS_TABSTOP))
            return Qt::NoFocus;
    }
    return (p->dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

// ---------------------------------------------------------------- button
FwButton::FwButton(QWidget* parent, bool bOwnerDraw) : QPushButton(parent), m_bOwnerDraw(bOwnerDraw)
{
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // button itself.
    if (bOwnerDraw)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void FwButton::paintEvent(QPaintEvent* e)
{
    if (!m_bOwnerDraw) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    CDC dc;
    FwInitPaintDC(&dc, &p, this);
    CWndPeer* peer = FwPeerOf(this);
    CWnd* pWnd = FwWndOf(this, true);
    // With no object to draw the button, it is still filled, since nothing else has painted its
    // background.
    if (!peer || !pWnd) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // The handlers called from here are program code and may destroy the button, so the guard is
    // tested before this is used again.
    QPointer<FwButton> self(this);
    pWnd->SendMessage(WM_ERASEBKGND, (WPARAM)&dc, 0);
    if (!self || !FwPeerOf(this))
        return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = (UINT)peer->nID;
    dis.itemAction = ODA_DRAWENTIRE;
    // The bits tell the drawing code the state: 0x0001 pressed, 0x0010 focused, 0x0004 disabled. A
    // button held down with the focus gives 0x0011.
    dis.itemState = (isDown() ? 0x0001u : 0u) | (hasFocus() ? 0x0010u : 0u) | (isEnabled() ? 0u : 0x0004u);
    dis.hwndItem = pWnd;
    dis.hDC = &dc;
    dis.rcItem = RECT{0, 0, width(), height()};
    pWnd->DrawItem(&dis);
}

// ---------------------------------------------------------------- edit
FwEdit::FwEdit(QWidget* parent) : QLineEdit(parent)
{
    // The factory serves the whole process, so the first edit made installs it for all of them.
    static bool bFactory = false;
    if (!bFactory) {
        QAccessible::installFactory(FwAccessibleFactory);
        bFactory = true;
    }
    setValidator(new Cp1253Validator(this));
    // The signal also comes for text set from code. m_bSetting holds the notice back while
    // SetTextNotify does the setting, because that method sends its own.
    connect(this, &QLineEdit::textChanged, this, [this]() {
        if (!m_bSetting)
            FwNotifyParent(this, EN_CHANGE);
    });
}

void FwEdit::SetBorder(bool bBorder)
{
    // A flat one-pixel border drawn by the edit itself over an opaque
    // background: repainting the field after a key then touches nothing
    // behind it.
    m_bBorder = bBorder;
    setFrame(false);
    // With a border, one pixel of the side margin goes to the line and two keep the text clear of
    // it.
    setTextMargins(bBorder ? 3 : 1, 1, bBorder ? 3 : 1, 1);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    QPalette pal = palette();
    // Auto fill paints with the Window colour, so it is made equal to Base, the colour paintEvent
    // fills with.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
}

void FwEdit::paintEvent(QPaintEvent* e)
{
    {
        // This painter has its own block so that it ends before QLineEdit opens another, since a
        // widget can have only one active painter at a time. The order matters too: background,
        // then text and caret, then the border on top.
        QPainter bg(this);
        bg.fillRect(rect(), palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    }
    QLineEdit::paintEvent(e);
    if (m_bBorder) {
        QPainter p(this);
        p.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel past the rectangle's width and height. Without the
        // adjustment the right and bottom lines would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// QLineEdit signals a change only when the text differs. Silencing that signal and sending
// EN_CHANGE by hand gives exactly one notice per call, also when the new text equals the old one.
// The notice comes last because the parent's handler may do anything, even set the text again.
void FwEdit::SetTextNotify(const QString& s)
{
    m_bSetting = true;
    setText(s);
    m_bSetting = false;
    FwNotifyParent(this, EN_CHANGE);
}

bool FwEdit::KeysOnly() const
{
    if (isReadOnly())
        return true;
    CWndPeer* p = FwPeerOf(this);
    CWnd* pWnd = p ? p->pWnd : nullptr;
    if (!pWnd)
        return false;
    const CCmdTarget* pTarget = pWnd;   // the map as every command target shows it
    // Walks from the object's own class up through its base classes. Each map ends at an entry
    // marked AfxSig_end, and the chain ends at a map without a base function.
    for (const AFX_MSGMAP* map = pTarget->GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e)
            if (e->nMessage == WM_CHAR)
                return true;
    return false;
}

bool FwEdit::event(QEvent* e)
{
    // Nothing but typing reaches an edit that holds only what the program
    // sets and the keyboard types: no context menu, no paste of the
    // desktop's selection by the middle button, no drop.
    switch (e->type()) {
    case QEvent::ContextMenu:
        if (!KeysOnly())
            break;
        e->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // Press and release are both held back, because the desktop's selection is pasted on
        // release.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton || !KeysOnly())
            break;
        e->accept();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!KeysOnly())
            break;
        // The drag is marked as not taken, while returning true keeps QLineEdit from seeing it and
        // accepting it.
        e->ignore();
        return true;
    default:
        break;
    }
    return QLineEdit::event(e);
}

// A key passes three gates: clipboard and undo keys, which stop here in a keys-only edit; command
// keys; and then characters, which go to the attached object as WM_CHAR. A character changes the
// text only if the object passes the message on to DefProc, which calls DefaultChar. An object
// that keeps the message has swallowed the key.
void FwEdit::keyPressEvent(QKeyEvent* e)
{
    CWndPeer* p = FwPeerOf(this);
    CWnd* pWnd = p ? p->pWnd : nullptr;
    if (BringsOrTakesText(e) && KeysOnly()) {
        e->accept();
        return;
    }
    if (IsCommandKey(e)) {
        // A command key inserts nothing: only Ctrl's editing keys of an
        // ordinary edit, and keys that move the caret, reach the edit.
        const bool bCtrlOnly = !(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
        // Ctrl+A and Ctrl+Left always get through. Ctrl+X reaches an ordinary edit, but not a
        // keys-only one. Alt with a letter is accepted and does nothing.
        if (LeavesTextAlone(e) || (bCtrlOnly && !KeysOnly()))
            QLineEdit::keyPressEvent(e);
        else
            e->accept();
        return;
    }
    UINT ch = 0;
    // Delete, Tab, arrows and other keys without a code go straight to the line edit, as does
    // every key when no object is attached.
    if (!pWnd || !KeyChar(e, &ch)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A handler may run its own event loop and let another key in before it returns, so the outer
    // key's state is saved here and put back at the end. m_pKey points to an event that belongs to
    // the caller and is valid only during this call.
    QKeyEvent* pOuter = m_pKey;
    bool bOuterRan = m_bDefaultRan;
    m_pKey = e;
    m_bDefaultRan = false;
    QPointer<FwEdit> self(this);
    // The low word of lParam is the repeat count and the high word holds the scan code, plus
    // 0x4000 for a repeated key. Scan code 0x1E on repeat gives 0x401E, so lParam is 0x401E0001.
    UINT flags = (e->nativeScanCode() & 0xFF) | (e->isAutoRepeat() ? 0x4000u : 0u);
    pWnd->WindowProc(WM_CHAR, ch, MAKELPARAM(1, flags));
    // If the handler destroyed the edit, its members are gone and must not be restored.
    if (!self)
        return;
    // When QLineEdit did not get the key, the object has dealt with it and it must not travel on
    // to the parent. When QLineEdit did get it, its own accept or ignore stands, so a key it
    // ignores can still reach the parent.
    if (!m_bDefaultRan)
        e->accept();
    m_pKey = pOuter;
    m_bDefaultRan = bOuterRan;
}

// Committed text takes the same way as typing, one WM_CHAR for each character: "αβ" arrives as
// 0xE1 and then 0xE2. Events that only change the composition go straight to QLineEdit.
void FwEdit::inputMethodEvent(QInputMethodEvent* e)
{
    CWndPeer* p = FwPeerOf(this);
    CWnd* pWnd = p ? p->pWnd : nullptr;
    if (!pWnd || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QPointer<FwEdit> self(this);
    for (char32_t cp : e->commitString().toUcs4()) {
        BYTE b = 0xFF;
        if (cp < 0x80)
            b = (BYTE)cp;
        else if (!AfxUnicodeToCp1253(cp, &b))
            b = 0xFF;
        pWnd->WindowProc(WM_CHAR, b, MAKELPARAM(1, 0));
        // The rest of the text is dropped once a handler has destroyed the edit.
        if (!self)
            return;
    }
    // The commit string is left out here, since its characters have already been sent. Passing the
    // whole event on would insert them twice.
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&rest);
}

// If the object passed the key on unchanged, QLineEdit gets the original event, and only once for
// each key. Otherwise the character is put in directly: a handler that turns 'a' (97) into 'A'
// (65) no longer matches the key, so 'A' is inserted. The same happens when a handler passes the
// same character on a second time.
void FwEdit::DefaultChar(UINT nChar)
{
    if (m_pKey) {
        UINT keyChar = 0;
        if (KeyChar(m_pKey, &keyChar) && keyChar == nChar && !m_bDefaultRan) {
            m_bDefaultRan = true;
            QLineEdit::keyPressEvent(m_pKey);
            return;
        }
    }
    // QLineEdit's backspace() and insert() work on a read-only edit when called from code, so the
    // test has to be made here.
    if (isReadOnly())
        return;
    if (nChar == 8)
        backspace();
    else if (nChar >= 32 && nChar != 0x7F) {
        char c = (char)nChar;
        insert(FwToQString(&c, 1));
    }
}

LRESULT FwEdit::DefProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        DefaultChar((UINT)wParam);
        return 0;
    case EM_SETSEL: {
        int start = (int)(LONG)wParam;
        int end = (int)(LONG)lParam;
        DWORD packed = (DWORD)lParam;
        // Two forms arrive here. With 0 in wParam and more than 16 bits in lParam both ends are
        // packed: 0x00050002 means from 2 to 5. Otherwise wParam is the start and lParam the end.
        // The -1 is excepted because 0 with -1 asks for the whole text.
        if (wParam == 0 && packed > 0xFFFF && (LONG)lParam != -1) {
            // start and end packed in the low and high words
            start = (short)LOWORD(packed);
            end = (short)HIWORD(packed);
        }
        int len = (int)text().size();
        // A negative start only removes the selection. The end is not looked at and the caret is
        // not set.
        if (start < 0) {
            deselect();
            return 1;
        }
        if (end < 0 || end > len)
            end = len;
        // Both ends now lie within the text, but start may still be behind end. From 5 to 2 gives
        // a length of -3, which QLineEdit takes as a selection to the left.
        start = std::min(start, len);
        if (start == end) {
            deselect();
            setCursorPosition(end);
        } else {
            setSelection(start, end - start);
        }
        return 1;
    }
    case EM_GETSEL: {
        // Without a selection both ends are the caret. With "cd" selected in "abcdef" they are 2
        // and 4, packed as 0x00040002.
        int s = hasSelectedText() ? selectionStart() : cursorPosition();
        int e = hasSelectedText() ? selectionEnd() : cursorPosition();
        return MAKELONG(s, e);
    }
    case EM_LIMITTEXT: {
        int n = (int)wParam;
        // Zero or less restores QLineEdit's own default of 32767. Text already longer than the new
        // limit is cut by setMaxLength.
        setMaxLength(n <= 0 ? 32767 : n);
        return 0;
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- group box
FwGroupBox::FwGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void FwGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    QString text = title();
    text.remove(QLatin1Char('&'));
    // The top line runs through the middle of the title: with a font 16 pixels high it lies at 8.
    // Without a title the frame starts at the top edge.
    const int top = text.isEmpty() ? 0 : fm.height() / 2;
    // One pixel is kept free at the right and bottom for the light rectangle, drawn one pixel down
    // and right of the dark one. Together they look etched. In a box 100 wide the dark lines span
    // 0 to 98 and the light ones 1 to 99.
    const QRect frame = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    if (text.isEmpty())
        return;
    const int pad = std::max(2, fm.averageCharWidth() / 2);
    const QRect title(fm.averageCharWidth() + pad, 0, fm.horizontalAdvance(text) + 2 * pad, fm.height());
    // Clears the piece of frame behind the title, so it must come after both rectangles and before
    // the text.
    p.fillRect(title, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(title, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// ---------------------------------------------------------------- static
FwStatic::FwStatic(QWidget* parent, DWORD dwStyle) : QLabel(parent), m_dwStyle(dwStyle)
{
    // Text with angle brackets must show as written and not be taken for rich text.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    DWORD kind = dwStyle & 0xF;
    if (kind == SS_CENTER)
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (kind == SS_LEFT || kind == SS_CENTER)
        setWordWrap(true);
    if ((dwStyle & WS_BORDER) && kind != SS_BLACKFRAME && kind != SS_BLACKRECT) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
}

void FwStatic::paintEvent(QPaintEvent* e)
{
    DWORD kind = m_dwStyle & 0xF;
    if (kind == SS_ICON) {
        // The icon fills 32 x 32 logical pixels whatever the label's size, with a pixmap made for
        // the screen's ratio. Without an icon nothing is drawn.
        QPainter p(this);
        if (m_hIcon)
            p.drawPixmap(QRect(0, 0, 32, 32), FwIconPixmap(m_hIcon, FwDeviceRatio(&p)));
        return;
    }
    if (kind == SS_BLACKRECT) {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        return;
    }
    if (kind == SS_BLACKFRAME) {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QLabel::paintEvent(e);
}

LRESULT FwStatic::DefProc(UINT message, WPARAM wParam, LPARAM)
{
    if (message == STM_SETICON) {
        m_hIcon = reinterpret_cast<HICON>(wParam);
        update();
        return 0;   // the previous icon: CStatic::SetIcon
    }
    return 0;
}

// ---------------------------------------------------------------- list box
FwListBox::FwListBox(QWidget* parent, DWORD dwStyle) : QListWidget(parent), m_dwStyle(dwStyle)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TabDelegate(this));
    setVerticalScrollBarPolicy((dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle((dwStyle & WS_BORDER) ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    m_tabStops = {FwDluToPxX(32)};
    // Qt signals selection changes made from code as well. m_bProgrammatic is set around those, so
    // that the parent hears only of the user's own.
    connect(this, &QListWidget::itemSelectionChanged, this, [this]() {
        if (!m_bProgrammatic && (m_dwStyle & LBS_NOTIFY))
            FwNotifyParent(this, LBN_SELCHANGE);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this]() {
        if (m_dwStyle & LBS_NOTIFY)
            FwNotifyParent(this, LBN_DBLCLK);
    });
}

// Searching, sorting and LB_GETTEXT work on the bytes the program handed in, not on the converted
// display text. An index outside the list gives an empty array.
QByteArray FwListBox::Bytes(int i) const
{
    QListWidgetItem* it = item(i);
    return it ? it->data(Qt::UserRole).toByteArray() : QByteArray();
}

// The result lies beyond x, so text after a tab always moves on. One stop repeats: with 48, x = 0
// gives 48 and x = 48 gives 96. Several stops are taken once each and must be in rising order,
// since the first one beyond x wins. With 40 and 100, x = 60 gives 100, and past 100 a tab is as
// wide as a space.
int FwListBox::NextTabStop(int x) const
{
    if (m_tabStops.empty())
        return x + 1;
    if (m_tabStops.size() == 1) {
        int step = std::max(1, m_tabStops[0]);
        return (x / step + 1) * step;
    }
    for (int t : m_tabStops)
        if (t > x)
            return t;
    return x + fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

// The number the program keeps with an item (LB_SETITEMDATA); the bytes of
// its text are under Qt::UserRole.
static constexpr int kItemDataRole = Qt::UserRole + 1;

int FwListBox::Add(LPCSTR psz)
{
    QByteArray bytes(psz ? psz : "");
    int n = count();
    int nIndex = n;
    if (m_dwStyle & LBS_SORT) {
        // after the last item that does not sort behind the new one, in
        // the order Greek readers use
        int lo = 0, hi = n;
        // The search needs a list that is already in order. Adding B to A, B, B, D: mid 2 is B, so
        // lo becomes 3; mid 3 is D, so hi becomes 3. The new item goes to index 3, behind its
        // equals.
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (AfxCollate(Bytes(mid).constData(), bytes.constData()) <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        nIndex = lo;
    }
    auto* it = new QListWidgetItem(FwToQString(bytes.constData(), (int)bytes.size()));
    it->setData(Qt::UserRole, bytes);
    // Assistive technology gets spaces where the display text has tabs.
    if (bytes.contains('\t'))
        it->setData(Qt::AccessibleTextRole, it->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
    m_bProgrammatic = true;
    insertItem(nIndex, it);
    m_bProgrammatic = false;
    return nIndex;
}

int FwListBox::Find(int nStart, LPCSTR psz, bool bExact) const
{
    int n = count();
    if (n == 0 || !psz)
        return LB_ERR;
    // The search starts after nStart, wraps round, and tests nStart itself last. With 5 items and
    // nStart 3 the order is 4, 0, 1, 2, 3. With -1 or an index outside the list it starts at 0.
    int begin = (nStart < 0 || nStart >= n) ? 0 : nStart + 1;
    for (int k = 0; k < n; ++k) {
        int i = (begin + k) % n;
        QByteArray b = Bytes(i);
        bool match = bExact ? AfxNamesMatch(b.constData(), psz) : AfxNameHasPrefix(b.constData(), psz);
        if (match)
            return i;
    }
    return LB_ERR;
}

// A negative index clears both the selection and the current item. Other indexes must exist in the
// list, which the callers make sure of.
void FwListBox::SetSel(int i)
{
    m_bProgrammatic = true;
    if (i < 0) {
        clearSelection();
        setCurrentItem(nullptr);
    } else {
        setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(i));
    }
    m_bProgrammatic = false;
}

LRESULT FwListBox::DefProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Cutting to 32 bits and reading them as signed turns a -1 passed in wParam back into -1.
    int i = (int)(LONG)wParam;
    LPCSTR psz = reinterpret_cast<LPCSTR>(lParam);
    switch (message) {
    case LB_ADDSTRING: return Add(psz);
    case LB_RESETCONTENT:
        m_bProgrammatic = true;
        clear();
        m_bProgrammatic = false;
        return 0;
    case LB_SETCURSEL:
        if (i < 0 || i >= count()) {
            // An index of -1 is how a program clears the selection, so LB_ERR comes back even
            // though that worked.
            SetSel(-1);
            return LB_ERR;
        }
        SetSel(i);
        return i;
    case LB_GETCURSEL: {
        const auto sel = selectedItems();
        return sel.isEmpty() ? LB_ERR : row(sel.front());
    }
    case LB_GETCOUNT: return count();
    case LB_GETTEXTLEN:
        return (i < 0 || i >= count()) ? LB_ERR : (LRESULT)Bytes(i).size();
    case LB_GETTEXT: {
        if (i < 0 || i >= count() || !lParam)
            return LB_ERR;
        QByteArray b = Bytes(i);
        // The extra byte is the zero that QByteArray keeps behind its data. The caller's buffer
        // must therefore hold one byte more than LB_GETTEXTLEN reports.
        std::memcpy(reinterpret_cast<char*>(lParam), b.constData(), (size_t)b.size() + 1);
        return (LRESULT)b.size();
    }
    case LB_SELECTSTRING: {
        int found = Find(i, psz, false);
        // When nothing matches, the selection stays as it was.
        if (found != LB_ERR)
            SetSel(found);
        return found;
    }
    case LB_FINDSTRINGEXACT: return Find(i, psz, true);
    case LB_GETITEMDATA:
        // An item that was never given a number answers 0, the value of an empty QVariant.
        return (i < 0 || i >= count()) ? LB_ERR : (LRESULT)item(i)->data(kItemDataRole).toLongLong();
    case LB_SETITEMDATA:
        if (i < 0 || i >= count())
            return LB_ERR;
        item(i)->setData(kItemDataRole, QVariant((qlonglong)lParam));
        return 0;
    case LB_SETTABSTOPS: {
        const int* stops = reinterpret_cast<const int*>(lParam);
        m_tabStops.clear();
        // wParam is the number of stops and lParam points to them in dialog units. No stops means
        // the default set in the constructor. A stop of 40 with a base unit of 8 becomes 80
        // pixels.
        if (i <= 0 || !stops)
            m_tabStops.push_back(FwDluToPxX(32));
        else
            for (int k = 0; k < i; ++k)
                m_tabStops.push_back(stops[k] * kFwBaseUnitX / 4);
        viewport()->update();
        return TRUE;
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- combo box
FwComboBox::FwComboBox(QWidget* parent, DWORD) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this]() {
        if (!m_bProgrammatic)
            FwNotifyParent(this, CBN_SELCHANGE);
    });
}

void FwComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    // Opening and closing the drop-down list moves the focus to the popup and back. To the parent
    // the control keeps the focus all that time, so neither move is reported.
    if (e->reason() != Qt::PopupFocusReason)
        FwNotifyParent(this, CBN_SETFOCUS);
}

void FwComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        FwNotifyParent(this, CBN_KILLFOCUS);
}

void FwComboBox::wheelEvent(QWheelEvent* e)
{
    // The wheel turns only the list the user is working in: over a closed
    // list without the focus it does nothing.
    if (!hasFocus()) {
        // Accepting the event also keeps the turn from going on to the parent.
        e->accept();
        return;
    }
    QComboBox::wheelEvent(e);
}

LRESULT FwComboBox::DefProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    int i = (int)(LONG)wParam;
    switch (message) {
    case CB_ADDSTRING: {
        QByteArray bytes(reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : "");
        // QComboBox makes the first item added to an empty list the current one and signals it.
        // The flag keeps that from reaching the parent as a choice by the user.
        m_bProgrammatic = true;
        addItem(FwToQString(bytes.constData(), (int)bytes.size()), bytes);
        m_bProgrammatic = false;
        return count() - 1;
    }
    case CB_RESETCONTENT:
        m_bProgrammatic = true;
        clear();
        m_bProgrammatic = false;
        return 0;
    case CB_SETCURSEL:
        m_bProgrammatic = true;
        if (i < 0 || i >= count()) {
            setCurrentIndex(-1);
            m_bProgrammatic = false;
            return CB_ERR;
        }
        setCurrentIndex(i);
        m_bProgrammatic = false;
        return i;
    case CB_GETCURSEL: return currentIndex() < 0 ? CB_ERR : currentIndex();
    case CB_GETCOUNT: return count();
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- templates
std::vector<QWidget*> FwBuildControls(const DlgTemplate* pTemplate, QWidget* parent)
{
    // Each item is made, placed, given its peer and then its focus policy, enabled state and
    // visibility. The widgets are children of parent, which deletes them; the vector only lists
    // them.
    std::vector<QWidget*> made;
    if (!pTemplate || !parent)
        return made;
    // Set before any control is made, so that the children take over the font and size hints are
    // measured with it.
    parent->setFont(FwTemplateFont(pTemplate));
    for (int k = 0; k < pTemplate->nItems; ++k) {
        const DlgItemTemplate& it = pTemplate->items[k];
        QWidget* w = nullptr;
        FwClass cls = FwClass::Window;
        QString text = FwFromUtf8(it.text);
        std::function<LRESULT(UINT, WPARAM, LPARAM)> def;
        switch (it.cls) {
        case DlgItemClass::Button: {
            cls = FwClass::Button;
            DWORD kind = it.style & 0xF;
            if (kind == BS_GROUPBOX) {
                auto* g = new FwGroupBox(text, parent);
                g->setAttribute(Qt::WA_TransparentForMouseEvents);
                w = g;
            } else {
                auto* b = new FwButton(parent, kind == BS_OWNERDRAW);
                b->setText(text);
                // Otherwise a button in a QDialog could become the default just by having the
                // focus. Return is handled by FwHandleDialogKey.
                b->setAutoDefault(false);
                if (kind == BS_DEFPUSHBUTTON)
                    b->setDefault(true);
                if (kind == BS_OWNERDRAW)
                    b->setAccessibleName(text);
                QObject::connect(b, &QPushButton::clicked, b, [b]() { FwNotifyParent(b, BN_CLICKED); });
                w = b;
            }
            break;
        }
        case DlgItemClass::Edit: {
            cls = FwClass::Edit;
            auto* e = new FwEdit(parent);
            e->SetBorder((it.style & WS_BORDER) != 0);
            e->setReadOnly((it.style & ES_READONLY) != 0);
            e->setText(text);
            // The function holds a bare pointer to the widget and must not be called once that is
            // gone. Buttons and group boxes leave def empty.
            def = [e](UINT m, WPARAM wp, LPARAM lp) { return e->DefProc(m, wp, lp); };
            w = e;
            break;
        }
        case DlgItemClass::Static: {
            cls = FwClass::Static;
            auto* s = new FwStatic(parent, it.style);
            // An icon's text is its resource number in decimal: "128" loads icon 128.
            if ((it.style & 0xF) == SS_ICON)
                s->m_hIcon = FwLoadIcon((UINT)std::atoi(it.text ? it.text : "0"));
            else
                s->setText(text);
            def = [s](UINT m, WPARAM wp, LPARAM lp) { return s->DefProc(m, wp, lp); };
            w = s;
            break;
        }
        case DlgItemClass::ListBox: {
            cls = FwClass::ListBox;
            auto* l = new FwListBox(parent, it.style);
            def = [l](UINT m, WPARAM wp, LPARAM lp) { return l->DefProc(m, wp, lp); };
            w = l;
            break;
        }
        case DlgItemClass::ComboBox: {
            cls = FwClass::ComboBox;
            auto* c = new FwComboBox(parent, it.style);
            def = [c](UINT m, WPARAM wp, LPARAM lp) { return c->DefProc(m, wp, lp); };
            w = c;
            break;
        }
        }
        // An item of a class not handled above is skipped, so positions in made need not match
        // those in the template.
        if (!w)
            continue;
        QRect r = FwDluRect(it.x, it.y, it.cx, it.cy);
        // In a dialog template the height of a combo box includes its dropped list. The closed
        // control gets its own natural height, at least 12 dialog units.
        if (it.cls == DlgItemClass::ComboBox)
            r.setHeight(std::max(w->sizeHint().height(), FwDluToPxY(12)));
        w->setGeometry(r);
        // The peer carries the style that PolicyFor and FwSetHidden read, so it has to come before
        // both. The geometry comes earlier still, because hiding an edit saves the rectangle it
        // has at that moment.
        CWndPeer* p = FwCreatePeer(w, cls, it.id, it.style);
        p->defProc = std::move(def);
        w->setFocusPolicy(PolicyFor(p));
        w->setEnabled(!(it.style & WS_DISABLED));
        if (!(it.style & WS_VISIBLE))
            FwSetHidden(p, true);
        made.push_back(w);
    }
    // Labels with an access key hand the focus to the next control. A text
    // field or list right after a label is named by it for assistive
    // technology, as a reader of the dialog would take it.
    for (size_t k = 0; k + 1 < made.size(); ++k)
        if (auto* label = dynamic_cast<FwStatic*>(made[k])) {
            if (label->text().contains(QLatin1Char('&')))
                label->setBuddy(made[k + 1]);
            QWidget* next = made[k + 1];
            const bool bField = dynamic_cast<FwEdit*>(next) || dynamic_cast<FwListBox*>(next) ||
                                dynamic_cast<FwComboBox*>(next);
            QString name = label->text();
            // The name is the label without its access mark, outer spaces and final colon: "&Name:
            // " becomes "Name". A name the control already has is kept, and an icon or empty label
            // gives none.
            name.remove(QLatin1Char('&'));
            name = name.trimmed();
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            if (bField && !name.isEmpty() && next->accessibleName().isEmpty())
                next->setAccessibleName(name);
        }
    // Children stay in template order: the order assistive technology
    // reads them in. Group boxes and labels let the mouse through, so a
    // frame drawn over a control never takes its clicks.
    return made;
}

bool FwHandleDialogKey(QWidget* container, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // Shift and the keypad flag are let through. Return with Ctrl, Alt or Super is left to others.
    if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    QWidget* f = QApplication::focusWidget();
    // A focused button takes Return before the default one does. An owner-drawn button does not,
    // and the search for the default button goes on.
    if (auto* b = dynamic_cast<QPushButton*>(f)) {
        CWndPeer* p = FwPeerOf(b);
        if (p && container->isAncestorOf(b) && (p->dwStyle & 0xF) != BS_OWNERDRAW) {
            // A disabled button is not clicked, but the key still counts as used. The click comes
            // last because its handler may close the dialog.
            if (b->isEnabled())
                b->click();
            return true;
        }
    }
    // The default button is known by the style in its peer, and the first one found ends the
    // search, even if it is disabled or hidden.
    for (QWidget* c : container->findChildren<QWidget*>()) {
        CWndPeer* p = FwPeerOf(c);
        if (!p || p->cls != FwClass::Button || (p->dwStyle & 0xF) != BS_DEFPUSHBUTTON)
            continue;
        if (auto* b = dynamic_cast<QPushButton*>(c)) {
            if (b->isEnabled() && !p->bHidden)
                b->click();
            return true;
        }
    }
    return false;
}

void FwSetHidden(CWndPeer* p, bool bHidden)
{
    QWidget* w = p ? p->widget() : nullptr;
    if (!w)
        return;
    // The style is kept in both the peer and the window object, and the two must agree on
    // WS_VISIBLE.
    if (bHidden)
        p->dwStyle &= ~(DWORD)WS_VISIBLE;
    else
        p->dwStyle |= WS_VISIBLE;
    if (p->pWnd)
        p->pWnd->m_dwStyle = p->dwStyle;
    auto* e = dynamic_cast<FwEdit*>(w);
    // Only an edit inside another window is hidden by shrinking. Everything else is really hidden,
    // and its geometry stays as it is.
    if (!e || w->isWindow()) {
        p->bHidden = bHidden;
        w->setVisible(!bHidden);
        return;
    }
    // Hiding twice must stop here: a second pass would save the 0 x 0 rectangle as m_rcShown and
    // the edit could never be shown at its size again.
    if (bHidden == p->bHidden)
        return;
    // A hidden edit keeps its place in the focus chain and takes keys while
    // it shows nothing.
    if (bHidden) {
        e->m_rcShown = e->geometry();
        p->bHidden = true;
        e->setGeometry(QRect(e->m_rcShown.topLeft(), QSize(0, 0)));
        // Tab passes over the edit now, while setFocus() from the program still works. Showing it
        // again takes the policy back from its style.
        e->setFocusPolicy(Qt::ClickFocus);
    } else {
        p->bHidden = false;
        e->setGeometry(e->m_rcShown);
        e->setFocusPolicy(PolicyFor(p));
    }
    // bHidden has its new value by now, so the next query gives the interface that fits it. The
    // event must follow this step, or listeners would ask the old interface.
    ForgetAccessible(e);
    QAccessible::State changed;
    // The event carries the flags that changed, not their new values, so this is set both when
    // hiding and when showing.
    changed.invisible = true;
    QAccessibleStateChangeEvent ev(e, changed);
    QAccessible::updateAccessibility(&ev);
}

QRect FwChildGeometry(CWndPeer* p)
{
    QWidget* w = p ? p->widget() : nullptr;
    if (!w)
        return QRect();
    // Only a hidden edit has been shrunk. Other hidden widgets still hold their real geometry.
    if (p->bHidden)
        if (auto* e = dynamic_cast<FwEdit*>(w))
            return e->m_rcShown;
    return w->geometry();
}

void FwSetChildGeometry(CWndPeer* p, const QRect& r)
{
    QWidget* w = p ? p->widget() : nullptr;
    if (!w)
        return;
    // A hidden edit remembers the new rectangle and moves only its empty one. Given 80 x 14 at
    // (10, 20) it lies there as 0 x 0, and takes the full size when FwSetHidden shows it.
    if (p->bHidden)
        if (auto* e = dynamic_cast<FwEdit*>(w)) {
            e->m_rcShown = r;
            e->setGeometry(QRect(r.topLeft(), QSize(0, 0)));
            return;
        }
    w->setGeometry(r);
}
